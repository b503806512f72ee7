/*
 * Draws the program's small pictures in code and returns each as an Image. Most are painted on a
 * Canvas from back to front, with touching parts of one colour joined by anyOf so that no seam
 * shows. The program icon scales from a common grid and switches to a simpler figure at small
 * sizes. The splash frames skip the canvas and write their pixels directly.
 */
#include "assets/draw/Drawings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>
#include <vector>

namespace assets::draw {

namespace {

constexpr Rgb kBoardBlue{27, 84, 227};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRope{240, 200, 130};
constexpr Rgb kFigure{255, 214, 64};
constexpr Rgb kInk{40, 40, 40};

// The icon is laid out on a 48-unit grid. Upright bars have their edges on whole pixels at every size,
// so they stay sharp at 16 pixels; slanted strokes are left to the anti-aliasing.
class IconGrid {
 public:
  explicit IconGrid(int size) : unit_(size / 48.0) {}

  // Rounds a position to a whole pixel: at size 16 a unit is a third of a pixel, so edge(33) is 11
  // and edge(32) is 11 too.
  double edge(double units) const { return std::round(units * unit_); }
  // At least one pixel, so a thin part never vanishes: 2 units at size 16 come to 0.67 and give 1.
  double thickness(double units) const { return std::max(1.0, std::round(units * unit_)); }
  double at(double units) const { return units * unit_; }
  Point at(Point units) const { return {at(units.x), at(units.y)}; }

  // Edges are rounded separately, so two can land on the same pixel; the maximum then keeps the
  // bar one pixel wide or high.
  Region bar(double left, double top, double right, double bottom) const {
    const double l = edge(left), t = edge(top);
    return rect(l, t, std::max(l + 1, edge(right)), std::max(t + 1, edge(bottom)));
  }
  Region line(Point from, Point to, double width) const {
    return stroke(at(from), at(to), std::max(1.0, at(width)));
  }

 private:
  double unit_;
};

}  // namespace

Image drawProgramIcon(int size) {
  const IconGrid grid(size);
  Canvas canvas(size, size);
  canvas.paint(roundedRect(grid.edge(1), grid.edge(1), grid.edge(47), grid.edge(47), grid.at(8)), kBoardBlue);

  canvas.paint(anyOf({
                   grid.bar(8, 39, 30, 42),             // base
                   grid.bar(12, 7, 15, 40),             // post
                   grid.bar(12, 7, 37, 10),             // beam
                   grid.line({15, 18}, {23, 10}, 2.5),  // brace
               }),
               kWhite);

  // The rope and the figure share one upright axis, set by the rope's whole-pixel edges.
  const double ropeLeft = grid.edge(33);
  const double ropeWidth = grid.thickness(2);
  // Half the rounded width keeps the figure centred under the rope: at size 16 the rope covers 11
  // to 12 and the axis is 11.5, at size 48 it covers 33 to 35 and the axis is 34.
  const double axis = ropeLeft + ropeWidth / 2;
  const double neck = grid.edge(15);
  canvas.paint(rect(ropeLeft, grid.edge(10), ropeLeft + ropeWidth, neck), kRope);

  const double hips = grid.edge(32);
  if (size < 24) {
    // Too small for slanted limbs: arms straight out, legs in one-pixel steps.
    const double x = ropeLeft;
    // The rope is one pixel wide at these sizes, so the body continues it in the same column. At
    // size 16 the hips are at 11 and the feet end at 13, where the base begins.
    canvas.paint(anyOf({
                     disc({x + 0.5, neck + 1.5}, 1.6),
                     rect(x, neck + 3, x + 1, hips),
                     rect(x - 2, neck + 4, x + 3, neck + 5),
                     rect(x - 1, hips, x, hips + 1),
                     rect(x - 2, hips + 1, x - 1, hips + 2),
                     rect(x + 1, hips, x + 2, hips + 1),
                     rect(x + 2, hips + 1, x + 3, hips + 2),
                 }),
                 kFigure);
    return canvas.image();
  }

  const double headRadius = grid.at(4.5);
  // The head hangs directly below the rope's end, so the body starts one head diameter under the
  // neck.
  const double shoulders = neck + 2 * headRadius;
  // The feet reach 39 units, the top of the base. This value is not rounded, unlike the base's
  // edge, since the slanted legs are anti-aliased anyway.
  const double feet = grid.at(39);
  const double limb = std::max(1.0, grid.at(2.2));
  const double spread = grid.at(5);
  canvas.paint(anyOf({
                   disc({axis, neck + headRadius}, headRadius),
                   rect(ropeLeft, shoulders, ropeLeft + ropeWidth, hips),
                   stroke({axis, shoulders + grid.at(1.5)}, {axis - spread, hips - grid.at(1)}, limb),
                   stroke({axis, shoulders + grid.at(1.5)}, {axis + spread, hips - grid.at(1)}, limb),
                   stroke({axis, hips - grid.at(0.5)}, {axis - spread * 0.8, feet}, limb),
                   stroke({axis, hips - grid.at(0.5)}, {axis + spread * 0.8, feet}, limb),
               }),
               kFigure);
  return canvas.image();
}

Image drawRedrawArrow() {
  constexpr int kWidth = 45;
  constexpr int kHeight = 37;
  constexpr Point kCentre{kWidth / 2.0, kHeight / 2.0};
  constexpr double kRadius = 7;
  constexpr double kLine = 1.4;
  // Screen angles, clockwise from the right: the band runs from the upper right round the bottom to the
  // upper left, leaving the top open.
  constexpr double kHeadEnd = -45;
  constexpr double kTailEnd = 235;

  Canvas canvas(kWidth, kHeight);
  canvas.paint(rect(0, 0, kWidth, kHeight), kWhite);

  const double end = kHeadEnd * std::numbers::pi / 180;
  // The middle of the head's base lies on the band's centre line, about (27.4, 13.6) for -45
  // degrees.
  const Point onCircle{kCentre.x + kRadius * std::cos(end), kCentre.y + kRadius * std::sin(end)};
  const Point outward{std::cos(end), std::sin(end)};
  // The head points on along the circle, into the gap.
  const Point ahead{std::sin(end), -std::cos(end)};
  // The base runs 3.5 pixels to each side along the radius, wider than the 1.4 pixel band, and the
  // tip lies 5 pixels along the tangent. At -45 degrees that tangent points up and left, putting
  // the tip near (23.9, 10.0).
  constexpr double kHalfBase = 3.5;
  constexpr double kLength = 5;
  canvas.paint(anyOf({
                   arc(kCentre, kRadius, kLine, kHeadEnd, kTailEnd),
                   triangle({onCircle.x + kHalfBase * outward.x, onCircle.y + kHalfBase * outward.y},
                            {onCircle.x - kHalfBase * outward.x, onCircle.y - kHalfBase * outward.y},
                            {onCircle.x + kLength * ahead.x, onCircle.y + kLength * ahead.y}),
               }),
               kInk);
  return canvas.image();
}

Image drawSplashFrame(int k) {
  constexpr int kWidth = 169;
  constexpr int kBars = 7;
  constexpr int kBarHeight = 25;
  constexpr int kGap = 7;
  // Seven bars and the six gaps between them: 7 * 25 + 6 * 7 = 217.
  constexpr int kHeight = kBars * kBarHeight + (kBars - 1) * kGap;
  constexpr Rgb kShades[kBars] = {{191, 191, 255}, {128, 128, 255}, {64, 64, 255}, {0, 0, 255},
                                  {0, 0, 191},     {0, 0, 128},     {0, 0, 64}};
  const auto argb = [](Rgb c) { return 0xff000000u | c.r << 16 | c.g << 8 | c.b; };

  // Exact colours on whole pixels: no anti-aliasing wanted here.
  Image image{kWidth, kHeight, std::vector<std::uint32_t>(std::size_t{kWidth} * kHeight, argb(kWhite))};
  for (int bar = 0; bar < kBars; ++bar) {
    // Raising k moves the shades up one bar: frame 1 has shade 0 on top, frame 2 has shade 1 on
    // top and shade 0 at the bottom. k must be at least 1, since the remainder of a negative
    // number is negative.
    const std::uint32_t fill = argb(kShades[(k - 1 + bar) % kBars]);
    const int top = bar * (kBarHeight + kGap);
    for (int y = top; y < top + kBarHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The outline is the bar's own outermost pixels, so it takes nothing from the gaps.
        const bool outline = y == top || y == top + kBarHeight - 1 || x == 0 || x == kWidth - 1;
        image.argb[static_cast<std::size_t>(y) * kWidth + x] = outline ? 0xff000000u : fill;
      }
    }
  }
  return image;
}

