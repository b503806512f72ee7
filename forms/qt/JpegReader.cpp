#include "forms/qt/JpegReader.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// What a reading may take of a file, from the blocks its picture declares. A
// block of a photograph takes 10 to 30 bytes; coded at its worst (every
// coefficient at its longest code, every byte stuffed, refined scan after
// scan) it stays under 800.
constexpr std::int64_t kBytesPerBlock = 1024;
// Besides, what the decoder reads of the markers: tables, restart markers, padding.
constexpr std::int64_t kMarkerBytes = std::int64_t{1} << 20;
// And what it skips: EXIF with its thumbnail, ICC profiles, XMP (where some phones keep a depth map).
constexpr std::int64_t kSegmentBytes = std::int64_t{16} << 20;

struct Errors {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  bool unreadable = false;  // the file itself could not be read
};

// libjpeg is C: its failures come back through longjmp to readJpeg, past
// frames that hold nothing to destroy.
[[noreturn]] void fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }

// The progress of a decode: its scans counted, and in a progressive file held
// in parts, the scans whose coded data is left unread past the corner.
struct Progress {
  jpeg_progress_mgr mgr;
  JDIMENSION cornerRows = 0;  // rows of blocks (iMCU rows) that the corner needs; 0: every row
  int cutScan = 0;            // the scan whose coded data was cut short
};

Progress* progressOf(j_common_ptr info) {
  if (!info->is_decompressor) return nullptr;
  return reinterpret_cast<Progress*>(reinterpret_cast<j_decompress_ptr>(info)->progress);
}

void onMessage(j_common_ptr info, int level) {
  if (level >= 0 || info->err->msg_code != JWRN_HIT_MARKER) return;
  // Cut short on purpose: the rest of a scan's data, that only rows below the corner need.
  const Progress* progress = progressOf(info);
  if (progress != nullptr && progress->cutScan == reinterpret_cast<j_decompress_ptr>(info)->input_scan_number)
    return;
  // The data of a scan ran out: libjpeg would go on and make grey of the rest.
  fail(info);
}

void silent(j_common_ptr) {}

void cutScan(j_decompress_ptr info);

void onProgress(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number > kMaxJpegScans) fail(common);
  // Called before each row of blocks is read. The corner needs every
  // coefficient of its rows, the eighth only the DC ones of every row: a
  // scan of AC coefficients is read down to the corner's last row, no further.
  Progress& p = *progressOf(common);
  if (p.cornerRows > 0 && info->progressive_mode && info->Ss > 0 && p.cutScan != info->input_scan_number &&
      info->input_iMCU_row >= p.cornerRows && info->input_iMCU_row < info->total_iMCU_rows) {
    p.cutScan = info->input_scan_number;
    cutScan(info);
  }
}

// The file, read with a position of our own, no further than its declared
// picture could need: what lies past that (zeros to the end of a huge sparse
// file, a phone's further pictures after the end marker) is never read.
struct Source {
  jpeg_source_mgr mgr;
  int fd;
  std::int64_t at;         // where the next read starts
  std::int64_t scanned;    // bytes handed to the decoder, less those it skipped
  std::int64_t scanLimit;  // the most it may be handed
  std::int64_t endAt;      // the furthest it may reach, skips included
  JOCTET buffer[64 * 1024];
};

Source& sourceOf(j_decompress_ptr info) { return *reinterpret_cast<Source*>(info->src); }

void allow(Source& s, std::int64_t blocks) {
  s.scanLimit = kMarkerBytes + blocks * kBytesPerBlock;
  s.endAt = s.scanLimit + kSegmentBytes;
}

void rewind(Source& s) {
  s.at = 0;
  s.scanned = 0;
  s.mgr.next_input_byte = nullptr;
  s.mgr.bytes_in_buffer = 0;
}

void startSource(j_decompress_ptr) {}
void endSource(j_decompress_ptr) {}

