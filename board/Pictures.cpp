/*
 * Converts the pixel data of assets/ into pictures held in function-local statics, so every caller
 * gets a reference to the same object.
 */
#include "board/Pictures.h"

#include <array>
#include <cstddef>

#include "assets/Assets.h"

namespace zandrio::pictures {

namespace {
forms::Picture made(const assets::Pixels& p) { return forms::Picture::fromPixels(p.width, p.height, p.argb); }
}  // namespace

const forms::Picture& redrawArrow() {
  static const forms::Picture picture = made(assets::redrawArrow());
  return picture;
}

const forms::Picture& splashFrame(int k) {
  // The first call converts all seven frames, whichever k it asks for.
  static const std::array<forms::Picture, 7> frames = [] {
    std::array<forms::Picture, 7> all;
    for (int i = 1; i <= 7; ++i) all[static_cast<std::size_t>(i - 1)] = made(assets::splashFrame(i));
    return all;
  }();
  // A k of 0 becomes a huge unsigned index, so at() throws for it just as for 8.
  return frames.at(static_cast<std::size_t>(k - 1));
}

const forms::Picture& logo() {
  static const forms::Picture picture = made(assets::logo());
  return picture;
}

const forms::Picture& helpBackground() {
  static const forms::Picture picture = made(assets::helpBackground());
  return picture;
}

}  // namespace zandrio::pictures
