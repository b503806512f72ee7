/*
 * Shows the model's text box as a one-line or a multi-line Qt editor, with the model owning the
 * text. Typing, pasting and deleting go through the front end's input to the TextBox, and
 * showModel copies the result back into the widget. The one-line box also takes its caret and
 * selection from the model, with the view's anchor remembering the fixed end, while the multi-line
 * one leaves selecting and scrolling to Qt. The view's control may become null during a call into
 * the model, so it is read afresh after such calls.
 */
#include "forms/qt/TextBoxes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "forms/qt/FrontEnd.h"
#include "forms/qt/Look.h"
#include "forms/qt/TextLines.h"
#include "forms/qt/Window.h"

namespace forms::qt {

namespace {

// Keys that a text box types, as the key press codes the model takes.
bool typedKeys(const QKeyEvent* e, QString& out) {
  // These keys are matched before the modifiers are looked at, so they give their code even with
  // Ctrl held.
  switch (e->key()) {
    case Qt::Key_Backspace:
      out = QString(QChar(8));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      out = QString(QChar(13));
      return true;
    case Qt::Key_Escape:
      out = QString(QChar(27));
      return true;
    default:
      break;
  }
  const Qt::KeyboardModifiers mods = e->modifiers();
  // Ctrl alone marks a shortcut. Ctrl with Alt passes, since some platforms report AltGr that way.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return false;
  const QString text = e->text();
  if (text.isEmpty()) return false;
  for (QChar ch : text)
    if (ch.unicode() < 32 || ch.unicode() == 127) return false;
  out = text;
  return true;
}

// The keys are captured by reference, so input must run the closure before it returns. One UTF-16
// unit goes at a time, as a signed 16-bit value: U+AC00 arrives as -21504, and a character beyond
// 16 bits takes two calls.
void sendKeys(FrontEnd& fe, ControlView& v, const QString& keys) {
  fe.input([&v, &keys] {
    for (QChar ch : keys) {
      // The key may close the window: then the rest goes nowhere.
      auto* box = static_cast<TextBox*>(v.control);
      if (box == nullptr || !box->userKey(static_cast<std::int16_t>(ch.unicode()))) break;
    }
  });
}

QString clipboardText() {
  const QClipboard* cb = QGuiApplication::clipboard();
  return cb != nullptr ? cb->text() : QString();
}

// Positions in the model's text (line ends "\r\n") and in the shown text (line ends "\n").
int shownPosition(const String& text, int pos) {
  // A "\r" is skipped only when "\n" follows. In "a\r\nb" position 3, before the b, becomes 2. A
  // position past the end stops at the text's length.
  int shown = 0;
  for (int i = 0; i < pos && i < static_cast<int>(text.size()); ++i)
    if (!(text[static_cast<std::size_t>(i)] == u'\r' && i + 1 < static_cast<int>(text.size()) &&
          text[static_cast<std::size_t>(i) + 1] == u'\n'))
      ++shown;
  return shown;
}

QString shownText(const String& text) {
  QString s = toQString(text);
  // Pairs go first; otherwise each "\r\n" would turn into two line ends.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar(u'\r'), QChar(u'\n'));
  return s;
}

}  // namespace

LineBox::LineBox(ControlView& v, QWidget* parent) : QLineEdit(parent), v_(v) {
  const auto& t = *static_cast<const TextBox*>(v.control);
  setFont(fontOf(t.font()));
  setFrame(t.border());
  setAlignment(alignmentOf(t.align()) | Qt::AlignTop);
  setContextMenuPolicy(Qt::NoContextMenu);  // its entries would edit behind the model's back
  setAcceptDrops(false);
  setDragEnabled(false);
  setMouseTracking(true);
  setMaxLength(32767);
  setFocusPolicy(Qt::StrongFocus);
  if (!t.border()) setTextMargins(0, 0, 0, 0);
}

TextBox* LineBox::box() const { return static_cast<TextBox*>(v_.control); }

void LineBox::showModel() {
  const TextBox* t = box();
  if (t == nullptr) return;
  const QString shown = toQString(t->displayText());
  // setText moves the cursor and drops the selection, so it is kept for a real difference.
  if (text() != shown) setText(shown);
  if (t->selLength() > 0) {
    // A negative length puts the caret at the left end. With anchor 5, start 2 and length 3, the
    // selection runs from 5 back to 2.
    if (v_.anchor == t->selStart() + t->selLength())
      setSelection(v_.anchor, -t->selLength());
    else
      setSelection(t->selStart(), t->selLength());
  } else {
    setCursorPosition(t->selStart());
  }
}

void LineBox::moveCaret(int to, bool extend) {
  TextBox* t = box();
  if (t == nullptr) return;
  const int start = t->selStart();
  const int end = start + t->selLength();
  if (!extend) {
    v_.anchor = -1;
    v_.owner->fe.input([t, to] { t->userSetCaret(to); });
    return;
  }
  // An anchor that matches neither end is stale, or -1 after a plain move, so the selection's
  // start takes over. From caret 2, Shift+Right sets anchor 2 and selects one character;
  // Shift+Left twice then selects the character before 2.
  if (v_.anchor != start && v_.anchor != end) v_.anchor = start;
  const int a = v_.anchor;
  v_.owner->fe.input([t, a, to] { t->userSetCaret(std::min(a, to), std::abs(to - a)); });
}

void LineBox::keyPressEvent(QKeyEvent* e) {
  TextBox* t = box();
  if (t == nullptr) return;
  FrontEnd& fe = v_.owner->fe;
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  const int start = t->selStart();
  const int end = start + t->selLength();
  // The moving end of the selection: the one away from the anchor.
  const int caret = (t->selLength() > 0 && v_.anchor == end) ? start : end;
  const int size = static_cast<int>(t->text().size());
  if (e->matches(QKeySequence::Paste)) {
    QString s = clipboardText();
    // A one-line box takes the text up to its first line end.
    const auto cut = s.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (cut >= 0) s.truncate(cut);
    const String text = fromQString(s);
    fe.input([t, &text] { t->userPaste(text); });
    return;
  }
  if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut)) {
    // A password box gives nothing to the clipboard, yet the key is still used up. For a cut, the
    // text is copied before the model deletes it.
    if (t->passwordChar() == 0 && t->selLength() > 0) {
      QGuiApplication::clipboard()->setText(toQString(StringView(t->text()).substr(
          static_cast<std::size_t>(start), static_cast<std::size_t>(t->selLength()))));
      if (e->matches(QKeySequence::Cut)) fe.input([t] { t->userDelete(); });
    }
    return;
  }
  switch (e->key()) {
    case Qt::Key_Delete:
      fe.input([t] { t->userDelete(); });
      return;
    case Qt::Key_Left:
      // Without Shift, a selection collapses to its near edge: with 2 to 5 selected, Left goes to
      // 2 and Right to 5. Otherwise the caret moves by one, held within the text.
      moveCaret(shift || t->selLength() == 0 ? std::max(0, caret - 1) : start, shift);
      return;
    case Qt::Key_Right:
      moveCaret(shift || t->selLength() == 0 ? std::min(size, caret + 1) : end, shift);
      return;
    case Qt::Key_Home:
      moveCaret(0, shift);
      return;
    case Qt::Key_End:
      moveCaret(size, shift);
      return;
    default:
      break;
  }
  QString keys;
  if (typedKeys(e, keys)) {
    sendKeys(fe, v_, keys);
    return;
  }
  // Shortcuts and keys without text go on to the parent widget.
  e->ignore();
}

