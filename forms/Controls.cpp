/*
 * Gives each control kind its behaviour: text editing, exclusive option buttons, lists, lines,
 * folder and file listings, timers and menus. Constructors copy the design into fields, and the
 * base constructor adds the control to its window's set. Window code calls setters, which store
 * through assign() and in some kinds run a handler. The user*() entries check that input is
 * accepted, then dispatch an event that takes the focus where the kind can have it and ends in the
 * same setters and handlers. A handler run by a setter comes after the new state is stored, so it
 * reads the new values.
 */
#include "forms/Controls.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "forms/Form.h"
#include "forms/Runtime.h"

namespace forms {

// --- Control ----------------------------------------------------------------

Control::Control(ControlSet& set, Kind kind, const char16_t* name, Frame* parent, Place place, bool visible,
                 bool enabled, int tabIndex)
    : kind_(kind),
      name_(name),
      form_(&set.form()),
      set_(&set),
      parent_(parent),
      place_(place),
      visible_(visible),
      enabled_(enabled),
      tabIndex_(tabIndex) {
  set.add(this);
}

Control::~Control() {
  // Giving up the focus comes before leaving the set, so that the window does not go on naming a
  // control that no longer exists.
  if (form_->activeControl() == this) form_->focusControl(nullptr);
  set_->remove(this);
}

Runtime& Control::runtime() const { return form_->runtime(); }

bool Control::current() const { return form_->controlSet() == set_; }

void Control::changed(std::uint32_t bits) {
  // No bits means nothing has changed since clearChanges(), so this is the one moment to tell the
  // set. Later changes only add their bits.
  if (changes_ == 0) set_->noteChanged(this);
  changes_ |= bits;
}

void Control::setVisible(bool v) { assign(visible_, v, change::Visible); }

void Control::setEnabled(bool e) { assign(enabled_, e, change::Enabled); }

void Control::setLeft(int v) { assign(place_.left, v, change::Geometry); }

void Control::setTop(int v) { assign(place_.top, v, change::Geometry); }

void Control::move(const Place& p) { assign(place_, p, change::Geometry); }

bool Control::acceptsInput() const {
  if (!form_->isShown() || !form_->enabled()) return false;
  if (!visible_ || !enabled_) return false;
  // A control keeps its own flags when a frame around it is hidden or disabled, so the whole chain
  // of frames has to be asked, up to the window itself (null).
  for (const Frame* f = parent_; f != nullptr; f = f->parent())
    if (!f->visible() || !f->enabled()) return false;
  return true;
}

bool Control::canTakeFocus() const {
  // Kinds that are not listed can never hold the focus, so setFocus() does nothing for them.
  switch (kind_) {
    case Kind::TextBox:
    case Kind::CommandButton:
    case Kind::FormsButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::ListBox:
    case Kind::DirListBox:
    case Kind::FileListBox:
      return acceptsInput();
    default:
      return false;
  }
}

void Control::setFocus() {
  if (canTakeFocus()) form_->focusControl(this);
}

bool Control::hasFocus() const { return form_->activeControl() == this; }

bool Control::userEvent(const std::function<void()>& handler) {
  if (!acceptsInput()) return false;
  runtime().dispatch(handler);
  return true;
}

namespace {
// Runs a handler if one is set; handlers are optional.
void call(const std::function<void()>& f) {
  if (f) f();
}
}  // namespace

// --- Label ------------------------------------------------------------------

Label::Label(ControlSet& set, const LabelDesign& d)
    : Captioned(set, Kind::Label, d, -1, d.foreColor), transparent_(d.transparent), align_(d.align) {}

void Label::setTransparent(bool t) { assign(transparent_, t, change::Style); }

bool Label::userClick() {
  return userEvent([this] { call(onClick); });
}
bool Label::userDblClick() {
  if (!userClick()) return false;
  userSecondClick();
  return true;
}
bool Label::userSecondClick() {
  return userEvent([this] { call(onDblClick); });
}
bool Label::userMouseMove() {
  return userEvent([this] { call(onMouseMove); });
}

// --- TextBox ----------------------------------------------------------------

TextBox::TextBox(ControlSet& set, const TextBoxDesign& d)
    : Styled(set, Kind::TextBox, d, d.tabIndex, d.foreColor),
      text_(d.text),
      align_(d.align),
      border_(d.border),
      maxLength_(d.maxLength),
      passwordChar_(d.passwordChar),
      multiLine_(d.multiLine),
      scrollBar_(d.scrollBar),
      locked_(d.locked) {}

// The caret goes back to the start even when the text is the same, but onChange runs only for a
// real change. Neither locked_ nor maxLength_ is looked at here: they bind insertText() and the
// editing keys, not the window's own code.
void TextBox::setText(StringView t) {
  const bool changedText = assign(text_, t, change::Text);
  select(0, 0);
  if (changedText) call(onChange);
}

// Stores what it is given without a range check, so callers clamp to the text first.
void TextBox::select(int start, int length) {
  if (selStart_ == start && selLength_ == length) return;
  selStart_ = start;
  selLength_ = length;
  changed(change::Caret);
}

String TextBox::displayText() const {
  if (passwordChar_ == 0) return text_;
  // One mask character for each character of text, so caret positions mean the same in both
  // strings.
  return String(text_.size(), passwordChar_);
}

// Marks the text as well as the style, because displayText() gives another string once the mask
// changes.
void TextBox::setPasswordChar(char16_t c) { assign(passwordChar_, c, change::Style | change::Text); }

void TextBox::setSelStart(int pos) { select(std::clamp(pos, 0, static_cast<int>(text_.size())), 0); }

// The shared end of every user edit. The text is stored first because the caret is clamped to the
// new length, and onChange comes last so that its handler sees both in step.
void TextBox::setTextKeepCaret(String t, int caret) {
  const bool changedText = assign(text_, std::move(t), change::Text);
  select(std::clamp(caret, 0, static_cast<int>(text_.size())), 0);
  if (changedText) call(onChange);
}

// Replaces the selection with as much of t as fits. With "abcd", start 1, length 2 and a maximum
// of 4, inserting "XYZ" leaves "ad", room for 2, then "aXYd" with the caret at 3.
void TextBox::insertText(StringView t) {
  if (locked_) return;
  String next = text_;
  // Start and length are both cut to the text, since erase() throws for a start past the end.
  const auto start = static_cast<std::size_t>(std::min<int>(selStart_, static_cast<int>(next.size())));
  const auto len = std::min<std::size_t>(static_cast<std::size_t>(selLength_), next.size() - start);
  next.erase(start, len);
  std::size_t room = t.size();
  if (maxLength_ > 0) {
    const auto max = static_cast<std::size_t>(maxLength_);
    // Text set by code may already be longer than the maximum. The sizes are unsigned, so without
    // this test the subtraction would wrap to a huge room.
    room = next.size() >= max ? 0 : std::min(room, max - next.size());
  }
  // With a selection the edit goes on even if nothing can be inserted, so pasting an empty text
  // deletes the selected part.
  if (room == 0 && len == 0) return;
  next.insert(start, t.substr(0, room));
  setTextKeepCaret(std::move(next), static_cast<int>(start + room));
}

// Turns a key code into an edit. Zero is a key that the handler dropped.
void TextBox::applyKey(std::int16_t key) {
  if (key == 0) return;
  // Backspace removes the selection if there is one, else the character before the caret. At the
  // start of the text there is nothing to remove and no onChange runs.
  if (key == 8) {
    if (locked_) return;
    String next = text_;
    int caret = selStart_;
    if (selLength_ > 0) {
      next.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    } else if (selStart_ > 0) {
      next.erase(static_cast<std::size_t>(selStart_ - 1), 1);
      caret = selStart_ - 1;
    } else {
      return;
    }
    setTextKeepCaret(std::move(next), caret);
    return;
  }
  if (key == 13) {
    if (multiLine_) insertText(u"\r\n");
    return;  // a one-line box takes no line end
  }
  // Codes above 0x7FFF arrive as negative numbers and must not be taken for control keys. The cast
  // below turns them back: -21504 becomes 0xAC00 again.
  if (key > 0 && key < 32) return;  // other control keys insert nothing
  const char16_t ch = static_cast<char16_t>(key);
  insertText(StringView(&ch, 1));
}

bool TextBox::userKey(std::int16_t keyAscii) {
  if (!acceptsInput()) return false;
  runtime().dispatch([this, keyAscii] {
    setFocus();
    // A copy of its own, because the handler may change the key before it is applied.
    std::int16_t key = keyAscii;
    if (onKeyPress) onKeyPress(key);
    // The handler may have unloaded the window; then the key goes nowhere.
    if (!current()) return;
    applyKey(key);
  });
  return true;
}

// Each character is an event of its own, with its own onKeyPress. Typing stops at the first key
// that is refused, for example after a handler has disabled the box. The result is true if at
// least one key was accepted.
bool TextBox::userType(StringView keys) {
  bool any = false;
  for (char16_t ch : keys) {
    if (!userKey(static_cast<std::int16_t>(ch))) break;
    any = true;
  }
  return any;
}

bool TextBox::userPaste(StringView t) {
  // The event holds its own copy of the text, so it does not depend on the caller's buffer. A
  // paste skips onKeyPress, but locked_ and maxLength_ still apply in insertText().
  return userEvent([this, s = String(t)] {
    setFocus();
    insertText(s);
  });
}

// Removes the selection, or the character after the caret. The caret stays at selStart_, and
// onKeyPress is not asked.
bool TextBox::userDelete() {
  return userEvent([this] {
    if (locked_) return;
    String next = text_;
    if (selLength_ > 0) {
      next.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    } else if (static_cast<std::size_t>(selStart_) < next.size()) {
      next.erase(static_cast<std::size_t>(selStart_), 1);
    } else {
      return;
    }
    setTextKeepCaret(std::move(next), selStart_);
  });
}

bool TextBox::userSetCaret(int pos, int length) {
  return userEvent([this, pos, length] {
    setFocus();
    const int size = static_cast<int>(text_.size());
    const int start = std::clamp(pos, 0, size);
    // The length is clamped to what follows the start: in a text of 5, position 3 with length 10
    // selects 2 characters.
    select(start, std::clamp(length, 0, size - start));
  });
}

bool TextBox::userClick() {
  return userEvent([this] {
    setFocus();
    call(onClick);
  });
}
bool TextBox::userDblClick() {
  if (!userClick()) return false;
  userSecondClick();
  return true;
}
bool TextBox::userSecondClick() {
  return userEvent([this] {
    setFocus();
    call(onDblClick);
  });
}
bool TextBox::userMouseMove() {
  return userEvent([this] { call(onMouseMove); });
}

// --- CommandButton and FormsButton -------------------------------------------

CommandButton::CommandButton(ControlSet& set, const CommandButtonDesign& d)
    : Captioned(set, Kind::CommandButton, d, d.tabIndex, d.foreColor),
      graphical_(d.graphical),
      picture_(d.picture) {}

void CommandButton::setPicture(Picture p) { assign(picture_, std::move(p), change::Picture); }

bool CommandButton::userClick() {
  return userEvent([this] {
    // The focus moves before the handler runs, so code in onClick already finds the button active.
    setFocus();
    call(onClick);
  });
}
bool CommandButton::userMouseMove() {
  return userEvent([this] { call(onMouseMove); });
}

FormsButton::FormsButton(ControlSet& set, const FormsButtonDesign& d)
    : Captioned(set, Kind::FormsButton, d, d.tabIndex, d.foreColor) {}

bool FormsButton::userClick() {
  return userEvent([this] {
    setFocus();
    call(onClick);
  });
}
bool FormsButton::userMouseMove() {
  return userEvent([this] { call(onMouseMove); });
}

// --- OptionButton and CheckBox -------------------------------------------------

OptionButton::OptionButton(ControlSet& set, const OptionButtonDesign& d)
    : Captioned(set, Kind::OptionButton, d, d.tabIndex, d.foreColor),
      graphical_(d.graphical),
      value_(d.value),
      set_(&set) {}

// Turning a button on turns off the others with the same parent, which for buttons outside a frame
// means those placed directly on the window. Turning one off changes no other button and runs no
// handler.
void OptionButton::setValue(bool v) {
  if (!assign(value_, v, change::Value) || !v) return;
  for (Control* c : set_->all()) {
    if (c == this || c->kind() != Kind::OptionButton || c->parent() != parent()) continue;
    auto* other = static_cast<OptionButton*>(c);
    // Goes past the other button's setValue(), so that losing the choice stays plainly a change of
    // value. onClick below runs once the group has a single choice.
    other->assign(other->value_, false, change::Value);
  }
  call(onClick);
}

bool OptionButton::userClick() {
  return userEvent([this] {
    setFocus();
    // setValue(true) returns early when the button is on already, so the click has to be reported
    // here.
    if (value_)
      call(onClick);
    else
      setValue(true);
  });
}

// Moves the focus and the choice to the next or previous button of the group that can take the
// focus, wrapping at the ends. If there is none, nothing changes, though the event still counts as
// accepted.
bool OptionButton::userArrowKey(bool next) {
  return userEvent([this, next] {
    // The group in tab order, as the focus visits it.
    std::vector<std::pair<int, OptionButton*>> group;
    int seq = 0;
    for (Control* c : set_->all()) {
      ++seq;
      if (c->kind() != Kind::OptionButton || c->parent() != parent()) continue;
      // Buttons without a tab index are put after the others, in the order of the set.
      group.emplace_back(c->tabIndex() >= 0 ? c->tabIndex() : 100000 + seq, static_cast<OptionButton*>(c));
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto n = static_cast<int>(group.size());
    int at = 0;
    while (at < n && group[static_cast<std::size_t>(at)].second != this) ++at;
    for (int step = 1; step < n; ++step) {
      // The added n keeps the remainder from being negative: in a group of 3, going back from 0
      // gives -1, then 2, the last button.
      OptionButton* o = group[static_cast<std::size_t>(((next ? at + step : at - step) % n + n) % n)].second;
      if (!o->canTakeFocus()) continue;
      o->setFocus();
      if (o->value_)
        call(o->onClick);
      else
        o->setValue(true);
      return;
    }
  });
}

CheckBox::CheckBox(ControlSet& set, const CheckBoxDesign& d)
    : Captioned(set, Kind::CheckBox, d, d.tabIndex, d.foreColor), value_(d.value) {}

// Runs onClick when code changes the value too, not just for a person's click. Setting the value
// it already has runs nothing.
void CheckBox::setValue(int v) {
  if (assign(value_, v, change::Value)) call(onClick);
}

bool CheckBox::userClick() {
  return userEvent([this] {
    setFocus();
    // Only 1 turns to 0. Any other value, such as 2, becomes 1.
    setValue(value_ == 1 ? 0 : 1);
  });
}

// --- Frame and ListBox -------------------------------------------------------

Frame::Frame(ControlSet& set, const FrameDesign& d)
    : Captioned(set, Kind::Frame, d, -1, sys::ButtonText), border_(d.border) {}

// The selection stays where it is, since the new item goes to the end and no index moves.
void ListCore::addItem(StringView item) {
  items_.emplace_back(item);
  changed(change::Items);
}

void ListCore::clear() {
  if (items_.empty() && listIndex_ == -1) return;
  items_.clear();
  listIndex_ = -1;
  changed(change::Items);
}

// Old indexes mean nothing in the new list, so the selection is dropped. As in clear(), onClick
// does not run.
void ListCore::setItems(std::vector<String> items) {
  items_ = std::move(items);
  listIndex_ = -1;
  changed(change::Items);
}

const String& ListCore::list(int index) const {
  // The function returns a reference, so an index out of range needs a string that outlives the
  // call.
  static const String none;
  if (index < 0 || index >= listCount()) return none;
  return items_[static_cast<std::size_t>(index)];
}

void ListCore::setListIndex(int index) {
  // An index out of range means no selection: in a list of 3, index 3 becomes -1. onClick runs if
  // that changes the selection, and choosing the selected row again runs nothing.
  if (index < -1 || index >= listCount()) index = -1;
  if (assign(listIndex_, index, change::Items)) call(onClick);
}

bool ListCore::userSelect(int index) {
  // Refused before the event, because setListIndex() would take a row that does not exist as a
  // wish to clear the selection.
  if (index < 0 || index >= listCount()) return false;
  return userEvent([this, index] {
    setFocus();
    setListIndex(index);
  });
}

ListBox::ListBox(ControlSet& set, const ListBoxDesign& d) : ListCore(set, Kind::ListBox, d) {}

// --- Image, Shape, Line --------------------------------------------------------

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
// The ends may come in either order: from (300, 100) to (100, 400) gives left 100, top 100, width
// 200, height 300.
Place boundsOf(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}
}  // namespace

Line::Line(ControlSet& set, const LineDesign& d)
    : Control(set, Kind::Line, d.name, d.parent, boundsOf(d.x1, d.y1, d.x2, d.y2), d.visible, true, -1),
      x1_(d.x1),
      y1_(d.y1),
      x2_(d.x2),
      y2_(d.y2),
      color_(d.color),
      width_(d.width) {}

// The ends are what a line is defined by, and its place is worked out from them. Changing an end
// therefore overwrites a place that was set through move().
void Line::placeFromEnds() { move(boundsOf(x1_, y1_, x2_, y2_)); }

void Line::setX1(int v) {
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

// --- Folder and file lists -----------------------------------------------------

namespace fs = std::filesystem;

namespace {

fs::path toPath(StringView s) { return fs::path(toUtf8(s)); }
String fromPath(const fs::path& p) { return fromUtf8(p.string()); }

// The folder without a final separator, but the root's.
String normalFolder(const fs::path& p) {
  // Works on the text of the path without asking the disk, so links are not resolved:
  // "/usr/lib/../share/" becomes "/usr/share". The size test below keeps "/" from becoming empty.
  String s = fromPath(p.lexically_normal());
  while (s.size() > 1 && s.back() == u'/') s.pop_back();
  return s;
}

// Folds A to Z only; accented letters are left as they are.
char16_t lower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  return c;
}

bool hidden(const fs::path& p) { return p.filename().string().starts_with('.'); }

// How a character sorts in a list, level by level: its letter without case or
// accent (each weight doubled, so that "ñ" finds room after "n"), then its
// accent, then its case, lower case first.
std::uint32_t sortWeight(char16_t c, int level) {
  // The range 0xC0 to 0xDE holds Latin-1's capitals, except 0xD7, the multiplication sign, which
  // has no case.
  const bool upper = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  if (level == 2) return upper ? 1 : 0;
  char16_t folded = lower(c);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) folded = static_cast<char16_t>(c + 0x20);
  // At the accent level the plain letter has the lower code, so "e" (0x65) comes before "é"
  // (0xE9).
  if (level == 1) return folded;
  // Latin-1's accented letters, from U+00E0: each with its plain letter.
  static constexpr char16_t kPlain[] = u"aaaaaaaceeeeiiii\0\0ooooo\0ouuuuy\0y";
  // 2 * 110 + 1 = 221 lies between "n" at 220 and "o" at 222. The other accented letters in the
  // table share their plain letter's weight, so "é" gives 202, just like "e".
  if (folded == 0xF1) return 2u * u'n' + 1;  // ñ
  if (folded >= 0xE0 && folded <= 0xFF) {
    const char16_t plain = kPlain[folded - 0xE0];
    if (plain != 0) return 2u * plain;
  }
  return 2u * folded;
}

// A later level counts only if the whole names tie on the earlier one. So "resume" comes before
// "résumé" by accent, and both come before "resumes" by length. Equal names give false both ways,
// as std::sort requires.
bool sortsBefore(StringView a, StringView b) {
  for (int level = 0; level < 3; ++level) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t wa = sortWeight(a[i], level), wb = sortWeight(b[i], level);
      if (wa != wb) return wa < wb;
    }
    // Names of different length are settled at level 0, so the accent and case levels compare
    // names of equal length.
    if (a.size() != b.size()) return a.size() < b.size();
  }
  return a < b;
}

