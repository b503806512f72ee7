#pragma once

#include <cstdint>
#include <vector>

#include "assets/draw/Canvas.h"

namespace assets::draw {

struct IconImage {
  Image image;
  // 8: a palette of the picture's own colours (at most 255), pixels under half opacity masked out;
  // 32: with alpha.
  int bitsPerPixel;
};

// A whole .ico file: one BMP-style entry per image, in the order given.
std::vector<std::uint8_t> encodeIco(const std::vector<IconImage>& images);

}  // namespace assets::draw
