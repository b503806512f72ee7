#pragma once
// A picture is a shared, immutable bitmap (32-bit ARGB, row by row).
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
  explicit Picture(std::shared_ptr<const Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}

  static Picture fromPixels(int width, int height, const std::uint32_t* argb) {
    auto b = std::make_shared<Bitmap>();
    b->width = width;
    b->height = height;
    b->argb.assign(argb, argb + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    b->opaque = true;
    for (std::uint32_t p : b->argb) b->opaque = b->opaque && (p >> 24) == 0xFF;
    return Picture(std::move(b));
  }

  bool empty() const { return bitmap_ == nullptr; }
  explicit operator bool() const { return !empty(); }
  const Bitmap* bitmap() const { return bitmap_.get(); }
  // The bitmap itself, to be held by whatever draws it.
  const std::shared_ptr<const Bitmap>& shared() const { return bitmap_; }
  int width() const { return bitmap_ ? bitmap_->width : 0; }
  int height() const { return bitmap_ ? bitmap_->height : 0; }

  // Two pictures are the same when they share one bitmap.
  friend bool operator==(const Picture& a, const Picture& b) { return a.bitmap_ == b.bitmap_; }

 private:
  std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace forms