// Matches name from n against pat from p, ignoring the case of A to Z. Both must be used up:
// "*.txt" takes "notes.txt" but not "notes.txt.old".
bool matchFrom(StringView name, std::size_t n, StringView pat, std::size_t p) {
  while (p < pat.size()) {
    if (pat[p] == u'*') {
      // A star may stand for nothing, so k starts at n, and it may take the whole rest, so k goes
      // up to size() itself. Each length is tried with the remaining pattern.
      for (std::size_t k = n; k <= name.size(); ++k)
        if (matchFrom(name, k, pat, p + 1)) return true;
      return false;
    }
    if (n >= name.size()) return false;
    if (pat[p] != u'?' && lower(pat[p]) != lower(name[n])) return false;
    ++n;
    ++p;
  }
  return n == name.size();
}

}  // namespace

DirListBox::DirListBox(ControlSet& set, const DirListBoxDesign& d)
    : Styled(set, Kind::DirListBox, d, d.tabIndex, d.foreColor) {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  // Without a readable current folder the list starts at the root, so path_ is never empty here.
  // setPath() is not used, so no change is marked and onChange does not run.
  path_ = ec ? String(u"/") : normalFolder(cwd);
  refresh();
}

bool DirListBox::setPath(StringView folder) {
  std::error_code ec;
  const fs::path p = toPath(folder);
  // A refused folder leaves the path and the entries as they were.
  if (folder.empty() || !fs::is_directory(p, ec)) return false;
  String next = normalFolder(fs::absolute(p, ec));
  // Compared after normalizing, so "/usr/" counts as the same folder as "/usr": the call succeeds,
  // but nothing is read again and onChange does not run.
  if (next == path_) return true;
  path_ = std::move(next);
  refresh();
  changed(change::Items);
  call(onChange);
  return true;
}

