/*
 * Decodes an .ico file into top-down ARGB images. readIconImages checks the file header and walks
 * its directory, and readEntry turns the bitmap each entry points to into pixels. Their reads go
 * through Reader, whose bounds check turns a truncated file into std::invalid_argument, so one bad
 * entry fails the whole call.
 */
#include "assets/IconImages.h"

#include <cstddef>
#include <stdexcept>

namespace assets {

namespace {

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
  std::uint32_t u8(std::size_t at) const {
    if (at >= data_.size()) throw std::invalid_argument("an icon file cut short");
    return data_[at];
  }
  // Little-endian: the bytes 0x30 0x01 read as 0x0130.
  std::uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }

 private:
  std::span<const std::uint8_t> data_;
};

constexpr std::size_t kPaletteBytes = std::size_t{256} * 4;

// Bitmap rows fill whole 4-byte units: 6 bytes take 8.
std::size_t paddedRow(std::size_t bytes) { return (bytes + 3) / 4 * 4; }

IconImage readEntry(const Reader& in, std::size_t at) {
  const auto width = static_cast<int>(in.u32(at + 4));
  const auto height = static_cast<int>(in.u32(at + 8)) / 2;  // the colours, then the mask
  const std::uint32_t bits = in.u16(at + 14);
  // A size field with its top bit set has turned negative by now and is refused too. The limit of
  // 256 bounds the allocation below.
  if (in.u32(at) != 40 || width <= 0 || width > 256 || height <= 0 || height > 256 || in.u32(at + 16) != 0)
    throw std::invalid_argument("an icon image of another kind");
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  std::size_t palette = at + 40;
  std::size_t colours = palette;
  std::size_t colourRow = 0;
  if (bits == 8) {
    colours = palette + kPaletteBytes;
    colourRow = paddedRow(w);
  } else if (bits == 32) {
    colourRow = w * 4;
  } else {
    throw std::invalid_argument("an icon image of 8 or 32 bits per pixel");
  }
  // For 16 x 16 at 8 bits the mask starts 256 bytes after the colours, and its 2-byte rows are
  // padded to 4.
  const std::size_t mask = colours + colourRow * h;
  const std::size_t maskRow = paddedRow((w + 7) / 8);

  IconImage image{width, height, std::vector<std::uint32_t>(w * h)};
  for (std::size_t y = 0; y < h; ++y) {
    const std::size_t row = h - 1 - y;  // rows run from the bottom up
    for (std::size_t x = 0; x < w; ++x) {
      std::uint32_t& pixel = image.argb[y * w + x];
      if (bits == 32) {
        pixel = in.u32(colours + row * colourRow + x * 4);  // blue, green, red, alpha
        continue;
      }
      // The leftmost pixel is the highest bit: x = 10 tests 0x20 in the row's second byte.
      const bool masked = (in.u8(mask + row * maskRow + x / 8) & (0x80u >> (x % 8))) != 0;
      const std::size_t index = in.u8(colours + row * colourRow + x);
      // The palette's fourth byte is not alpha, so it is replaced by full opacity.
      pixel = masked ? 0 : 0xFF000000u | (in.u32(palette + index * 4) & 0xFFFFFFu);
    }
  }
  return image;
}

}  // namespace

std::vector<IconImage> readIconImages(std::span<const std::uint8_t> ico) {
  const Reader in(ico);
  if (in.u16(0) != 0 || in.u16(2) != 1) throw std::invalid_argument("not an icon file");
  std::vector<IconImage> images;
  const std::uint32_t count = in.u16(4);
  for (std::uint32_t i = 0; i < count; ++i) {
    // Directory entries of 16 bytes follow the 6-byte header: for i = 1 the size is at 30 and the
    // offset at 34.
    const std::size_t size = in.u32(6 + 16 * i + 8);
    const std::size_t at = in.u32(6 + 16 * i + 12);
    if (at + size > ico.size()) throw std::invalid_argument("an icon file cut short");
    images.push_back(readEntry(in, at));
  }
  return images;
}

}  // namespace assets
