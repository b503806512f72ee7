#pragma once

#include <cstdint>
#include <span>

// The built-in pictures, drawn at build time by assets/draw and compiled in.
namespace assets {

// 0xAARRGGBB, row by row from the top.
struct Pixels {
  int width;
  int height;
  const std::uint32_t* argb;
};

// The draw-again button's picture, 45 x 37, opaque.
Pixels redrawArrow();

// The window icon as a whole .ico file: 48, 32, 24 and 16 pixels at 8 bits, 48, 24 and 16 at 32 bits.
std::span<const std::uint8_t> programIcon();

}  // namespace assets