void LineBox::inputMethodEvent(QInputMethodEvent* e) {
  // Only committed text reaches the model; a composition in progress is not shown.
  if (!e->commitString().isEmpty()) sendKeys(v_.owner->fe, v_, e->commitString());
  e->accept();
}

// The click goes out before the caret is set. The anchor is stored first, so a drag that follows
// can extend from it.
void LineBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || box() == nullptr) return;
  const int pos = cursorPositionAt(e->position().toPoint());
  v_.anchor = pos;
  ControlView& v = v_;
  v_.owner->fe.input([&v, pos] {
    if (auto* t = static_cast<TextBox*>(v.control)) t->userClick();
    // The click may have closed the window.
    if (auto* t = static_cast<TextBox*>(v.control)) t->userSetCaret(pos);
  });
}

void LineBox::mouseMoveEvent(QMouseEvent* e) {
  TextBox* t = box();
  if (t == nullptr) return;
  const bool dragging = (e->buttons() & Qt::LeftButton) && v_.anchor >= 0;
  const int pos = cursorPositionAt(e->position().toPoint());
  ControlView& v = v_;
  // The model hears of the move first, then the selection grows from the anchor. Dragging from 5
  // back to 2 sets start 2 and length 3.
  v_.owner->fe.input([&v, dragging, pos] {
    if (auto* box = static_cast<TextBox*>(v.control)) box->form().userMouseMove(*box);
    if (!dragging) return;
    if (auto* box = static_cast<TextBox*>(v.control))
      box->userSetCaret(std::min(v.anchor, pos), std::abs(pos - v.anchor));
  });
}

// Skips QLineEdit's own handling, which on X11 inserts the primary selection on a middle click,
// bypassing the model.
void LineBox::mouseReleaseEvent(QMouseEvent*) {}

void LineBox::mouseDoubleClickEvent(QMouseEvent* e) {
  TextBox* t = box();
  if (e->button() != Qt::LeftButton || t == nullptr) return;
  v_.owner->fe.input([t] { t->userSecondClick(); });
}

void LineBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // Qt selects everything on a Tab into the box; the model says otherwise.
  showModel();
  v_.owner->fe.qtFocused(v_);
}