boolean fill(j_decompress_ptr info) {
  Source& s = sourceOf(info);
  ssize_t n = 0;
  if (s.scanned < s.scanLimit && s.at < s.endAt) {
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(sizeof s.buffer, s.endAt - s.at));
    do {
      n = ::pread(s.fd, s.buffer, want, s.at);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      reinterpret_cast<Errors*>(info->err)->unreadable = true;
      fail(reinterpret_cast<j_common_ptr>(info));
    }
  }
  if (n == 0) {
    // Arithmetic-coded data that runs out is read as zeros without a warning.
    if (info->arith_code) fail(reinterpret_cast<j_common_ptr>(info));
    // An end marker stands in for a missing one, as a file that lacks only
    // that still holds its whole picture; data missing inside a scan is
    // caught where the decoder meets this marker too soon.
    s.buffer[0] = 0xFF;
    s.buffer[1] = JPEG_EOI;
    s.mgr.next_input_byte = s.buffer;
    s.mgr.bytes_in_buffer = 2;
    return TRUE;
  }
  s.at += n;
  s.scanned += n;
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
    s.scanned -= count;
    return;
  }
  // Past the end is no error: the next read finds the end of the file.
  s.scanned -= static_cast<std::int64_t>(s.mgr.bytes_in_buffer);
  s.at += static_cast<std::int64_t>(bytes - s.mgr.bytes_in_buffer);
  s.mgr.bytes_in_buffer = 0;
}

// Bytes of the file at fd from its start, through a buffer, without moving
// the offset that libjpeg reads from: at most limit bytes looked at, and no
// further than the segments allowed besides.
class Bytes {
 public:
  Bytes(int fd, std::int64_t limit, std::int64_t from = 0)
      : fd_(fd),
        limit_(limit),
        end_(limit > std::numeric_limits<std::int64_t>::max() - kSegmentBytes ? limit
                                                                              : limit + kSegmentBytes),
        offset_(from) {}
  // Where in the file the next byte lies.
  std::int64_t at() const { return offset_ - static_cast<std::int64_t>(size_ - at_); }
  // -1 at the end of the file, at the limit or on a failed read.
  int next() {
    if (at_ == size_ && !refill()) return -1;
    return buffer_[at_++];
  }
  // Moves past the next 0xFF byte; false when there is none.
  bool pastFF() {
    for (;;) {
      if (at_ == size_ && !refill()) return false;
      const auto* ff =
          static_cast<const unsigned char*>(std::memchr(buffer_.data() + at_, 0xFF, size_ - at_));
      if (ff != nullptr) {
        at_ = static_cast<std::size_t>(ff - buffer_.data()) + 1;
        return true;
      }
      at_ = size_;
    }
  }
  void skip(std::size_t count) {
    if (count <= size_ - at_) {
      at_ += count;
      looked_ -= static_cast<std::int64_t>(count);
      return;
    }
    looked_ -= static_cast<std::int64_t>(size_ - at_);
    offset_ += static_cast<std::int64_t>(count - (size_ - at_));
    at_ = size_ = 0;
  }

 private:
  bool refill() {
    if (looked_ >= limit_ || offset_ >= end_) return false;
    const auto want = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(buffer_.size()), end_ - offset_));
    ssize_t n;
    do {
      n = ::pread(fd_, buffer_.data(), want, offset_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    offset_ += n;
    looked_ += n;
    size_ = static_cast<std::size_t>(n);
    at_ = 0;
    return true;
  }

  int fd_;
  std::int64_t limit_;
  std::int64_t end_;
  std::int64_t looked_ = 0;  // bytes read and not skipped
  std::int64_t offset_;      // of the byte after the buffer's last
  std::array<unsigned char, std::size_t{64} * 1024> buffer_{};
  std::size_t size_ = 0, at_ = 0;
};