// Lists the folders from the root down to the current one, then its subfolders one level deeper.
// For "/usr/share" that is "/" at depth 0, "usr" at 1, "share" at 2 and the subfolders at 3.
void DirListBox::refresh() {
  entries_.clear();
  const fs::path current = toPath(path_);
  std::vector<fs::path> chain;
  for (fs::path p = current;; p = p.parent_path()) {
    chain.push_back(p);
    // The root is its own parent and a relative path ends in an empty one; without these tests the
    // loop would not end.
    if (p == p.parent_path() || p.empty()) break;
  }
  int depth = 0;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++depth) {
    // The root has no filename, so its whole path is the label.
    const String label = it->has_filename() ? fromPath(it->filename()) : fromPath(*it);
    entries_.push_back({normalFolder(*it), label, depth, true});
  }
  std::vector<String> children;
  std::error_code ec;
  for (fs::directory_iterator d(current, fs::directory_options::skip_permission_denied, ec), end;
       !ec && d != end; d.increment(ec)) {
    // A separate error code, so that an entry that cannot be examined is left out without ending
    // the loop, which stops on ec.
    std::error_code ec2;
    if (d->is_directory(ec2) && !hidden(d->path())) children.push_back(fromPath(d->path().filename()));
  }
  std::sort(children.begin(), children.end(), sortsBefore);
  for (String& name : children) {
    // Built before the name is moved into the entry below.
    const fs::path c = current / toPath(name);
    entries_.push_back({normalFolder(c), std::move(name), depth, false});
  }
}

