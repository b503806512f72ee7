#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The images of an .ico file as drawn by assets/draw (8-bit entries with a palette and a mask, 32-bit ones
// with alpha), read back as the desktop shows them, so that a window's icon is what the file holds.
namespace assets {

struct IconImage {
  int width;
  int height;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB row by row from the top; masked pixels clear
};

// Every image, in the file's order. std::invalid_argument for a file of another make or a cut one.
std::vector<IconImage> readIconImages(std::span<const std::uint8_t> ico);

}  // namespace assets