// The rest of this scan's coded data is left unread: the decoder goes on at
// the next marker, as where data runs out, which leaves the rows below as
// they are. Within coded data a 0xFF byte is followed by a stuffed zero or a
// restart marker; any other byte after it starts a marker.
void cutScan(j_decompress_ptr info) {
  // The decoder has met the next marker already: the scan's data is read.
  if (info->unread_marker != 0) return;
  Source& s = sourceOf(info);
  Bytes in(s.fd, s.scanLimit, s.at - static_cast<std::int64_t>(s.mgr.bytes_in_buffer));
  std::int64_t marker = s.endAt;
  while (in.pastFF()) {
    const std::int64_t at = in.at() - 1;
    int next = in.next();
    while (next == 0xFF) next = in.next();
    if (next < 0) break;
    if (next != 0x00 && (next < 0xD0 || next > 0xD7)) {
      marker = at;
      break;
    }
  }
  s.scanned -= static_cast<std::int64_t>(s.mgr.bytes_in_buffer);
  s.mgr.bytes_in_buffer = 0;
  s.at = marker;
}

}  // namespace

// A file with thousands of scans is refused before a single one is decoded.
// Within the coded data a 0xFF byte is followed by a stuffed zero or a
// restart marker, so the next other marker ends the scan.
int jpegScans(int fd, std::int64_t limit) {
  Bytes in(fd, limit);
  if (in.next() != 0xFF || in.next() != 0xD8) return 0;
  int scans = 0;
  while (scans <= kMaxJpegScans && in.pastFF()) {
    int marker = in.next();
    while (marker == 0xFF) marker = in.next();
    if (marker < 0 || marker == JPEG_EOI) break;
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    const int high = in.next(), low = in.next();
    if (low < 0) break;
    const int length = (high << 8) | low;
    if (length < 2) break;
    in.skip(static_cast<std::size_t>(length - 2));
    if (marker == 0xDA) ++scans;
  }
  return scans;
}

