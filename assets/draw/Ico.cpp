/*
 * Encodes images as one Windows icon file in memory. Each picture first becomes a self-contained
 * entry of header, colours and transparency mask, either with a palette or with full alpha. Only
 * then can the directory be written, because it lists the size and offset of each entry. Numbers
 * are little-endian, and picture rows are stored from the bottom up.
 */
#include "assets/draw/Ico.h"

#include <map>
#include <stdexcept>

namespace assets::draw {

namespace {

constexpr int kPaletteSize = 256;

class Bytes {
 public:
  void u8(std::uint32_t value) { data_.push_back(static_cast<std::uint8_t>(value)); }
  // Low byte first: 0x1234 is stored as 34 12. u32 builds on this, low half first.
  void u16(std::uint32_t value) {
    u8(value & 0xff);
    u8(value >> 8 & 0xff);
  }
  void u32(std::uint32_t value) {
    u16(value & 0xffff);
    u16(value >> 16);
  }
  void append(const std::vector<std::uint8_t>& more) { data_.insert(data_.end(), more.begin(), more.end()); }
  std::vector<std::uint8_t>& data() { return data_; }

 private:
  std::vector<std::uint8_t> data_;
};

std::uint32_t alphaOf(std::uint32_t argb) { return argb >> 24; }
std::uint32_t rgbOf(std::uint32_t argb) { return argb & 0xffffff; }

// Pixels under half opacity cannot be drawn by an 8-bit entry; they are masked out instead.
bool shownAt8Bits(std::uint32_t argb) { return alphaOf(argb) >= 128; }

// Bitmap rows fill whole groups of four bytes: 6 becomes 8, and 16 stays 16.
int paddedRow(int bytes) { return (bytes + 3) / 4 * 4; }

// Rows run from the bottom up; a set bit lets the desktop show through.
std::vector<std::uint8_t> andMask(const Image& image, bool (*shown)(std::uint32_t)) {
  // One bit per pixel, rounded up to bytes and then padded: 48 pixels take 6 bytes, stored as 8.
  const int rowBytes = paddedRow((image.width + 7) / 8);
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(rowBytes) * image.height);
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* row = &mask[static_cast<std::size_t>(image.height - 1 - y) * rowBytes];
    for (int x = 0; x < image.width; ++x) {
      if (!shown(image.argb[static_cast<std::size_t>(y) * image.width + x])) {
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the second byte.
        row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | 0x80 >> (x % 8));
      }
    }
  }
  return mask;
}

void infoHeader(Bytes& out, const Image& image, int bitsPerPixel, std::size_t pixelBytes) {
  out.u32(40);
  out.u32(static_cast<std::uint32_t>(image.width));
  // Readers expect the doubled height in an icon, even though the mask has only one bit per pixel.
  out.u32(static_cast<std::uint32_t>(image.height * 2));  // the colours and the mask, one above the other
  out.u16(1);
  out.u16(static_cast<std::uint32_t>(bitsPerPixel));
  out.u32(0);  // uncompressed
  out.u32(static_cast<std::uint32_t>(pixelBytes));
  out.u32(0);
  out.u32(0);
  out.u32(bitsPerPixel == 8 ? kPaletteSize : 0);
  out.u32(0);
}

std::vector<std::uint8_t> indexedEntry(const Image& image) {
  // The palette holds the picture's own colours, so nothing is dithered or shifted. Entry 0 stays black
  // for the masked pixels, as the desktop combines them with the mask.
  std::map<std::uint32_t, std::uint8_t> indexOf;
  for (std::uint32_t argb : image.argb) {
    // Colours that repeat keep their one map entry; the zero is a placeholder until the palette is
    // numbered.
    if (shownAt8Bits(argb)) indexOf.emplace(rgbOf(argb), 0);
  }
  // With entry 0 reserved, 255 colours fit. One more would wrap its index to 0 and show as black.
  if (indexOf.size() >= kPaletteSize) throw std::invalid_argument("an 8-bit icon image has too many colours");
  std::vector<std::uint32_t> palette(kPaletteSize);
  int next = 1;
  // The map is sorted by colour, so equal pictures always get equal palettes. The numbers start at
  // 1.
  for (auto& [rgb, index] : indexOf) {
    palette[static_cast<std::size_t>(next)] = rgb;
    index = static_cast<std::uint8_t>(next++);
  }

  const int rowBytes = paddedRow(image.width);
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(rowBytes) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t argb = image.argb[static_cast<std::size_t>(y) * image.width + x];
      // Masked pixels keep index 0, the black entry; their colours were never put in the map, so
      // at() would throw.
      if (!shownAt8Bits(argb)) continue;
      indices[static_cast<std::size_t>(image.height - 1 - y) * rowBytes + x] = indexOf.at(rgbOf(argb));
    }
  }
  const std::vector<std::uint8_t> mask = andMask(image, shownAt8Bits);

  Bytes out;
  infoHeader(out, image, 8, indices.size() + mask.size());
  for (std::uint32_t rgb : palette) out.u32(rgb);  // blue, green, red, unused: 0x00RRGGBB little-endian
  out.append(indices);
  out.append(mask);
  return std::move(out.data());
}

// Rows need no padding here, as each pixel takes four bytes. The mask hides only fully transparent
// pixels; partly transparent ones rely on their alpha byte.
std::vector<std::uint8_t> argbEntry(const Image& image) {
  Bytes colours;
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x)
      colours.u32(image.argb[static_cast<std::size_t>(y) * image.width + x]);
  }
  const std::vector<std::uint8_t> mask = andMask(image, [](std::uint32_t argb) { return alphaOf(argb) > 0; });

  Bytes out;
  infoHeader(out, image, 32, colours.data().size() + mask.size());
  out.append(colours.data());
  out.append(mask);
  return std::move(out.data());
}

}  // namespace

std::vector<std::uint8_t> encodeIco(const std::vector<IconImage>& images) {
  // Encoded in the order given, which the directory below follows. A bad depth or too many colours
  // throws before any output is built.
  std::vector<std::vector<std::uint8_t>> entries;
  for (const IconImage& icon : images) {
    switch (icon.bitsPerPixel) {
      case 8:
        entries.push_back(indexedEntry(icon.image));
        break;
      case 32:
        entries.push_back(argbEntry(icon.image));
        break;
      default:
        throw std::invalid_argument("an icon image has 8 or 32 bits per pixel");
    }
  }

  Bytes out;
  out.u16(0);
  out.u16(1);  // an icon, not a cursor
  out.u16(static_cast<std::uint32_t>(images.size()));
  // The first entry follows the 6-byte header and 16 bytes of directory per image: with seven
  // images, byte 118.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Image& image = images[i].image;
    // Only the low byte is kept, so a size of 256 is written as 0, which is how the format
    // expresses it.
    out.u8(static_cast<std::uint32_t>(image.width));
    out.u8(static_cast<std::uint32_t>(image.height));
    out.u8(0);  // colour count: 0 for 256 colours and more
    out.u8(0);
    out.u16(1);
    out.u16(static_cast<std::uint32_t>(images[i].bitsPerPixel));
    out.u32(static_cast<std::uint32_t>(entries[i].size()));
    out.u32(offset);
    // Entries are appended below in the same order without gaps, so each offset is the sum of the
    // sizes before it.
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const std::vector<std::uint8_t>& entry : entries) out.append(entry);
  return std::move(out.data());
}

}  // namespace assets::draw
