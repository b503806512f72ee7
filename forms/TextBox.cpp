/*
 * Edits the text of a box and turns a person's typing, pasting and clicking into events. The user
 * methods run their work as an event, and the edits among them build a changed copy of the text
 * and hand it to setTextKeepCaret. That method stores the copy, places the caret and only then
 * runs onChange. A typed key passes onKeyPress before applyKey acts on it, whereas pasted text
 * goes straight to insertText.
 */
#include "forms/TextBox.h"

#include <algorithm>

#include "forms/Form.h"
#include "forms/Runtime.h"

namespace forms {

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

void TextBox::setText(StringView t) {
  const bool changedText = assign(text_, t, change::Text);
  // The caret moves before onChange runs, so the handler does not meet a selection that belonged
  // to the old text.
  select(0, 0);
  if (changedText) call(onChange);
}

void TextBox::select(int start, int length) {
  // Does no range check: callers pass values already held within the text. An unchanged selection
  // reports nothing.
  if (selStart_ == start && selLength_ == length) return;
  selStart_ = start;
  selLength_ = length;
  changed(change::Caret);
}

String TextBox::displayText() const {
  if (passwordChar_ == 0) return text_;
  return String(text_.size(), passwordChar_);
}

// Marks the text as changed too, because displayText depends on this character.
void TextBox::setPasswordChar(char16_t c) { assign(passwordChar_, c, change::Style | change::Text); }

void TextBox::setSelStart(int pos) { select(std::clamp(pos, 0, static_cast<int>(text_.size())), 0); }

void TextBox::setTextKeepCaret(String t, int caret) {
  const bool changedText = assign(text_, std::move(t), change::Text);
  select(std::clamp(caret, 0, static_cast<int>(text_.size())), 0);
  if (changedText) call(onChange);
}

void TextBox::insertText(StringView t) {
  if (locked_) return;
  String next = text_;
  // Example: "abcd" with "bc" selected and a limit of 5 takes a paste of "wxyz" as follows. "ad"
  // remains, room is min(4, 5 - 2) = 3, the result is "awxyd" and the caret stands at 4.
  const auto start = static_cast<std::size_t>(std::min<int>(selStart_, static_cast<int>(next.size())));
  const auto len = std::min<std::size_t>(static_cast<std::size_t>(selLength_), next.size() - start);
  next.erase(start, len);
  std::size_t room = t.size();
  if (maxLength_ > 0) {
    const auto max = static_cast<std::size_t>(maxLength_);
    // setText does not apply the limit, so the text may already be longer; the test keeps the
    // unsigned subtraction from wrapping.
    room = next.size() >= max ? 0 : std::min(room, max - next.size());
  }
  // With no room but a selection, the edit still goes on and removes the selection.
  if (room == 0 && len == 0) return;
  next.insert(start, t.substr(0, room));
  setTextKeepCaret(std::move(next), static_cast<int>(start + room));
}

void TextBox::applyKey(std::int16_t key) {
  if (key == 0) return;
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
  // Characters from 0x8000 up arrive as negative keys, 0xAC00 as -21504, so only positive codes
  // count as control keys. The cast below restores the character.
  if (key > 0 && key < 32) return;  // other control keys insert nothing
  const char16_t ch = static_cast<char16_t>(key);
  insertText(StringView(&ch, 1));
}

bool TextBox::userKey(std::int16_t keyAscii) {
  // The result tells whether the box took the key press, not whether the text changed: a key the
  // handler drops still gives true.
  if (!acceptsInput()) return false;
  runtime().dispatch([this, keyAscii] {
    setFocus();
    std::int16_t key = keyAscii;
    if (onKeyPress) onKeyPress(key);
    // The handler may have unloaded the window; then the key goes nowhere.
    if (!current()) return;
    applyKey(key);
  });
  return true;
}

bool TextBox::userType(StringView keys) {
  bool any = false;
  for (char16_t ch : keys) {
    // Each character is its own event, so a handler's effect on the box counts for the next one.
    // The first refused key ends the typing.
    if (!userKey(static_cast<std::int16_t>(ch))) break;
    any = true;
  }
  return any;
}

bool TextBox::userPaste(StringView t) {
  // The event holds its own copy of the text and does not depend on the caller's buffer.
  return userEvent([this, s = String(t)] {
    setFocus();
    insertText(s);
  });
}

bool TextBox::userDelete() {
  return userEvent([this] {
    if (locked_) return;
    String next = text_;
    if (selLength_ > 0) {
      next.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    } else if (static_cast<std::size_t>(selStart_) < next.size()) {
      // Without a selection the character after the caret goes and the caret stays; at the end of
      // the text nothing happens.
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
    // In a text of 5 characters, position 3 with length 10 selects the last 2.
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
  // Each of the two steps is an event of its own, with its own focus and handler.
  return userDoubleClick([this] { return userClick(); }, [this] { return userSecondClick(); });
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

}  // namespace forms
