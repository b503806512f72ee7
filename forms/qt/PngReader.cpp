#include "forms/qt/PngReader.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <new>
#include <string_view>
#include <system_error>
#include <vector>

namespace forms::qt {

namespace {

// What libpng reads before and besides the pixels' data: ICC profiles,
// EXIF, text. The data itself takes at most about what it packs, plus the
// chunks' framing: twice that is room to spare.
constexpr std::int64_t kChunkBytes = std::int64_t{8} << 20;

// Everything a reading holds, made before libpng can jump back, and let go
// by its destructor on every way out.
struct Reader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  int fd = -1;
  std::int64_t at = 0;               // where in the file the buffer ends
  std::int64_t endAt = kChunkBytes;  // the furthest the reading may reach
  std::array<png_byte, std::size_t{64} * 1024> buffer{};
  std::size_t size = 0, next = 0;
  bool unreadable = false;
  bool outOfMemory = false;
  std::vector<png_byte> row;
  std::vector<std::uint32_t> sums;  // per reduced pixel: alpha, then each colour weighted by alpha
  std::shared_ptr<Bitmap> corner;
  std::shared_ptr<Bitmap> reduced;
  std::optional<Picture> picture;

  Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

Reader& readerOf(png_structp png) { return *static_cast<Reader*>(png_get_error_ptr(png)); }

[[noreturn]] void onError(png_structp png, png_const_charp message) {
  // libpng's own allocations say so in words.
  const std::string_view text(message);
  if (text.find("memory") != std::string_view::npos) readerOf(png).outOfMemory = true;
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readData(png_structp png, png_bytep data, png_size_t length) {
  Reader& r = readerOf(png);
  while (length > 0) {
    if (r.next == r.size) {
      if (r.at >= r.endAt) png_error(png, "more data than the picture can take");
      const auto want = static_cast<std::size_t>(
          std::min<std::int64_t>(static_cast<std::int64_t>(r.buffer.size()), r.endAt - r.at));
      ssize_t n;
      do {
        n = ::pread(r.fd, r.buffer.data(), want, r.at);
      } while (n < 0 && errno == EINTR);
      if (n < 0) {
        r.unreadable = true;
        png_error(png, "unreadable");
      }
      if (n == 0) png_error(png, "truncated");
      r.at += n;
      r.size = static_cast<std::size_t>(n);
      r.next = 0;
    }
    const std::size_t part = std::min(length, r.size - r.next);
    std::memcpy(data, r.buffer.data() + r.next, part);
    r.next += part;
    data += part;
    length -= part;
  }
}

// 0xAARRGGBB in memory from every kind of PNG pixel.
void toArgb(png_structp png) {
  png_set_expand(png);  // palettes, grey of fewer bits and transparency chunks to 8-bit channels
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  } else {
    png_set_swap_alpha(png);
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
  }
}

bool hasAlpha(png_structp png, png_infop info) {
  return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
         png_get_valid(png, info, PNG_INFO_tRNS) != 0;
}

void readWhole(Reader& r, int width, int height, bool alpha) {
  const int passes = png_set_interlace_handling(r.png);
  png_read_update_info(r.png, r.info);
  r.corner = newBitmap(width, height);
  // Each pass fills its pixels of the rows in place.
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < height; ++y)
      png_read_row(
          r.png, reinterpret_cast<png_bytep>(r.corner->argb.data() + static_cast<std::ptrdiff_t>(y) * width),
          nullptr);
  if (alpha)
    r.corner->opaque = std::all_of(r.corner->argb.begin(), r.corner->argb.end(),
                                   [](std::uint32_t p) { return p >> 24 == 0xFF; });
  r.picture = Picture(std::move(r.corner));
}

void add(std::uint32_t* sum, std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  sum[0] += a;
  sum[1] += ((p >> 16) & 0xFF) * a;
  sum[2] += ((p >> 8) & 0xFF) * a;
  sum[3] += (p & 0xFF) * a;
}

// The mean of a box of count pixels, weighted by their alpha.
std::uint32_t meanOf(const std::uint32_t* sum, std::uint32_t count) {
  if (sum[0] == 0) return 0;
  const auto mean = [&](std::uint32_t s) { return (s + sum[0] / 2) / sum[0]; };
  return ((sum[0] + count / 2) / count) << 24 | mean(sum[1]) << 16 | mean(sum[2]) << 8 | mean(sum[3]);
}

// Reduced row ry from a row of sums.
void emit(Reader& r, int width, int height, int ry, const std::uint32_t* sums) {
  const int rw = r.reduced->width;
  const auto tall = static_cast<std::uint32_t>(std::min(kReduction, height - ry * kReduction));
  std::uint32_t* to = r.reduced->argb.data() + static_cast<std::ptrdiff_t>(ry) * rw;
  for (int rx = 0; rx < rw; ++rx) {
    const auto wide = static_cast<std::uint32_t>(std::min(kReduction, width - rx * kReduction));
    to[rx] = meanOf(sums + static_cast<std::ptrdiff_t>(rx) * 4, wide * tall);
  }
}

void readInParts(Reader& r, int width, int height, const Parts& parts, bool alpha) {
  const bool interlaced = png_get_interlace_type(r.png, r.info) == PNG_INTERLACE_ADAM7;
  png_read_update_info(r.png, r.info);
  r.corner = newBitmap(parts.cornerWidth, parts.cornerHeight);
  r.reduced = newBitmap(parts.reducedWidth, parts.reducedHeight);
  const auto rw = static_cast<std::size_t>(parts.reducedWidth);
  r.sums.assign(rw * 4 * (interlaced ? static_cast<std::size_t>(parts.reducedHeight) : 1), 0);
  r.row.resize(static_cast<std::size_t>(width) * 4);
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(r.row.data());
  const auto cornerWidth = static_cast<std::size_t>(parts.cornerWidth);

  if (!interlaced) {
    for (int y = 0; y < height; ++y) {
      png_read_row(r.png, r.row.data(), nullptr);
      if (y < parts.cornerHeight)
        std::memcpy(r.corner->argb.data() + static_cast<std::ptrdiff_t>(y) * parts.cornerWidth, pixels,
                    cornerWidth * 4);
      for (int x = 0; x < width; ++x)
        add(r.sums.data() + static_cast<std::ptrdiff_t>(x / kReduction) * 4, pixels[x]);
      if ((y + 1) % kReduction == 0 || y + 1 == height) {
        emit(r, width, height, y / kReduction, r.sums.data());
        std::fill(r.sums.begin(), r.sums.end(), 0);
      }
    }
  } else {
    for (int pass = 0; pass < 7; ++pass) {
      const auto columns = static_cast<int>(PNG_PASS_COLS(width, pass));
      const auto rows = static_cast<int>(PNG_PASS_ROWS(height, pass));
      if (columns == 0 || rows == 0) continue;
      for (int j = 0; j < rows; ++j) {
        png_read_row(r.png, r.row.data(), nullptr);
        const auto y = static_cast<int>(PNG_ROW_FROM_PASS_ROW(j, pass));
        std::uint32_t* sums =
            r.sums.data() + static_cast<std::ptrdiff_t>(y / kReduction) * static_cast<std::ptrdiff_t>(rw) * 4;
        std::uint32_t* cornerRow =
            y < parts.cornerHeight
                ? r.corner->argb.data() + static_cast<std::ptrdiff_t>(y) * parts.cornerWidth
                : nullptr;
        for (int i = 0; i < columns; ++i) {
          const auto x = static_cast<int>(PNG_COL_FROM_PASS_COL(i, pass));
          if (cornerRow != nullptr && x < parts.cornerWidth) cornerRow[x] = pixels[i];
          add(sums + static_cast<std::ptrdiff_t>(x / kReduction) * 4, pixels[i]);
        }
      }
    }
    for (int ry = 0; ry < parts.reducedHeight; ++ry)
      emit(r, width, height, ry,
           r.sums.data() + static_cast<std::ptrdiff_t>(ry) * static_cast<std::ptrdiff_t>(rw) * 4);
  }
  if (alpha) {
    const auto opaque = [](const Bitmap& b) {
      return std::all_of(b.argb.begin(), b.argb.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
    };
    r.corner->opaque = opaque(*r.corner);
    r.reduced->opaque = opaque(*r.reduced);
  }
  r.picture = Picture(width, height, std::move(r.corner), std::move(r.reduced));
}

void decode(Reader& r, const ReadOptions& options) {
  png_set_read_fn(r.png, nullptr, readData);
  png_set_user_limits(r.png, kMaxSide, kMaxSide);
  // Only the pixels, their palette and transparency count: every other chunk is passed over unread,
  // never held (libpng would hold a text chunk whole, as long as it says it is).
  png_set_keep_unknown_chunks(r.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(r.png, r.info);
  const auto width = static_cast<int>(png_get_image_width(r.png, r.info));
  const auto height = static_cast<int>(png_get_image_height(r.png, r.info));
  // Refused before a pixel is decoded.
  if (tooLarge(width, height)) return;
  r.endAt = kChunkBytes + 2 * static_cast<std::int64_t>(png_get_rowbytes(r.png, r.info) + 1) * height;
  announce(options, static_cast<long long>(width) * height);
  const bool alpha = hasAlpha(r.png, r.info);
  toArgb(r.png);
  const Parts parts(width, height, options);
  // What follows the last row, the end chunk among it, is never read.
  if (parts.whole)
    readWhole(r, width, height, alpha);
  else
    readInParts(r, width, height, parts, alpha);
}

}  // namespace

bool startsAsPng(int fd) {
  std::array<png_byte, 8> start{};
  return ::pread(fd, start.data(), start.size(), 0) == 8 && png_sig_cmp(start.data(), 0, start.size()) == 0;
}

std::optional<Picture> readPng(int fd, const ReadOptions& options) {
  auto r = std::make_unique<Reader>();
  r->fd = fd;
  r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, r.get(), onError, onWarning);
  if (r->png == nullptr) throw std::bad_alloc();
  r->info = png_create_info_struct(r->png);
  if (r->info == nullptr) throw std::bad_alloc();
  if (setjmp(png_jmpbuf(r->png)) != 0) {
    if (r->unreadable) throw std::system_error(EIO, std::generic_category());
    if (r->outOfMemory) throw std::bad_alloc();
    return std::nullopt;
  }
  decode(*r, options);
  return std::move(r->picture);
}

}  // namespace forms::qt