namespace {

// A JPEG file made in memory: the corner of a multi-scan picture, coded anew
// from its coefficients.
struct Sink {
  jpeg_destination_mgr mgr;
  JOCTET* data = nullptr;  // malloc'd
  std::size_t size = 0;
  std::size_t used = 0;
};

Sink& sinkOf(j_compress_ptr info) { return *reinterpret_cast<Sink*>(info->dest); }

void startSink(j_compress_ptr info) {
  Sink& s = sinkOf(info);
  s.mgr.next_output_byte = s.data;
  s.mgr.free_in_buffer = s.size;
}

boolean growSink(j_compress_ptr info) {
  Sink& s = sinkOf(info);
  const std::size_t bigger = s.size * 2;
  auto* more = static_cast<JOCTET*>(std::realloc(s.data, bigger));
  if (more == nullptr) {
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    fail(reinterpret_cast<j_common_ptr>(info));
  }
  s.mgr.next_output_byte = more + s.size;
  s.mgr.free_in_buffer = bigger - s.size;
  s.data = more;
  s.size = bigger;
  return TRUE;
}

void endSink(j_compress_ptr info) {
  Sink& s = sinkOf(info);
  s.used = s.size - s.mgr.free_in_buffer;
}

// Everything a decode holds, made before libjpeg can jump back, and let go by
// its destructor on every way out.
struct Decoder {
  jpeg_decompress_struct info{};
  jpeg_compress_struct transcoder{};    // codes a multi-scan picture's corner anew
  jpeg_decompress_struct cornerInfo{};  // decodes that corner
  Errors errors{};
  Source source{};
  Sink sink{};
  Progress progress{};
  bool cmyk = false;
  std::vector<JSAMPLE> row;  // a decoded row, where it cannot go straight into a bitmap
  std::shared_ptr<Bitmap> corner;
  std::shared_ptr<Bitmap> reduced;
  std::optional<Picture> picture;

  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() {
    jpeg_destroy_decompress(&cornerInfo);
    jpeg_destroy_compress(&transcoder);  // reads the coefficients that info holds
    jpeg_destroy_decompress(&info);
    std::free(sink.data);
  }
};

std::uint32_t argbOfCmyk(unsigned c, unsigned m, unsigned y, unsigned k) {
  // Adobe's inverted CMYK, as photo editors write it.
  const unsigned r = k * c / 255, g = k * m / 255, b = k * y / 255;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

void cmykToArgb(const JSAMPLE* in, std::uint32_t* out, std::size_t width) {
  for (std::size_t x = 0; x < width; ++x, in += 4) out[x] = argbOfCmyk(in[0], in[1], in[2], in[3]);
}

J_COLOR_SPACE outputSpace(const Decoder& d) { return d.cmyk ? JCS_CMYK : kArgbInMemory; }

// The decoder's rows into out from its top, as many as out has, each cut to
// out's width. Straight into the bitmap when nothing needs cutting or converting.
void readRows(Decoder& d, j_decompress_ptr info, Bitmap& out) {
  const auto width = static_cast<std::size_t>(out.width);
  const bool straight = !d.cmyk && info->output_width == width;
  if (!straight) d.row.resize(std::size_t{info->output_width} * 4);
  const auto height = static_cast<JDIMENSION>(out.height);
  while (info->output_scanline < height) {
    std::uint32_t* to = out.argb.data() + std::size_t{info->output_scanline} * width;
    JSAMPROW row = straight ? reinterpret_cast<JSAMPROW>(to) : d.row.data();
    if (jpeg_read_scanlines(info, &row, 1) != 1) return;
    if (d.cmyk)
      cmykToArgb(d.row.data(), to, width);
    else if (!straight)
      std::memcpy(to, d.row.data(), width * 4);
  }
}

void decodeWhole(Decoder& d) {
  jpeg_decompress_struct& info = d.info;
  info.out_color_space = outputSpace(d);
  jpeg_start_decompress(&info);
  d.corner = newBitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  readRows(d, &info, *d.corner);
  // What follows the last row is never read.
  if (info.output_scanline < info.output_height) return;
  d.picture = Picture(std::move(d.corner));
}

// A single-scan file: the corner from the rows it needs, cut to its width,
// and the decode stopped there; then the whole at an eighth, which libjpeg
// makes from each block's mean alone.
void decodeInParts(Decoder& d, const Parts& parts) {
  jpeg_decompress_struct& info = d.info;
  info.out_color_space = outputSpace(d);
  jpeg_start_decompress(&info);
  // A block column past the corner, so that its last pixels are smoothed as in the whole picture.
  const auto margin = static_cast<JDIMENSION>(info.max_h_samp_factor * DCTSIZE);
  JDIMENSION x = 0;
  JDIMENSION width = std::min(info.output_width, static_cast<JDIMENSION>(parts.cornerWidth) + margin);
  jpeg_crop_scanline(&info, &x, &width);
  d.corner = newBitmap(parts.cornerWidth, parts.cornerHeight);
  readRows(d, &info, *d.corner);
  if (info.output_scanline < static_cast<JDIMENSION>(parts.cornerHeight)) return;
  jpeg_abort_decompress(&info);

  rewind(d.source);
  jpeg_read_header(&info, TRUE);
  info.scale_num = 1;
  info.scale_denom = kReduction;
  info.out_color_space = outputSpace(d);
  jpeg_start_decompress(&info);
  d.reduced = newBitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  readRows(d, &info, *d.reduced);
  if (info.output_scanline < info.output_height) return;
  d.picture = Picture(static_cast<int>(info.image_width), static_cast<int>(info.image_height),
                      std::move(d.corner), std::move(d.reduced));
}

// libjpeg's conversion of a YCbCr sample, to the same fixed point: 16 bits
// of fraction, its factors rounded as it rounds them.
constexpr std::int32_t kCrToR = 91881;   // 1.40200
constexpr std::int32_t kCbToG = 22554;   // 0.34414
constexpr std::int32_t kCrToG = 46802;   // 0.71414
constexpr std::int32_t kCbToB = 116130;  // 1.77200

std::array<unsigned, 3> rgbOfYcc(int y, int cb, int cr) {
  cb -= 128;
  cr -= 128;
  const auto limit = [](int v) { return static_cast<unsigned>(std::clamp(v, 0, 255)); };
  return {limit(y + ((kCrToR * cr + 32768) >> 16)), limit(y + ((-kCbToG * cb + 32768 - kCrToG * cr) >> 16)),
          limit(y + ((kCbToB * cb + 32768) >> 16))};
}

std::uint32_t argbOf(J_COLOR_SPACE space, const std::array<int, 4>& v) {
  const auto rgb = [](unsigned r, unsigned g, unsigned b) { return 0xFF000000u | (r << 16) | (g << 8) | b; };
  switch (space) {
    case JCS_GRAYSCALE:
      return rgb(static_cast<unsigned>(v[0]), static_cast<unsigned>(v[0]), static_cast<unsigned>(v[0]));
    case JCS_RGB:
      return rgb(static_cast<unsigned>(v[0]), static_cast<unsigned>(v[1]), static_cast<unsigned>(v[2]));
    case JCS_CMYK:
      return argbOfCmyk(static_cast<unsigned>(v[0]), static_cast<unsigned>(v[1]), static_cast<unsigned>(v[2]),
                        static_cast<unsigned>(v[3]));
    case JCS_YCCK: {
      const auto c = rgbOfYcc(v[0], v[1], v[2]);
      return argbOfCmyk(255 - c[0], 255 - c[1], 255 - c[2], static_cast<unsigned>(v[3]));
    }
    default: {
      const auto c = rgbOfYcc(v[0], v[1], v[2]);
      return rgb(c[0], c[1], c[2]);
    }
  }
}

// The whole at an eighth, from each block's mean, its DC coefficient, as
// libjpeg's eighth-size decode makes it; a block of a subsampled component
// spans its pixels. False for a colour space libjpeg would not convert either.
bool reduceFromDc(Decoder& d, jvirt_barray_ptr* coefficients, Bitmap& out) {
  jpeg_decompress_struct& info = d.info;
  const int n = info.num_components;
  const J_COLOR_SPACE space = info.jpeg_color_space;
  const bool known = (space == JCS_GRAYSCALE && n == 1) ||
                     ((space == JCS_YCbCr || space == JCS_RGB) && n == 3) ||
                     ((space == JCS_CMYK || space == JCS_YCCK) && n == 4);
  if (!known) return false;
  std::array<int, 4> quant{};
  for (int c = 0; c < n; ++c) {
    const JQUANT_TBL* table = info.comp_info[c].quant_table;
    if (table == nullptr) return false;
    quant[static_cast<std::size_t>(c)] = table->quantval[0];
  }
  std::array<JBLOCKROW, 4> rows{};
  std::array<int, 4> v{};
  for (int y = 0; y < out.height; ++y) {
    for (int c = 0; c < n; ++c) {
      const jpeg_component_info& comp = info.comp_info[c];
      const auto blockRow = static_cast<JDIMENSION>(y * comp.v_samp_factor / info.max_v_samp_factor);
      rows[static_cast<std::size_t>(c)] = (*info.mem->access_virt_barray)(
          reinterpret_cast<j_common_ptr>(&info), coefficients[c], blockRow, 1, FALSE)[0];
    }
    std::uint32_t* to = out.argb.data() + static_cast<std::ptrdiff_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      for (int c = 0; c < n; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const int block = x * info.comp_info[c].h_samp_factor / info.max_h_samp_factor;
        const int mean = (rows[k][block][0] * quant[k] + 4) >> 3;
        v[k] = std::clamp(mean + 128, 0, 255);
      }
      to[x] = argbOf(space, v);
    }
  }
  return true;
}

// A multi-scan file, progressive above all: its coded data read once, into
// its coefficients. The corner is coded anew from them as a small
// single-scan picture, with the same tables, which libjpeg decodes to the
// very pixels of the whole picture's corner; the whole at an eighth comes
// from their means.
void decodeFromCoefficients(Decoder& d, const Parts& parts) {
  jpeg_decompress_struct& info = d.info;
  // A block row and column past the corner, so that its last pixels are smoothed as in the whole picture.
  const auto rowHeight = static_cast<JDIMENSION>(info.max_v_samp_factor * DCTSIZE);
  const JDIMENSION width = std::min(
      info.image_width, static_cast<JDIMENSION>(parts.cornerWidth + info.max_h_samp_factor * DCTSIZE));
  const JDIMENSION height =
      std::min(info.image_height, static_cast<JDIMENSION>(parts.cornerHeight) + rowHeight);
  d.progress.cornerRows = (height + rowHeight - 1) / rowHeight;
  jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&info);
  if (coefficients == nullptr) return;
  d.reduced = newBitmap(parts.reducedWidth, parts.reducedHeight);
  if (!reduceFromDc(d, coefficients, *d.reduced)) return;

