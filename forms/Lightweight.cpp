/*
 * Implements labels, images, shapes and lines as thin layers over Control. Setters pass the field,
 * the new value and a change bit to assign, while pointer input goes through userEvent to the
 * matching handler. A line also keeps its bounding place in step with its two ends.
 */
#include "forms/Lightweight.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace forms {

Label::Label(ControlSet& set, const LabelDesign& d)
    : Captioned(set, Kind::Label, d, -1, d.foreColor), transparent_(d.transparent), align_(d.align) {}

void Label::setTransparent(bool t) { assign(transparent_, t, change::Style); }

bool Label::userClick() {
  return userEvent([this] { call(onClick); });
}
bool Label::userDblClick() {
  // Both steps are handed over as callables, so the double click reuses the same paths as single
  // presses.
  return userDoubleClick([this] { return userClick(); }, [this] { return userSecondClick(); });
}
bool Label::userSecondClick() {
  return userEvent([this] { call(onDblClick); });
}
bool Label::userMouseMove() {
  return userEvent([this] { call(onMouseMove); });
}

Image::Image(ControlSet& set, const ImageDesign& d)
    : Control(set, Kind::Image, d.name, d.parent, d.at, d.visible, d.enabled, -1),
      picture_(d.picture),
      stretch_(d.stretch) {}

void Image::setPicture(Picture p) { assign(picture_, std::move(p), change::Picture); }

bool Image::userClick() {
  return userEvent([this] { call(onClick); });
}
bool Image::userMouseMove() {
  return userEvent([this] { call(onMouseMove); });
}

// The design has no enabled field, so true is passed; the -1 is the tab index.
Shape::Shape(ControlSet& set, const ShapeDesign& d)
    : Control(set, Kind::Shape, d.name, d.parent, d.at, d.visible, true, -1),
      shape_(d.shape),
      borderColor_(d.borderColor),
      borderWidth_(d.borderWidth),
      border_(d.border),
      filled_(d.filled),
      fillColor_(d.fillColor) {}

void Shape::setBorderColor(Colour c) { assign(borderColor_, c, change::Colour); }

void Shape::setFillColor(Colour c) { assign(fillColor_, c, change::Colour); }

namespace {
// Accepts the ends in either order: (300, 100) to (100, 400) gives left 100, top 100, width 200,
// height 300. The slant is lost here, which is why Line stores its ends too.
Place boundsOf(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}
}  // namespace

// The base is built before the members, so the bounds come from d and not from x1_ and the others.
Line::Line(ControlSet& set, const LineDesign& d)
    : Control(set, Kind::Line, d.name, d.parent, boundsOf(d.x1, d.y1, d.x2, d.y2), d.visible, true, -1),
      x1_(d.x1),
      y1_(d.y1),
      x2_(d.x2),
      y2_(d.y2),
      color_(d.color),
      width_(d.width) {}

void Line::placeFromEnds() { move(boundsOf(x1_, y1_, x2_, y2_)); }

void Line::setX1(int v) {
  // The new end must be stored first, since placeFromEnds reads all four members.
  if (assign(x1_, v, change::Geometry)) placeFromEnds();
}
void Line::setY1(int v) {
  if (assign(y1_, v, change::Geometry)) placeFromEnds();
}
void Line::setX2(int v) {
  if (assign(x2_, v, change::Geometry)) placeFromEnds();
}
void Line::setY2(int v) {
  if (assign(y2_, v, change::Geometry)) placeFromEnds();
}

void Line::setBorderColor(Colour c) { assign(color_, c, change::Colour); }

}  // namespace forms
