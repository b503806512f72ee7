#pragma once
// A picture is a shared, immutable bitmap (32-bit ARGB, row by row).
// An empty Picture is "no picture".

#include <cstdint>
#include <memory>
#include <vector>

namespace forms {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // width * height pixels, 0xAARRGGBB
};

class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}

  static Picture fromPixels(int width, int height, const std::uint32_t* argb) {
    auto b = std::make_shared<Bitmap>();
    b->width = width;
    b->height = height;
    b->argb.assign(argb, argb + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return Picture(std::move(b));
  }

  bool empty() const { return bitmap_ == nullptr; }
  explicit operator bool() const { return !empty(); }
  const Bitmap* bitmap() const { return bitmap_.get(); }
  int width() const { return bitmap_ ? bitmap_->width : 0; }
  int height() const { return bitmap_ ? bitmap_->height : 0; }

  // Two pictures are the same when they share one bitmap.
  friend bool operator==(const Picture& a, const Picture& b) { return a.bitmap_ == b.bitmap_; }

 private:
  std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace forms