  jpeg_compress_struct& t = d.transcoder;
  t.err = &d.errors.mgr;
  jpeg_create_compress(&t);
  jpeg_copy_critical_parameters(&info, &t);
  t.image_width = width;
  t.image_height = height;
  d.sink.size = std::size_t{1} << 20;
  d.sink.data = static_cast<JOCTET*>(std::malloc(d.sink.size));
  if (d.sink.data == nullptr) throw std::bad_alloc();
  d.sink.mgr.init_destination = startSink;
  d.sink.mgr.empty_output_buffer = growSink;
  d.sink.mgr.term_destination = endSink;
  t.dest = &d.sink.mgr;
  jpeg_write_coefficients(&t, coefficients);
  jpeg_finish_compress(&t);

  jpeg_decompress_struct& k = d.cornerInfo;
  k.err = &d.errors.mgr;
  jpeg_create_decompress(&k);
  jpeg_mem_src(&k, d.sink.data, static_cast<unsigned long>(d.sink.used));
  jpeg_read_header(&k, TRUE);
  k.out_color_space = outputSpace(d);
  jpeg_start_decompress(&k);
  d.corner = newBitmap(parts.cornerWidth, parts.cornerHeight);
  readRows(d, &k, *d.corner);
  if (k.output_scanline < static_cast<JDIMENSION>(parts.cornerHeight)) return;
  d.picture = Picture(static_cast<int>(info.image_width), static_cast<int>(info.image_height),
                      std::move(d.corner), std::move(d.reduced));
}

