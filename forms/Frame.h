#pragma once

#include "forms/Control.h"

namespace forms {

struct FrameDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  StringView caption = {};
  Font font = {};
  Colour backColor = sys::ButtonFace;
  bool border = true;
  bool visible = true;
  bool enabled = true;
};

// A container: the places of its controls count from its corner, and a
// hidden or disabled frame hides or disables what it holds. Its caption is
// in the colour of button text.
class Frame : public Captioned {
 public:
  Frame(ControlSet& set, const FrameDesign& d)
      : Captioned(set, Kind::Frame, d, -1, sys::ButtonText), border_(d.border) {}

  bool border() const { return border_; }

 private:
  bool border_;
};

}  // namespace forms
