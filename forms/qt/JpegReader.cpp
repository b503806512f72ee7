#include "forms/qt/JpegReader.h"

#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <new>
#include <system_error>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#if !defined(JCS_ALPHA_EXTENSIONS)
#error "the colour spaces of libjpeg-turbo are needed: 32-bit pixels are written straight into the bitmap"
#endif

namespace forms::qt {

namespace {

// The bytes of one 0xAARRGGBB pixel in memory.
constexpr J_COLOR_SPACE kArgbInMemory =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct Errors {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  bool unreadable = false;  // the file itself could not be read
};

// libjpeg is C: its failures come back through longjmp to readJpeg, past
// frames that hold nothing to destroy.
[[noreturn]] void fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }

void onMessage(j_common_ptr info, int level) {
  // The data of a scan ran out: libjpeg would go on and make grey of the rest.
  if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER) fail(info);
}

void silent(j_common_ptr) {}

void onProgress(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans) fail(info);
}

struct Source {
  jpeg_source_mgr mgr;
  int fd;
  JOCTET buffer[64 * 1024];
};

Source& sourceOf(j_decompress_ptr info) { return *reinterpret_cast<Source*>(info->src); }

void startSource(j_decompress_ptr) {}
void endSource(j_decompress_ptr) {}

boolean fill(j_decompress_ptr info) {
  Source& s = sourceOf(info);
  ssize_t n;
  do {
    n = ::read(s.fd, s.buffer, sizeof s.buffer);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    reinterpret_cast<Errors*>(info->err)->unreadable = true;
    fail(reinterpret_cast<j_common_ptr>(info));
  }
  if (n == 0) {
    // Arithmetic-coded data that runs out is read as zeros without a warning.
    if (info->arith_code) fail(reinterpret_cast<j_common_ptr>(info));
    // An end marker stands in for a missing one, as a file that lacks only
    // that still holds its whole picture; data missing inside a scan is
    // caught where the decoder meets this marker too soon.
    s.buffer[0] = 0xFF;
    s.buffer[1] = JPEG_EOI;
    n = 2;
  }
  s.mgr.next_input_byte = s.buffer;
  s.mgr.bytes_in_buffer = static_cast<std::size_t>(n);
  return TRUE;
}

void skip(j_decompress_ptr info, long count) {
  Source& s = sourceOf(info);
  if (count <= 0) return;
  const auto bytes = static_cast<std::size_t>(count);
  if (bytes <= s.mgr.bytes_in_buffer) {
    s.mgr.next_input_byte += bytes;
    s.mgr.bytes_in_buffer -= bytes;
    return;
  }
  // Past the end is no error: the next read finds the end of the file.
  const auto ahead = static_cast<off_t>(bytes - s.mgr.bytes_in_buffer);
  s.mgr.bytes_in_buffer = 0;
  if (::lseek(s.fd, ahead, SEEK_CUR) < 0) {
    reinterpret_cast<Errors*>(info->err)->unreadable = true;
    fail(reinterpret_cast<j_common_ptr>(info));
  }
}

// Bytes of the file at fd from its start, through a buffer, without moving
// the offset that libjpeg reads from.
class Bytes {
 public:
  explicit Bytes(int fd) : fd_(fd) {}
  // -1 at the end of the file or on a failed read.
  int next() {
    if (at_ == size_) {
      ssize_t n;
      do {
        n = ::pread(fd_, buffer_.data(), buffer_.size(), offset_);
      } while (n < 0 && errno == EINTR);
      if (n <= 0) return -1;
      offset_ += n;
      size_ = static_cast<std::size_t>(n);
      at_ = 0;
    }
    return buffer_[at_++];
  }
  bool skip(unsigned count) {
    for (; count > 0; --count)
      if (next() < 0) return false;
    return true;
  }

 private:
  int fd_;
  off_t offset_ = 0;
  std::array<unsigned char, std::size_t{64} * 1024> buffer_{};
  std::size_t size_ = 0, at_ = 0;
};

}  // namespace

