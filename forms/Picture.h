#pragma once
// A picture is shared and immutable: bitmaps of 32-bit ARGB, row by row.
// An empty Picture is "no picture".

#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace forms {

// Leaves new pixels unset: a decoder writes every one, and a picture refused
// halfway has not touched the memory of the rows it never reached.
template <class T>
struct UnsetAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <class U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

struct Bitmap {
  Bitmap() noexcept { count(1); }
  Bitmap(const Bitmap& other)
      : width(other.width), height(other.height), opaque(other.opaque), argb(other.argb) {
    count(1);
  }
  Bitmap& operator=(const Bitmap&) = default;
  ~Bitmap() { count(-1); }

  int width = 0;
  int height = 0;
  bool opaque = false;                                             // every pixel's alpha is 0xFF
  std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> argb;  // width * height pixels, 0xAARRGGBB

  // How many bitmaps exist in the process: what shows that a picture is let
  // go once nothing shows it.
  static long alive() { return alive_.load(std::memory_order_relaxed); }

 private:
  static void count(long n) noexcept { alive_.fetch_add(n, std::memory_order_relaxed); }
  static inline std::atomic<long> alive_{0};
};

class Picture {
 public:
  Picture() = default;
  // A picture held whole.
  explicit Picture(std::shared_ptr<const Bitmap> bitmap) {
    if (!bitmap) return;
    const int w = bitmap->width, h = bitmap->height;
    held_ = std::make_shared<const Held>(Held{w, h, bitmap, std::move(bitmap)});
  }
  // A picture of width x height held in part: its top-left corner at full
  // size, as far as any window can show it unscaled, and the whole reduced,
  // for drawing it stretched.
  Picture(int width, int height, std::shared_ptr<const Bitmap> corner, std::shared_ptr<const Bitmap> reduced)
      : held_(std::make_shared<const Held>(Held{width, height, std::move(corner), std::move(reduced)})) {}

  static Picture fromPixels(int width, int height, const std::uint32_t* argb) {
    auto b = std::make_shared<Bitmap>();
    b->width = width;
    b->height = height;
    b->argb.assign(argb, argb + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    b->opaque = true;
    for (std::uint32_t p : b->argb) b->opaque = b->opaque && (p >> 24) == 0xFF;
    return Picture(std::move(b));
  }

  bool empty() const { return held_ == nullptr; }
  explicit operator bool() const { return !empty(); }
  // The picture's own size.
  int width() const { return held_ ? held_->width : 0; }
  int height() const { return held_ ? held_->height : 0; }
  bool heldWhole() const { return !held_ || held_->corner == held_->reduced; }

  // Pixels at full size from the top-left corner: the whole picture, or as
  // much of it as anything shows unscaled. What draws the picture unscaled holds it.
  const Bitmap* bitmap() const { return held_ ? held_->corner.get() : nullptr; }
  const std::shared_ptr<const Bitmap>& shared() const { return held_ ? held_->corner : kNone; }
  // The whole picture, at its size or reduced: what a stretched drawing scales.
  const std::shared_ptr<const Bitmap>& reduced() const { return held_ ? held_->reduced : kNone; }

  // Two pictures are the same when they share what they hold.
  friend bool operator==(const Picture& a, const Picture& b) { return a.held_ == b.held_; }

  // What the picture holds, as a reader keeps track of it without keeping it alive.
  struct Held {
    int width;
    int height;
    std::shared_ptr<const Bitmap> corner;
    std::shared_ptr<const Bitmap> reduced;  // the corner itself when held whole
  };
  explicit Picture(std::shared_ptr<const Held> held) : held_(std::move(held)) {}
  const std::shared_ptr<const Held>& held() const { return held_; }

 private:
  static inline const std::shared_ptr<const Bitmap> kNone;
  std::shared_ptr<const Held> held_;
};

}  // namespace forms
