#pragma once
// What a reader keeps of a picture. One of up to kHeldWholePixels is held
// whole. A larger one, a camera's photo, is held in two parts: its top-left
// corner at full size, as much as the desktop can show unscaled, and the
// whole at an eighth of its size each way, which a stretched drawing scales.
// A window draws its picture unscaled from the top-left corner and an image
// control stretches it to a few hundred pixels, so neither tells the parts
// from the whole picture, which may take most of a gigabyte.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "forms/Picture.h"
#include "forms/Runtime.h"

namespace forms::qt {

// Larger pictures are refused before any pixel is decoded: what no camera
// makes, and what a few bytes of a hostile file can declare.
constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 200LL * 1024 * 1024;
constexpr long long kHeldWholePixels = 32LL * 1024 * 1024;
// A picture this large takes a while to decode: long enough to show it.
constexpr long long kBusyPixels = 4LL * 1024 * 1024;
// The reduced part: an eighth each way, as libjpeg decodes from the DC coefficients alone.
constexpr int kReduction = 8;

struct ReadOptions {
  long long heldWhole = kHeldWholePixels;
  // The most any window can show unscaled: the bounding size of all screens.
  int desktopWidth = 3840;
  int desktopHeight = 2160;
  // Run once the declared size says the decode will take a while, before it starts.
  std::function<void()> beforeLongRead;
  long long busyFrom = kBusyPixels;
  PictureRead read = PictureRead::AsRemembered;
};

inline bool tooLarge(long long width, long long height) {
  return width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels;
}

// The sizes of what is kept of a picture of width x height.
struct Parts {
  bool whole;
  int cornerWidth, cornerHeight;
  int reducedWidth, reducedHeight;

  Parts(int width, int height, const ReadOptions& options)
      : whole(static_cast<long long>(width) * height <= options.heldWhole),
        cornerWidth(whole ? width : std::min(width, std::max(1, options.desktopWidth))),
        cornerHeight(whole ? height : std::min(height, std::max(1, options.desktopHeight))),
        reducedWidth(whole ? width : (width + kReduction - 1) / kReduction),
        reducedHeight(whole ? height : (height + kReduction - 1) / kReduction) {}
};

// Announces a long read, when the picture's size makes it one.
inline void announce(const ReadOptions& options, long long pixels) {
  if (pixels >= options.busyFrom && options.beforeLongRead) options.beforeLongRead();
}

// A bitmap of width x height whose pixels the caller writes, every one.
inline std::shared_ptr<Bitmap> newBitmap(int width, int height) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = width;
  bitmap->height = height;
  bitmap->opaque = true;
  bitmap->argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  return bitmap;
}

}  // namespace forms::qt
