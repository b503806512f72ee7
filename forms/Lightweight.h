#pragma once
// The kinds the window's surface draws itself, below every windowed control:
// labels, images, shapes and lines. Labels and images take the pointer.

#include <cstdint>
#include <functional>

#include "forms/Control.h"
#include "forms/Picture.h"

namespace forms {

struct LabelDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  StringView caption = {};
  Font font = {};
  Colour foreColor = sys::ButtonText;
  Colour backColor = sys::ButtonFace;
  bool transparent = false;
  Align align = Align::Left;
  bool visible = true;
  bool enabled = true;
};

class Label : public Captioned {
 public:
  Label(ControlSet& set, const LabelDesign& d);

  using Captioned::setCaption;
  using Styled::setBackColor;
  using Styled::setForeColor;
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  Align align() const { return align_; }

  std::function<void()> onClick, onDblClick, onMouseMove;

  bool userClick();
  // A double click: the click of its first press, then the double click.
  bool userDblClick();
  // The second press of a double click whose first press has given its click already: the
  // double click alone. The front end, which sees the presses one at a time, uses this.
  bool userSecondClick();
  bool userMouseMove();

 private:
  bool transparent_;
  Align align_;
};

struct ImageDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  Picture picture = {};
  bool stretch = true;
  bool visible = true;
  bool enabled = true;
};

class Image : public Control {
 public:
  Image(ControlSet& set, const ImageDesign& d);

  const Picture& picture() const { return picture_; }
  void setPicture(Picture p);
  bool stretch() const { return stretch_; }

  std::function<void()> onClick, onMouseMove;

  bool userClick();
  bool userMouseMove();

 private:
  Picture picture_;
  bool stretch_;
};

enum class ShapeKind : std::uint8_t { Rectangle, Circle };

struct ShapeDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  ShapeKind shape = ShapeKind::Rectangle;
  Colour borderColor = colours::Black;
  int borderWidth = 1;  // pixels
  bool border = true;   // false: no outline at all
  bool filled = false;
  Colour fillColor = colours::Black;
  bool visible = true;
};

// Shapes take no pointer input: the pointer over one counts as over its container.
class Shape : public Control {
 public:
  Shape(ControlSet& set, const ShapeDesign& d);

  ShapeKind shape() const { return shape_; }
  Colour borderColor() const { return borderColor_; }
  void setBorderColor(Colour c);
  int borderWidth() const { return borderWidth_; }
  bool border() const { return border_; }
  bool filled() const { return filled_; }
  Colour fillColor() const { return fillColor_; }
  void setFillColor(Colour c);

 private:
  ShapeKind shape_;
  Colour borderColor_;
  int borderWidth_;
  bool border_;
  bool filled_;
  Colour fillColor_;
};

struct LineDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour color = colours::Black;
  int width = 1;  // pixels
  bool visible = true;
};

class Line : public Control {
 public:
  Line(ControlSet& set, const LineDesign& d);

  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setX1(int v);
  void setY1(int v);
  void setX2(int v);
  void setY2(int v);
  Colour borderColor() const { return color_; }
  void setBorderColor(Colour c);
  int borderWidth() const { return width_; }

 private:
  void placeFromEnds();
  int x1_, y1_, x2_, y2_;
  Colour color_;
  int width_;
};

}  // namespace forms
