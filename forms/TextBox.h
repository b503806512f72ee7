#pragma once
// The text box: one line or several, with a maximum length, a password
// character and a caret; the keys a person types pass its KeyPress first.

#include <cstdint>
#include <functional>

#include "forms/Control.h"

namespace forms {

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

}  // namespace forms
