#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/IconImages.h"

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
// Its images as the desktop shows them, in the file's order, read out of it at each call.
std::vector<IconImage> programIconImages();

// One picture of the splash animation, k from 1 to 7 (std::out_of_range otherwise), 169 x 217, opaque:
// seven bars in seven shades of blue, the lightest on top in frame 1, one bar further down in each
// frame before.
Pixels splashFrame(int k);

// The program's logo, 40 x 40.
Pixels logo();

// The help window's background, 831 x 529, opaque: the board drawn small, with its parts named.
Pixels helpBackground();

// The help window's own icon as a whole .ico file: one 16 x 16 image at 8 bits per pixel.
std::span<const std::uint8_t> helpIcon();
// Its image as the desktop shows it, read out of it at each call.
std::vector<IconImage> helpIconImages();

}  // namespace assets