bool DirListBox::userSelect(int entryIndex) {
  if (entryIndex < 0 || entryIndex >= static_cast<int>(entries_.size())) return false;
  return userEvent([this, entryIndex] {
    setFocus();
    // A copy, because setPath() rebuilds entries_ and a view into the old entry would not survive
    // that.
    const String target = entries_[static_cast<std::size_t>(entryIndex)].path;
    setPath(target);
  });
}

FileListBox::FileListBox(ControlSet& set, const FileListBoxDesign& d)
    : ListCore(set, Kind::FileListBox, d), pattern_(d.pattern) {}

bool FileListBox::matches(StringView name, StringView pattern) { return matchFrom(name, 0, pattern, 0); }

// Reads the folder again even when the path is the same, and keeps the path as given, without
// normalizing it.
void FileListBox::setPath(StringView folder) {
  path_.assign(folder);
  refresh();
}

// Lists the regular files that fit the pattern, without those whose names start with a dot. A
// folder that cannot be opened gives an empty list, and setItems() drops the selection either way.
void FileListBox::refresh() {
  std::vector<String> items;
  std::error_code ec;
  for (fs::directory_iterator d(toPath(path_), fs::directory_options::skip_permission_denied, ec), end;
       !ec && d != end; d.increment(ec)) {
    std::error_code ec2;
    if (!d->is_regular_file(ec2) || hidden(d->path())) continue;
    String name = fromPath(d->path().filename());
    if (matches(name, pattern_)) items.push_back(std::move(name));
  }
  std::sort(items.begin(), items.end(), sortsBefore);
  setItems(std::move(items));
}