TextArea::TextArea(ControlView& v, QWidget* parent) : QTextEdit(parent), v_(v) {
  const auto& t = *static_cast<const TextBox*>(v.control);
  setFont(fontOf(t.font()));
  setReadOnly(true);
  // setReadOnly chooses interaction flags of its own, so this line must stay after it to keep
  // keyboard selection.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFrameShape(t.border() ? QFrame::StyledPanel : QFrame::NoFrame);
  // The bar is either always there or never, so the wrapping width does not depend on the text's
  // length.
  setVerticalScrollBarPolicy(t.scrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  document()->setDocumentMargin(1);
  verticalScrollBar()->setSingleStep(lineStepOf(font()));
  setAutoFillBackground(true);  // the strip under the last whole line
}

void TextArea::resizeEvent(QResizeEvent* e) {
  QTextEdit::resizeEvent(e);
  // A classic box shows whole lines only: the room for part of one more stays blank.
  const int step = lineStepOf(font());
  const int margin = static_cast<int>(document()->documentMargin());
  // Adding back the present bottom margin makes the result independent of earlier rounds. With
  // step 13 and a viewport of 100, room is 99 and spare 8; the viewport shrinks to 92, room is 99
  // again, and the comparison below ends the resizing.
  const int room = viewport()->height() + viewportMargins().bottom() - margin;
  const int spare = room > step ? room % step : 0;
  if (spare != viewportMargins().bottom()) setViewportMargins(0, 0, 0, spare);
}

void TextArea::spaceLines() {
  // The layout sets a line its own height plus this distance, the height being
  // the font's line spacing, leading included, rounded up.
  QTextLayout probe(QStringLiteral("X"), font());
  probe.beginLayout();
  const QTextLine line = probe.createLine();
  probe.endLayout();
  const qreal natural = std::ceil(line.ascent() + line.descent() + line.leading());
  QTextBlockFormat spacing;
  // The distance may be negative: a natural height of 15 and a step of 13 give -2, so lines sit 13
  // apart, the step resizeEvent counts with.
  spacing.setLineHeight(lineStepOf(font()) - natural, QTextBlockFormat::LineDistanceHeight);
  // Only blocks that exist now are changed, so showModel repeats this after each setPlainText.
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.mergeBlockFormat(spacing);
}

TextBox* TextArea::box() const { return static_cast<TextBox*>(v_.control); }

void TextArea::showModel(bool caret) {
  const TextBox* t = box();
  if (t == nullptr) return;
  const QString shown = shownText(t->displayText());
  // Unchanged text is left alone, which keeps the user's selection and scroll position unless the
  // caret is asked for.
  const bool replaced = toPlainText() != shown;
  if (replaced) {
    setPlainText(shown);
    spaceLines();
  }
  if (replaced || caret) {
    QTextCursor c = textCursor();
    // The position is counted in the model's text but applied to the displayed one, hence the
    // limit to the latter's length.
    c.setPosition(std::min(shownPosition(t->text(), t->selStart()), static_cast<int>(shown.size())));
    setTextCursor(c);
  }
}

void TextArea::keyPressEvent(QKeyEvent* e) {
  TextBox* t = box();
  if (t == nullptr) return;
  FrontEnd& fe = v_.owner->fe;
  if (e->matches(QKeySequence::Paste)) {
    // Line ends are kept here, unlike in LineBox.
    const String text = fromQString(clipboardText());
    fe.input([t, &text] { t->userPaste(text); });
    return;
  }
  if (e->key() == Qt::Key_Delete) {
    fe.input([t] { t->userDelete(); });
    return;
  }
  QString keys;
  if (typedKeys(e, keys)) {
    sendKeys(fe, v_, keys);
    return;
  }
  // Moving about, selecting and copying are the view's own business.
  QTextEdit::keyPressEvent(e);
}

void TextArea::mousePressEvent(QMouseEvent* e) {
  // Qt places its cursor first; the model's click may close the window, so nothing touches the
  // control after it.
  QTextEdit::mousePressEvent(e);
  TextBox* t = box();
  if (e->button() != Qt::LeftButton || t == nullptr) return;
  v_.owner->fe.input([t] { t->userClick(); });
}

void TextArea::mouseMoveEvent(QMouseEvent* e) {
  QTextEdit::mouseMoveEvent(e);
  // Accepting stops the move from going on to the parent widget, which could report it again.
  e->accept();
  if (TextBox* t = box()) v_.owner->fe.input([t] { t->form().userMouseMove(*t); });
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* e) {
  QTextEdit::mouseDoubleClickEvent(e);
  TextBox* t = box();
  if (e->button() != Qt::LeftButton || t == nullptr) return;
  v_.owner->fe.input([t] { t->userSecondClick(); });
}

// Unlike LineBox, the view keeps its own caret and selection when focus arrives.
void TextArea::focusInEvent(QFocusEvent* e) {
  QTextEdit::focusInEvent(e);
  v_.owner->fe.qtFocused(v_);
}

}  // namespace forms::qt