std::int64_t blocksOf(const jpeg_decompress_struct& info) {
  std::int64_t blocks = 0;
  for (int c = 0; c < info.num_components; ++c)
    blocks += std::int64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks;
  return blocks;
}

// Bitmap allocation may throw; libjpeg's own jump back lands in readJpeg.
void decode(Decoder& d, int fd, const ReadOptions& options) {
  jpeg_decompress_struct& info = d.info;
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kJpegWorkMemory;

  d.source.fd = fd;
  d.source.mgr.init_source = startSource;
  d.source.mgr.fill_input_buffer = fill;
  d.source.mgr.skip_input_data = skip;
  d.source.mgr.resync_to_restart = jpeg_resync_to_restart;
  d.source.mgr.term_source = endSource;
  allow(d.source, 0);
  rewind(d.source);
  info.src = &d.source.mgr;
  d.progress.mgr.progress_monitor = onProgress;
  info.progress = &d.progress.mgr;

  jpeg_read_header(&info, TRUE);
  // Refused before a pixel is decoded.
  const long long width = info.image_width, height = info.image_height;
  if (tooLarge(width, height)) return;
  allow(d.source, blocksOf(info));
  const bool multiScan = jpeg_has_multiple_scans(&info) != 0;
  if (multiScan && jpegScans(fd, d.source.scanLimit) > kMaxJpegScans) return;
  announce(options, width * height);
  d.cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  const Parts parts(static_cast<int>(width), static_cast<int>(height), options);
  if (parts.whole)
    decodeWhole(d);
  else if (multiScan)
    decodeFromCoefficients(d, parts);
  else
    decodeInParts(d, parts);
}

}  // namespace

std::optional<Picture> readJpeg(int fd, const ReadOptions& options) {
  auto d = std::make_unique<Decoder>();
  d->info.err = jpeg_std_error(&d->errors.mgr);
  d->errors.mgr.error_exit = fail;
  d->errors.mgr.emit_message = onMessage;
  d->errors.mgr.output_message = silent;
  if (setjmp(d->errors.jump) != 0) {
    if (d->errors.unreadable) throw std::system_error(errno, std::generic_category());
    const int code = d->errors.mgr.msg_code;
    if (code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE) throw std::bad_alloc();
    return std::nullopt;
  }
  decode(*d, fd, options);
  return std::move(d->picture);
}

}  // namespace forms::qt