// --- Timer -----------------------------------------------------------------------

Timer::Timer(ControlSet& set, const TimerDesign& d)
    : Control(set, Kind::Timer, d.name, nullptr, {}, false, d.enabled, -1), interval_(d.interval) {
  runtime().addTimer(this);
  // The base has already stored the enabled flag, so setEnabled(true) would return early here; the
  // timer is armed directly.
  if (d.enabled) runtime().arm(this);
}

// The runtime was given a bare pointer to this timer and must drop it before the object is gone.
Timer::~Timer() { runtime().removeTimer(this); }

void Timer::setInterval(int ms) {
  if (interval_ == ms) return;
  interval_ = ms;
  // A disabled timer just keeps the new interval; setEnabled(true) arms it later.
  if (enabled()) runtime().arm(this);
}

void Timer::setEnabled(bool e) {
  // Enabling a timer that is already enabled must not arm it a second time.
  if (enabled() == e) return;
  Control::setEnabled(e);
  if (e)
    runtime().arm(this);
  else
    runtime().disarm(this);
}

// --- MenuItem ----------------------------------------------------------------------

MenuItem::MenuItem(ControlSet& set, const MenuDesign& d)
    : Control(set, Kind::Menu, d.name, nullptr, {}, d.visible, d.enabled, -1),
      menuParent_(d.parent),
      caption_(d.caption),
      shortcut_(d.shortcut),
      checked_(d.checked) {}

void MenuItem::setChecked(bool c) { assign(checked_, c, change::Value); }

bool MenuItem::userClick() {
  // A menu item has no frame as parent, so acceptsInput() would miss the menus above it. The
  // checks are made here instead, along menuParent_: an item under a disabled or hidden menu gets
  // no click, and neither does a separator.
  if (!form().isShown() || !form().enabled() || !visible() || !enabled() || separator()) return false;
  for (const MenuItem* m = menuParent_; m != nullptr; m = m->menuParent())
    if (!m->visible() || !m->enabled()) return false;
  runtime().dispatch([this] { call(onClick); });
  return true;
}

}  // namespace forms
