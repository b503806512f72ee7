/*
 * Rasterises shapes given as yes-or-no tests on points. Each shape function returns a Region that
 * captures its geometry by value, and Canvas::paint asks it about a grid of samples in each pixel,
 * then blends the colour by the share of hits. Pixels stay premultiplied doubles between paints,
 * so rounding happens once, in image(). Later paints cover earlier ones, so their order matters.
 */
#include "assets/draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace assets::draw {

namespace {

// Samples per pixel along each axis: 64 levels of coverage, more than 8-bit blending can tell apart
// at these sizes.
constexpr int kSamples = 8;

// Projects p onto the line and clamps t to the segment, which gives strokes their round ends. A
// segment of length zero uses t = 0 and so becomes a disc.
double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Undoes the premultiplication, so alpha must not be zero; the clamp absorbs small floating-point
// excess.
std::uint32_t channel(double premultiplied, double alpha) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(premultiplied / alpha, 0.0, 1.0) * 255));
}

}  // namespace

Region rect(double left, double top, double right, double bottom) {
  return [=](Point p) { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; };
}

Region roundedRect(double left, double top, double right, double bottom, double radius) {
  return [=](Point p) {
    // (cx, cy) is the nearest point of the rectangle shrunk by the radius. The radius may be at
    // most half of either side, or the clamp's bounds would cross.
    const double cx = std::clamp(p.x, left + radius, right - radius);
    const double cy = std::clamp(p.y, top + radius, bottom - radius);
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom &&
           std::hypot(p.x - cx, p.y - cy) <= radius;
  };
}

Region disc(Point centre, double radius) {
  return [=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; };
}

Region stroke(Point from, Point to, double width) {
  return [=](Point p) { return distanceToSegment(p, from, to) <= width / 2; };
}

Region arc(Point centre, double radius, double width, double fromDegrees, double toDegrees) {
  return [=](Point p) {
    const double distance = std::hypot(p.x - centre.x, p.y - centre.y);
    if (std::abs(distance - radius) > width / 2) return false;
    const double degrees = std::atan2(p.y - centre.y, p.x - centre.x) * 180 / std::numbers::pi;
    // Adding 720 keeps the dividend positive. For an arc from -45 to 235, the sweep is 280:
    // straight down, 90, gives 135 and is inside, while straight up, -90, gives 315 and is
    // outside.
    return std::fmod(degrees - fromDegrees + 720, 360) <= toDegrees - fromDegrees;
  };
}

Region triangle(Point a, Point b, Point c) {
  return [=](Point p) {
    const double d1 = cross(a, b, p);
    const double d2 = cross(b, c, p);
    const double d3 = cross(c, a, p);
    // Accepting either sign lets the corners come in clockwise or anticlockwise order.
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
  };
}

Region anyOf(std::vector<Region> parts) {
  return [parts = std::move(parts)](Point p) {
    return std::any_of(parts.begin(), parts.end(), [p](const Region& part) { return part(p); });
  };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

void Canvas::paint(const Region& region, Rgb colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          hits += region({x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples}) ? 1 : 0;
        }
      }
      // With 32 of 64 samples hit, coverage is 0.5. Two halves of a pixel painted separately reach
      // only 0.5 + 0.5 * 0.5 = 0.75 alpha, whereas one joined region reaches 1.
      const double coverage = static_cast<double>(hits) / (kSamples * kSamples);
      Premultiplied& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
      pixel.r = coverage * colour.r / 255 + (1 - coverage) * pixel.r;
      pixel.g = coverage * colour.g / 255 + (1 - coverage) * pixel.g;
      pixel.b = coverage * colour.b / 255 + (1 - coverage) * pixel.b;
      pixel.a = coverage + (1 - coverage) * pixel.a;
    }
  }
}

Image Canvas::image() const {
  Image image{width_, height_, {}};
  image.argb.reserve(pixels_.size());
  for (const Premultiplied& pixel : pixels_) {
    const auto alpha = static_cast<std::uint32_t>(std::lround(pixel.a * 255));
    // Skipping pixels whose alpha rounds to zero also keeps channel() from dividing by zero.
    if (alpha == 0) {
      image.argb.push_back(0);
      continue;
    }
    image.argb.push_back(alpha << 24 | channel(pixel.r, pixel.a) << 16 | channel(pixel.g, pixel.a) << 8 |
                         channel(pixel.b, pixel.a));
  }
  return image;
}

}  // namespace assets::draw