// A file with thousands of scans is refused before a single one is decoded.
// Within the coded data a 0xFF byte is followed by a stuffed zero or a
// restart marker, so the next other marker ends the scan.
int jpegScans(int fd) {
  Bytes in(fd);
  if (in.next() != 0xFF || in.next() != 0xD8) return 0;
  int scans = 0;
  int c = in.next();
  while (c >= 0 && scans <= kMaxJpegScans) {
    if (c != 0xFF) {
      c = in.next();
      continue;
    }
    int marker = in.next();
    while (marker == 0xFF) marker = in.next();
    if (marker < 0 || marker == JPEG_EOI) break;
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      c = in.next();
      continue;
    }
    const int high = in.next(), low = in.next();
    if (low < 0) break;
    const int length = (high << 8) | low;
    if (length < 2 || !in.skip(static_cast<unsigned>(length - 2))) break;
    if (marker == 0xDA) ++scans;
    c = in.next();
  }
  return scans;
}

namespace {

// Everything a decode holds, made before libjpeg can jump back, and let go by
// its destructor on every way out.
struct Decoder {
  jpeg_decompress_struct info{};
  Errors errors{};
  Source source{};
  jpeg_progress_mgr progress{};
  std::shared_ptr<Bitmap> bitmap;
  std::vector<JSAMPLE> cmykRow;

  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { jpeg_destroy_decompress(&info); }
};

// Adobe's inverted CMYK, as photo editors write it.
void cmykToArgb(const JSAMPLE* in, std::uint32_t* out, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, in += 4) {
    const unsigned k = in[3];
    const unsigned r = k * in[0] / 255, g = k * in[1] / 255, b = k * in[2] / 255;
    out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
  }
}

// Bitmap allocation may throw; libjpeg's own jump back lands here.
void decode(Decoder& d, int fd, long long maxPixels) {
  jpeg_decompress_struct& info = d.info;
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kJpegWorkMemory;

  d.source.fd = fd;
  d.source.mgr.init_source = startSource;
  d.source.mgr.fill_input_buffer = fill;
  d.source.mgr.skip_input_data = skip;
  d.source.mgr.resync_to_restart = jpeg_resync_to_restart;
  d.source.mgr.term_source = endSource;
  info.src = &d.source.mgr;
  d.progress.progress_monitor = onProgress;
  info.progress = &d.progress;

  jpeg_read_header(&info, TRUE);
  // Refused before a pixel is decoded.
  if (static_cast<long long>(info.image_width) * info.image_height > maxPixels) return;
  if (info.progressive_mode && jpegScans(fd) > kMaxJpegScans) return;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : kArgbInMemory;
  jpeg_start_decompress(&info);

  const JDIMENSION width = info.output_width;
  d.bitmap = std::make_shared<Bitmap>();
  d.bitmap->width = static_cast<int>(width);
  d.bitmap->height = static_cast<int>(info.output_height);
  d.bitmap->opaque = true;
  d.bitmap->argb.resize(static_cast<std::size_t>(width) * info.output_height);
  if (cmyk) d.cmykRow.resize(static_cast<std::size_t>(width) * 4);
  while (info.output_scanline < info.output_height) {
    std::uint32_t* out = d.bitmap->argb.data() + static_cast<std::size_t>(info.output_scanline) * width;
    JSAMPROW row = cmyk ? d.cmykRow.data() : reinterpret_cast<JSAMPROW>(out);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
    if (cmyk) cmykToArgb(d.cmykRow.data(), out, width);
  }
  jpeg_finish_decompress(&info);
}

}  // namespace

std::shared_ptr<Bitmap> readJpeg(int fd, long long maxPixels) {
  auto d = std::make_unique<Decoder>();
  d->info.err = jpeg_std_error(&d->errors.mgr);
  d->errors.mgr.error_exit = fail;
  d->errors.mgr.emit_message = onMessage;
  d->errors.mgr.output_message = silent;
  if (setjmp(d->errors.jump) != 0) {
    if (d->errors.unreadable) throw std::system_error(errno, std::generic_category());
    const int code = d->errors.mgr.msg_code;
    if (code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE) throw std::bad_alloc();
    return nullptr;
  }
  decode(*d, fd, maxPixels);
  if (d->info.output_scanline < d->info.output_height) return nullptr;
  return std::move(d->bitmap);
}

}  // namespace forms::qt
