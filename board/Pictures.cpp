/*
 * Turns the built-in pixel data into pictures, building each one on the first request and keeping
 * it in a function-local static. The returned references and spans therefore stay valid for later
 * calls, and an initialization that throws is tried again on the next call.
 */
#include "board/Pictures.h"

#include <array>
#include <cstddef>
#include <vector>

#include "assets/Assets.h"

namespace zandrio::pictures {

namespace {
forms::Picture made(const assets::Pixels& p) { return forms::Picture::fromPixels(p.width, p.height, p.argb); }

std::vector<forms::Picture> madeAll(const std::vector<assets::IconImage>& images) {
  std::vector<forms::Picture> all;
  all.reserve(images.size());
  for (const assets::IconImage& i : images)
    all.push_back(forms::Picture::fromPixels(i.width, i.height, i.argb.data()));
  return all;
}
}  // namespace

const forms::Picture& redrawArrow() {
  static const forms::Picture picture = made(assets::redrawArrow());
  return picture;
}

// The first call builds all seven frames, whichever one it asks for. Frame 1 is at index 0; k of 0
// wraps to a huge index, which at() rejects just as it rejects 8.
const forms::Picture& splashFrame(int k) {
  static const std::array<forms::Picture, 7> frames = [] {
    std::array<forms::Picture, 7> all;
    for (int i = 1; i <= 7; ++i) all[static_cast<std::size_t>(i - 1)] = made(assets::splashFrame(i));
    return all;
  }();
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

std::span<const forms::Picture> programIcon() {
  static const std::vector<forms::Picture> images = madeAll(assets::programIconImages());
  return images;
}

std::span<const forms::Picture> helpIcon() {
  static const std::vector<forms::Picture> images = madeAll(assets::helpIconImages());
  return images;
}

}  // namespace zandrio::pictures
