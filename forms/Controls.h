#pragma once
// The control kinds of the forms runtime. Every control is created by its
// window's load, in its design state, and destroyed by the unload.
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
#include "forms/Picture.h"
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

// ---------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------

struct TextBoxDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  StringView text = {};
  Font font = {};
  Colour foreColor = sys::WindowText;
  Colour backColor = sys::Window;
  Align align = Align::Left;
  bool border = true;
  int maxLength = 0;  // 0: no limit
  char16_t passwordChar = 0;
  bool multiLine = false;
  bool scrollBar = false;  // vertical, for multi-line boxes
  bool locked = false;     // read-only
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;  // -1: in the order of the layout
};

class TextBox : public Styled {
 public:
  TextBox(ControlSet& set, const TextBoxDesign& d);

  const String& text() const { return text_; }
  void setText(StringView t);  // caret to the start, runs onChange when the text changes
  // What the box shows: the text, or the password character once per character.
  String displayText() const;

  int maxLength() const { return maxLength_; }
  char16_t passwordChar() const { return passwordChar_; }
  void setPasswordChar(char16_t c);
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int pos);
  using Styled::setBackColor;
  using Styled::setForeColor;
  Align align() const { return align_; }
  bool border() const { return border_; }
  bool multiLine() const { return multiLine_; }
  bool scrollBar() const { return scrollBar_; }
  bool locked() const { return locked_; }

  // Key press: gets the character code (8 backspace, 13 Enter); may replace it, 0 drops it.
  std::function<void(std::int16_t& keyAscii)> onKeyPress;
  std::function<void()> onChange, onClick, onDblClick, onMouseMove;

  // A person types: each character is one key press; the box takes the focus first.
  bool userType(StringView keys);
  bool userKey(std::int16_t keyAscii);
  bool userPaste(StringView text);  // no key presses; the maximum length holds
  bool userDelete();                // the Delete key
  bool userSetCaret(int pos, int length = 0);
  bool userClick();
  bool userDblClick();     // the click, then the double click (see Label)
  bool userSecondClick();  // the double click alone (see Label)
  bool userMouseMove();

 private:
  void applyKey(std::int16_t key);
  void insertText(StringView t);
  void setTextKeepCaret(String t, int caret);
  void select(int start, int length);

  String text_;
  Align align_;
  bool border_;
  int maxLength_;
  char16_t passwordChar_;
  bool multiLine_, scrollBar_, locked_;
  int selStart_ = 0;
  int selLength_ = 0;
};

// ---------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------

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
  Frame(ControlSet& set, const FrameDesign& d);

  bool border() const { return border_; }

 private:
  bool border_;
};

// ---------------------------------------------------------------------------

struct ListBoxDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  Font font = {};
  Colour foreColor = sys::WindowText;
  Colour backColor = sys::Window;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

// What a list box and a file list share: their items, and the one selected (or none).
class ListCore : public Styled {
 public:
  int listCount() const { return static_cast<int>(items_.size()); }
  const String& list(int index) const;  // 0-based; empty text out of range
  const std::vector<String>& items() const { return items_; }
  int listIndex() const { return listIndex_; }
  void setListIndex(int index);  // a new selection runs onClick

  std::function<void()> onClick;

  bool userSelect(int index);

 protected:
  template <class Design>
  ListCore(ControlSet& set, Kind kind, const Design& d) : Styled(set, kind, d, d.tabIndex, d.foreColor) {}
  void addItem(StringView item);
  void clear();
  void setItems(std::vector<String> items);  // a new listing, nothing selected

 private:
  std::vector<String> items_;
  int listIndex_ = -1;
};

class ListBox : public ListCore {
 public:
  ListBox(ControlSet& set, const ListBoxDesign& d);

  using ListCore::addItem;
  using ListCore::clear;
};

// ---------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------

struct DirListBoxDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  Font font = {};
  Colour foreColor = sys::WindowText;
  Colour backColor = sys::Window;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

// A folder list: the folders from the root down to the current one, then the
// current folder's own subfolders. Its path has no final "/" but the root's.
// Both lists leave hidden entries out (names beginning with ".") and sort
// names as classic lists do: without regard to case or accents, "ñ" as its
// own letter after "n"; names equal so are ordered by accent, then case.
class DirListBox : public Styled {
 public:
  struct Entry {
    String path;
    String label;
    int depth;  // 0 for the root
    bool open;  // the root, an ancestor or the current folder
  };

  DirListBox(ControlSet& set, const DirListBoxDesign& d);

  const String& path() const { return path_; }
  // Goes to an existing folder and runs onChange when the path changes.
  // Returns false (and stays) when the folder does not exist.
  bool setPath(StringView folder);
  const std::vector<Entry>& entries() const { return entries_; }

  std::function<void()> onChange;

  bool userSelect(int entryIndex);  // opens that folder

 private:
  void refresh();
  String path_;
  std::vector<Entry> entries_;
};

struct FileListBoxDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  Font font = {};
  Colour foreColor = sys::WindowText;
  Colour backColor = sys::Window;
  StringView pattern = u"*.*";
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

// A file list: the names in its folder matching its pattern (letters
// compared without case), sorted as the folder list sorts its folders.
// Each change of the selection runs onClick.
class FileListBox : public ListCore {
 public:
  FileListBox(ControlSet& set, const FileListBoxDesign& d);

  const String& path() const { return path_; }
  void setPath(StringView folder);  // lists the folder anew, nothing selected
  void refresh();
  const String& pattern() const { return pattern_; }
  const String& fileName() const { return list(listIndex()); }  // the selected name, or empty

  static bool matches(StringView name, StringView pattern);

 private:
  String path_;
  String pattern_;
};

// ---------------------------------------------------------------------------

struct TimerDesign {
  const char16_t* name = u"";
  int interval = 0;  // milliseconds; 0 never ticks
  bool enabled = true;
};

// Ticks on the runtime's scheduler, also while its window is disabled.
// Switching it on counts its period anew; a late tick queues no extra ones;
// unloading its window stops it.
class Timer : public Control {
 public:
  Timer(ControlSet& set, const TimerDesign& d);
  ~Timer() override;

  int interval() const { return interval_; }
  void setInterval(int ms);
  void setEnabled(bool e) override;

  std::function<void()> onTimer;

 private:
  friend class Runtime;
  int interval_;
  std::int64_t due_ = 0;
  std::uint64_t seq_ = 0;
  bool armed_ = false;
  bool running_ = false;
};

// ---------------------------------------------------------------------------

enum class Shortcut : std::uint8_t { None, F1, F2, F3, F4 };

class MenuItem;

struct MenuDesign {
  const char16_t* name = u"";
  MenuItem* parent = nullptr;  // nullptr: a menu of the window's menu bar
  StringView caption = {};     // "-" is a separator line
  Shortcut shortcut = Shortcut::None;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

class MenuItem : public Control {
 public:
  MenuItem(ControlSet& set, const MenuDesign& d);

  MenuItem* menuParent() const { return menuParent_; }
  const String& caption() const { return caption_; }
  bool separator() const { return caption_ == u"-"; }
  bool checked() const { return checked_; }
  void setChecked(bool c);
  Shortcut shortcut() const { return shortcut_; }

  std::function<void()> onClick;

  bool userClick();  // by the mouse or its shortcut key

 private:
  MenuItem* menuParent_;
  String caption_;
  Shortcut shortcut_;
  bool checked_;
};

// ---------------------------------------------------------------------------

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
