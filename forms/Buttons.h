#pragma once
// The kinds a person presses: command buttons, the board's letter "OK",
// option buttons and check boxes.

#include <functional>

#include "forms/Control.h"
#include "forms/Picture.h"

namespace forms {

struct CommandButtonDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  StringView caption = {};
  Font font = {};
  Colour foreColor = sys::ButtonText;
  Colour backColor = sys::ButtonFace;
  bool graphical = false;  // graphical style: shows its back colour and picture
  Picture picture = {};
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

class CommandButton : public Captioned {
 public:
  CommandButton(ControlSet& set, const CommandButtonDesign& d);

  using Captioned::setCaption;
  using Styled::setBackColor;
  bool graphical() const { return graphical_; }
  const Picture& picture() const { return picture_; }
  void setPicture(Picture p);

  std::function<void()> onClick, onMouseMove;

  bool userClick();
  bool userMouseMove();

 private:
  bool graphical_;
  Picture picture_;
};

// The board's letter "OK": a button of the other kind, driven through its
// Enabled and BackColor properties, with Click and MouseMove events.
struct FormsButtonDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  StringView caption = {};
  Font font = {};
  Colour foreColor = sys::ButtonText;
  Colour backColor = sys::ButtonFace;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

class FormsButton : public Captioned {
 public:
  FormsButton(ControlSet& set, const FormsButtonDesign& d);

  using Styled::setBackColor;

  std::function<void()> onClick, onMouseMove;

  bool userClick();
  bool userMouseMove();
};

struct OptionButtonDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  StringView caption = {};
  Font font = {};
  Colour foreColor = sys::ButtonText;
  Colour backColor = sys::ButtonFace;
  bool graphical = false;  // drawn as a push button that stays down while selected
  bool value = false;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

// Option buttons with the same container (window or frame) form one group.
class OptionButton : public Captioned {
 public:
  OptionButton(ControlSet& set, const OptionButtonDesign& d);

  bool value() const { return value_; }
  // Selecting clears the others of its group; a new value runs onClick.
  void setValue(bool v);
  using Styled::setBackColor;
  bool graphical() const { return graphical_; }

  std::function<void()> onClick;

  bool userClick();  // selects, and runs onClick also when already selected
  // An arrow key: the next (or previous) option button of the group in tab
  // order that takes input, round from the last to the first, takes the
  // focus and is selected as by a click.
  bool userArrowKey(bool next);

 private:
  bool graphical_;
  bool value_;
  ControlSet* set_;
};

struct CheckBoxDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  StringView caption = {};
  Font font = {};
  Colour foreColor = sys::ButtonText;
  Colour backColor = sys::ButtonFace;
  int value = 0;  // 0 clear, 1 ticked
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

class CheckBox : public Captioned {
 public:
  CheckBox(ControlSet& set, const CheckBoxDesign& d);

  int value() const { return value_; }
  void setValue(int v);  // a new value runs onClick, also when set from code

  std::function<void()> onClick;

  bool userClick();  // toggles

 private:
  int value_;
};

}  // namespace forms
