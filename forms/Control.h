#pragma once
// The base of every control kind, and what kinds share. Every control is
// created by its window's load, in its design state, and destroyed by the
// unload.
//
// Two kinds of entry exist and must not be mixed up:
//  - properties and handler callables, used by a window's own code; a
//    window runs its handlers directly as procedures when its design says so;
//  - user*() entries, which stand for what a person does with the mouse and
//    the keyboard. They go through the runtime's rules (a disabled or hidden
//    control, or a disabled window, gets nothing; a key press may be replaced
//    or dropped by its handler; the maximum length holds). The front end and
//    the tests use only these, so what the tests prove is what a person gets.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "forms/Colour.h"
#include "forms/Design.h"
#include "forms/Text.h"

namespace forms {

class Form;
class Frame;
class Runtime;
class ControlSet;

enum class Kind : std::uint8_t {
  Label,
  TextBox,
  CommandButton,
  FormsButton,
  OptionButton,
  CheckBox,
  Frame,
  ListBox,
  Image,
  Shape,
  Line,
  DirListBox,
  FileListBox,
  Timer,
  Menu,
};

// What changed since the front end last looked (bits of Control::changes()).
namespace change {
constexpr std::uint32_t Visible = 1u << 0;
constexpr std::uint32_t Enabled = 1u << 1;
constexpr std::uint32_t Geometry = 1u << 2;
constexpr std::uint32_t Text = 1u << 3;  // caption or text
constexpr std::uint32_t Colour = 1u << 4;
constexpr std::uint32_t Value = 1u << 5;  // check box, option button, menu check mark
constexpr std::uint32_t Picture = 1u << 6;
constexpr std::uint32_t Items = 1u << 7;  // list contents or selection
constexpr std::uint32_t Caret = 1u << 8;
constexpr std::uint32_t Style = 1u << 9;  // transparency, password character
}  // namespace change

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Kind kind() const { return kind_; }
  const char16_t* name() const { return name_; }
  Form& form() const { return *form_; }
  Frame* parent() const { return parent_; }

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool e);

  int left() const { return place_.left; }
  int top() const { return place_.top; }
  int width() const { return place_.width; }
  int height() const { return place_.height; }
  const Place& place() const { return place_; }
  void setLeft(int v);
  void setTop(int v);
  void move(const Place& p);

  // Keyboard focus, for controls that can take it.
  bool canTakeFocus() const;
  void setFocus();  // does nothing when the control cannot take the focus now
  bool hasFocus() const;
  int tabIndex() const { return tabIndex_; }

  // Whether a person's input reaches this control now: the control, every
  // frame around it and its window are shown and enabled.
  bool acceptsInput() const;

  // Change tracking for the front end.
  std::uint32_t changes() const { return changes_; }
  void clearChanges() { changes_ = 0; }

  // The front end's own handle for this control (its widget).
  void* view = nullptr;

 protected:
  Control(ControlSet& set, Kind kind, const char16_t* name, Frame* parent, Place place, bool visible,
          bool enabled, int tabIndex);
  void changed(std::uint32_t bits);
  // Sets a property and marks what shows it as changed; false when it held that value already.
  template <class T, class V>
  bool assign(T& property, V&& value, std::uint32_t bits) {
    if (property == value) return false;
    property = std::forward<V>(value);
    changed(bits);
    return true;
  }
  Runtime& runtime() const;
  // False once the window has been unloaded (and maybe loaded again) under this control.
  bool current() const;
  // Runs f as one event through the runtime when input is accepted.
  bool userEvent(const std::function<void()>& handler);
  // A double click as the screen gives it: the click, then the second press, in one event, so that
  // a click that closes the window leaves this control alive for the second press, which it refuses.
  bool userDoubleClick(const std::function<bool()>& click, const std::function<bool()>& second);
  // Runs a handler if one is set; handlers are optional.
  static void call(const std::function<void()>& handler) {
    if (handler) handler();
  }

 private:
  Kind kind_;
  const char16_t* name_;
  Form* form_;
  ControlSet* set_;
  Frame* parent_;
  Place place_;
  bool visible_;
  bool enabled_;
  int tabIndex_;
  std::uint32_t changes_ = 0;
};

// What the kinds that show text share: its font, its colour and the colour
// under it. A kind whose colours a window may set says so with `using`.
class Styled : public Control {
 public:
  const Font& font() const { return font_; }
  Colour foreColor() const { return fore_; }
  Colour backColor() const { return back_; }

 protected:
  template <class Design>
  Styled(ControlSet& set, Kind kind, const Design& d, int tabIndex, Colour fore)
      : Control(set, kind, d.name, d.parent, d.at, d.visible, d.enabled, tabIndex),
        font_(d.font),
        fore_(fore),
        back_(d.backColor) {}
  void setForeColor(Colour c) { assign(fore_, c, change::Colour); }
  void setBackColor(Colour c) { assign(back_, c, change::Colour); }

 private:
  Font font_;
  Colour fore_, back_;
};

// The kinds whose text is a caption: labels, buttons, option and check boxes, frames.
class Captioned : public Styled {
 public:
  const String& caption() const { return caption_; }

 protected:
  template <class Design>
  Captioned(ControlSet& set, Kind kind, const Design& d, int tabIndex, Colour fore)
      : Styled(set, kind, d, tabIndex, fore), caption_(d.caption) {}
  void setCaption(StringView c) { assign(caption_, c, change::Text); }

 private:
  String caption_;
};

// An array of like controls, indexed from 1 as the layout numbers them.
template <class T>
class ControlArray {
 public:
  template <class DesignFn>
  ControlArray(ControlSet& set, int count, DesignFn designOf) {
    items_.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) items_.push_back(std::make_unique<T>(set, designOf(i)));
  }
  T& operator()(int index) { return *items_.at(static_cast<std::size_t>(index - 1)); }
  const T& operator()(int index) const { return *items_.at(static_cast<std::size_t>(index - 1)); }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace forms