Image drawLogo() {
  constexpr int kSize = 40;
  Canvas canvas(kSize, kSize);
  canvas.paint(rect(0, 0, kSize, kSize), kBoardBlue);
  canvas.paint(anyOf({
                   rect(8, 7, 32, 11),               // the beam
                   stroke({30, 10}, {11, 30}, 4.6),  // the diagonal
                   rect(8, 29, 32, 33),              // the floor
               }),
               kWhite);
  // Painted after the letter, because the noose overlaps the diagonal and has to lie on top. The
  // rope ends at 17, inside the ring's band, which spans 16.4 to 18.2 at its top, so the two join
  // without a gap.
  canvas.paint(anyOf({
                   rect(12.5, 11, 14.5, 17),             // the rope
                   arc({13.5, 20.5}, 3.2, 1.8, 0, 360),  // the noose
               }),
               kRope);
  return canvas.image();
}

Image drawHelpIcon() {
  constexpr int kSize = 16;
  // The mark pixel by pixel: at this size anti-aliased curves only blur it.
  constexpr const char* kMark[] = {
      "..####..",  //
      ".##..##.",  //
      ".....##.",  //
      "....##..",  //
      "...##...",  //
      "...##...",  //
      "........",  //
      "...##...",  //
      "...##...",  //
  };
  constexpr int kLeft = 4;
  constexpr int kTop = 4;
  Canvas canvas(kSize, kSize);
  canvas.paint(disc({8, 8}, 7.8), kBoardBlue);
  // Collecting the squares into one region needs a single pass over the canvas rather than one per
  // square. Their edges fall on whole pixels, so coverage is exactly 0 or 1 and the mark stays
  // sharp.
  std::vector<Region> pixels;
  for (int row = 0; row < static_cast<int>(std::size(kMark)); ++row) {
    for (int column = 0; kMark[row][column] != 0; ++column) {
      if (kMark[row][column] == '#')
        pixels.push_back(rect(kLeft + column, kTop + row, kLeft + column + 1, kTop + row + 1));
    }
  }
  canvas.paint(anyOf(std::move(pixels)), kWhite);
  return canvas.image();
}

}  // namespace assets::draw
