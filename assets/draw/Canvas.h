#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assets::draw {

struct Rgb {
  std::uint8_t r, g, b;
};

struct Point {
  double x, y;
};

// 0xAARRGGBB, not premultiplied, row by row from the top.
struct Image {
  int width;
  int height;
  std::vector<std::uint32_t> argb;
};

// A part of the plane in pixel units, y downwards: pixel (i, j) covers [i, i + 1) x [j, j + 1).
using Region = std::function<bool(Point)>;

Region rect(double left, double top, double right, double bottom);
Region roundedRect(double left, double top, double right, double bottom, double radius);
Region disc(Point centre, double radius);
// A straight line with round ends.
Region stroke(Point from, Point to, double width);
// A circular band with square ends, from one angle to the other the way the hands of a clock turn;
// 0 degrees points right, 90 down.
Region arc(Point centre, double radius, double width, double fromDegrees, double toDegrees);
Region triangle(Point a, Point b, Point c);
Region anyOf(std::vector<Region> parts);

// Starts transparent; each paint covers what lies below in proportion to the region's share of each
// pixel. Shapes that touch and share a colour belong in one region, or their seams would show.
class Canvas {
 public:
  Canvas(int width, int height);

  void paint(const Region& region, Rgb colour);
  Image image() const;

 private:
  struct Premultiplied {
    double r, g, b, a;
  };

  int width_;
  int height_;
  std::vector<Premultiplied> pixels_;
};

}  // namespace assets::draw
