/*
 * Shows a form model in Qt widgets and turns Qt's events back into calls on that model. Each
 * widget reaches its control through a ControlView whose control pointer becomes null on detach,
 * so handlers look it up and test it before use. User input is wrapped in a function and handed to
 * FrontEnd::input, while showModel and showLook carry text, selection and colours the other way.
 * Labels, images, shapes and lines have no widget of their own: a Surface paints them and works
 * out which one the pointer is over.
 */
#include "forms/qt/Views.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "forms/qt/FrontEnd.h"
#include "forms/qt/Look.h"
#include "forms/qt/PictureReader.h"

namespace forms::qt {

// --- FormView and WindowWidget -------------------------------------------------------

void FormView::detach() {
  // Cuts the links in both directions. The control's pointer to its view has to be cleared first,
  // because the next step drops the only way this loop has of reaching the control. Widgets that
  // live on afterwards then find a null control and do nothing to the model.
  for (auto& cv : controls) {
    if (cv->control != nullptr) cv->control->view = nullptr;
    cv->control = nullptr;
  }
  if (form != nullptr) form->view = nullptr;
  form = nullptr;
}

WindowWidget::WindowWidget(std::unique_ptr<FormView> view, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), view_(std::move(view)) {
  // The view points back at its window, so this link has to be made anew whenever a view changes
  // hands, as renew does for the view it takes in.
  view_->window = this;
}

// Members are destroyed before the QWidget base, which deletes children on its own. Left to the
// base, the children would be destroyed after view_ had gone.
WindowWidget::~WindowWidget() {
  // The children go first, while the views they point at still exist.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : children) delete w;
}

WindowWidget* WindowWidget::renew(std::unique_ptr<FormView> view) {
  // The old view moves into the husk together with the widgets that refer to it, so neither
  // outlives the other. view_ is null from here until the new view is moved in below. Nothing old
  // is deleted here; the husk is handed to the caller, who decides when it goes.
  auto* husk = new WindowWidget(std::move(view_), Qt::Window);
  // The old menus' shortcuts would clash with the new ones.
  for (QAction* a : actions()) removeAction(a);
  // Direct children are enough, since deeper widgets travel with their parents.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : children) w->setParent(husk);
  view_ = std::move(view);
  view_->window = this;
  return husk;
}

void WindowWidget::layOut() {
  int top = 0;
  if (view_->menuBar != nullptr) {
    // A menu bar may need more rows in a narrow window, hence the height for this width; when that
    // gives nothing positive the size hint serves. With a window 300 high and a bar of 22, the
    // client gets 278 from y 22 down.
    const int h = view_->menuBar->heightForWidth(width());
    top = h > 0 ? h : view_->menuBar->sizeHint().height();
    view_->menuBar->setGeometry(0, 0, width(), top);
  }
  if (view_->client != nullptr) view_->client->setGeometry(0, top, width(), std::max(0, height() - top));
}

void WindowWidget::closeEvent(QCloseEvent* e) {
  // The model decides: a window without a close box, or a disabled one, stays.
  e->ignore();
  Form* f = view_->form;
  if (f == nullptr || !f->enabled()) return;
  // The event stays ignored even after this call, so Qt does not close the window by itself; what
  // happens to it is up to the model's userClose.
  view_->fe.input([f] { f->userClose(); });
}

void WindowWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layOut();
}

// --- Lightweight controls ---------------------------------------------------------------

namespace {

Qt::Alignment horizontal(Align a) {
  switch (a) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

QRect lineBounds(const Line& l) {
  const QPoint a(px(l.x1()), px(l.y1()));
  const QPoint b(px(l.x2()), px(l.y2()));
  // The pad covers the pen's width beyond the end points. A line from (10, 10) to (50, 10) with
  // width 3 gets the columns 7 to 53 and the rows 7 to 13; normalized() puts the corners in order
  // for lines drawn leftwards or upwards.
  const int pad = std::max(1, l.borderWidth());
  return QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
}

// A line end in a caption breaks its line.
QString withLineBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
  text.replace(QChar(u'\n'), QChar::LineSeparator);
  text.replace(QChar(u'\r'), QChar::LineSeparator);
  return text;
}

}  // namespace

// Ascent plus descent, without the leading that lineSpacing() would add. TextArea uses the same
// step to space its lines, to scroll and to find how many whole lines fit.
int lineStepOf(const QFont& font) { return QFontMetrics(font).height(); }

TextLines::TextLines(QPainter& p, const QString& text, const QFont& font, int width, Qt::Alignment align)
    : layout_(withLineBreaks(text), font, p.device()), align_(align) {
  // Only the horizontal part goes to Qt's layout; draw applies the vertical part itself.
  QTextOption option(align & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WordWrap);
  layout_.setTextOption(option);
  const int step = lineStepOf(font);
  qreal y = 0;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    // The width must be set before the next createLine, because it decides where this line ends
    // and the next one begins.
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    height_ = y + line.ascent() + line.descent();
    y += step;
  }
  layout_.endLayout();
}

void TextLines::draw(QPainter& p, const QRect& r) const {
  // Text taller than the rectangle overhangs it equally when centred: 30 in a box of 20 starts 5
  // above the top. Nothing is clipped here, so a caller that wants the text kept inside sets a
  // clip first, as paintLabel does.
  qreal top = r.top();
  if (align_ & Qt::AlignVCenter)
    top += (r.height() - height_) / 2;
  else if (align_ & Qt::AlignBottom)
    top += r.height() - height_;
  layout_.draw(&p, QPointF(r.left(), top));
}

namespace {

void paintLabel(QPainter& p, const Label& l) {
  const QRect r = rectOf(l.place());
  if (!l.transparent()) p.fillRect(r, colourOf(l.backColor()));
  if (l.caption().empty()) return;
  p.save();
  // Words are not split, so a long one can run past the width, and wrapped lines can run past the
  // bottom; the clip cuts both at the label's edge.
  p.setClipRect(r);
  // Classic labels put their text at the top and wrap it at word breaks.
  const TextLines lines(p, captionOf(l.font(), l.caption()), fontOf(l.font()), r.width(),
                        horizontal(l.align()) | Qt::AlignTop);
  if (l.enabled()) {
    p.setPen(colourOf(l.foreColor()));
  } else {
    // Disabled text looks engraved: a white copy one pixel down and right, then the grey text. The
    // grey has to come last to lie on top.
    p.setPen(Qt::white);
    lines.draw(p, r.translated(1, 1));
    p.setPen(greyText());
  }
  lines.draw(p, r);
  p.restore();
}

void paintShape(QPainter& p, const Shape& s) {
  const QRect r = rectOf(s.place());
  if (r.isEmpty()) return;
  // Zero stands for no border from here on; a border that is wanted is at least one pixel wide.
  const int bw = s.border() ? std::max(1, s.borderWidth()) : 0;
  const QColor border = colourOf(s.borderColor());
  if (s.shape() == ShapeKind::Circle) {
    // The circle takes the shorter side as its diameter and sits in the middle: in a box of 40 by
    // 20 it is 20 across and starts 10 from the left.
    const int d = std::min(r.width(), r.height());
    const QRectF c(r.x() + (r.width() - d) / 2.0, r.y() + (r.height() - d) / 2.0, d, d);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(bw > 0 ? QPen(border, bw) : QPen(Qt::NoPen));
    p.setBrush(s.filled() ? QBrush(colourOf(s.fillColor())) : QBrush(Qt::NoBrush));
    // A pen is centred on its path, so the ellipse shrinks by half the pen's width on each side.
    // With a border of 4 the path lies 2 inside and the ink covers 0 to 4.
    p.drawEllipse(c.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0));
    p.restore();
    return;
  }
  if (s.filled()) p.fillRect(r, colourOf(s.fillColor()));
  if (bw > 0) {
    // The border lies inside the box.
    const int w = std::min(bw, (std::min(r.width(), r.height()) + 1) / 2);
    // The width is capped so that opposite strips meet without leaving the box. In a box 5 high
    // with a border of 8, w is 3: the top strip takes rows 0 to 2 and the bottom one rows 2 to 4.
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), border);
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), border);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border);
  }
}

void paintLine(QPainter& p, const Line& l) {
  const QPoint a(px(l.x1()), px(l.y1()));
  const QPoint b(px(l.x2()), px(l.y2()));
  const int w = std::max(1, l.borderWidth());
  const QColor colour = colourOf(l.borderColor());
  if (a.x() == b.x() || a.y() == b.y()) {
    // Straight lines pixel-exact: the pen is centred on the line, and a wide
    // pen's round ends reach past the end points.
    const int lo = w / 2;
    // The two sides and the centre pixel add up to w: width 4 gives 2 before and 1 after, width 5
    // gives 2 and 2.
    const int hi = w - 1 - lo;
    const int reachLo = w > 1 ? lo : 0;
    // A one-pixel line leaves out its end point: from x 10 to 20 it covers 10 to 19. A wide one
    // reaches past both ends: width 3 covers 9 to 21.
    const int reachHi = w > 1 ? hi : -1;
    QRect r;
    if (a.y() == b.y()) {
      r = QRect(QPoint(std::min(a.x(), b.x()) - reachLo, a.y() - lo),
                QPoint(std::max(a.x(), b.x()) + reachHi, a.y() + hi));
    } else {
      r = QRect(QPoint(a.x() - lo, std::min(a.y(), b.y()) - reachLo),
                QPoint(a.x() + hi, std::max(a.y(), b.y()) + reachHi));
    }
    // Only a one-pixel line whose end points coincide comes out empty, as its end point is left
    // out; it still shows as a single dot.
    if (r.isEmpty()) r = QRect(a.x() - lo, a.y() - lo, w, w);
    p.fillRect(r, colour);
    return;
  }
  p.save();
  p.setPen(QPen(colour, w, Qt::SolidLine, w > 1 ? Qt::RoundCap : Qt::FlatCap));
  p.drawLine(a, b);
  p.restore();
}

}  // namespace

// The other kinds keep their painting inside their place, by a clip or by drawing inwards. A
// line's pen reaches beyond its end points, so its extent is padded.
QRect Surface::extentOf(const Control& c) {
  if (c.kind() == Kind::Line) return lineBounds(static_cast<const Line&>(c));
  return rectOf(c.place());
}

// --- Surface ---------------------------------------------------------------------

Surface::Surface(FormView& view, ControlView* frame, QWidget* parent)
    : QWidget(parent), view_(view), frame_(frame) {
  if (frame_ != nullptr) {
    back_ = colourOf(static_cast<const Frame*>(frame_->control)->backColor());
  } else {
    back_ = colourOf(view.form->design().backColor);
  }
  // Without tracking, Qt would report pointer moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Tells Qt not to clear the background, so paintEvent must cover the whole exposed area itself,
  // which its first fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintFrame(QPainter& p) {
  const auto* f = static_cast<const Frame*>(frame_->control);
  if (f == nullptr || !f->border()) return;
  const QFont& font = fontOf(f->font());
  const QFontMetrics fm(font);
  const QString caption = toQString(f->caption());
  // The top border runs through the middle of the caption: with a caption height of 15 it lies at
  // row 7.
  const int top = caption.isEmpty() ? 0 : fm.height() / 2;
  // drawRect with a one-pixel pen reaches one pixel past the rectangle's right and bottom, and the
  // white copy lies one further. The 2 taken off leaves room for both.
  const QRect box = rect().adjusted(0, top, -2, -2);
  p.setPen(QColor(160, 160, 160));
  p.drawRect(box);
  p.setPen(Qt::white);
  p.drawRect(box.translated(1, 1));
  if (!caption.isEmpty()) {
    const QRect text(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
    // Blanks the stretch of border behind the caption, so this has to follow the two outlines and
    // come before the text.
    p.fillRect(text, back_);
    p.setFont(font);
    p.setPen(f->enabled() ? colourOf(f->foreColor()) : greyText());
    p.drawText(text, Qt::AlignCenter, caption);
  }
}

void Surface::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect area = e->rect();
  p.fillRect(area, back_);
  if (frame_ == nullptr) {
    if (!view_.picture.isNull()) p.drawImage(0, 0, view_.picture);
  } else if (frame_->control != nullptr) {
    paintFrame(p);
  }
  // List order is stacking order: later entries paint over earlier ones, and hit searches from the
  // other end to match. Entries whose drawn area misses the exposed rectangle are skipped.
  for (const ControlView* v : lightweight_) {
    const Control* c = v->control;
    if (c == nullptr || !c->visible() || !v->drawn.intersects(area)) continue;
    switch (c->kind()) {
      case Kind::Label:
        paintLabel(p, *static_cast<const Label*>(c));
        break;
      case Kind::Shape:
        paintShape(p, *static_cast<const Shape*>(c));
        break;
      case Kind::Line:
        paintLine(p, *static_cast<const Line*>(c));
        break;
      case Kind::Image: {
        const auto& im = *static_cast<const Image*>(c);
        if (im.picture().empty()) break;
        const QImage pm = imageOf(im.picture());
        const QRect r = rectOf(im.place());
        p.save();
        p.setClipRect(r);
        // A stretched picture fills the control's box, smoothed. Otherwise it keeps its own size
        // from the top left corner, and the clip cuts off what does not fit.
        if (im.stretch()) {
          p.setRenderHint(QPainter::SmoothPixmapTransform);
          p.drawImage(r, pm);
        } else {
          p.drawImage(r.topLeft(), pm);
        }
        p.restore();
        break;
      }
      default:
        break;
    }
  }
}

// Searches backwards, so where controls overlap the one painted last wins. A disabled label is
// returned too and hides what lies beneath it; whether it may act on the pointer is left to taker.
ControlView* Surface::hit(QPoint pos) const {
  // Labels and images take the pointer; shapes and lines let it through to the window.
  for (auto it = lightweight_.rbegin(); it != lightweight_.rend(); ++it) {
    const Control* c = (*it)->control;
    if (c == nullptr || !c->visible()) continue;
    if (c->kind() != Kind::Label && c->kind() != Kind::Image) continue;
    if (rectOf(c->place()).contains(pos)) return *it;
  }
  return nullptr;
}

namespace {

// The label or image under the pointer when it takes input now; null otherwise.
Control* taker(ControlView* v) {
  if (v == nullptr || v->control == nullptr || !v->control->acceptsInput()) return nullptr;
  return v->control;
}

}  // namespace

Control* Surface::windowedAt(QPoint pos) const {
  // childAt gives the deepest widget, for example a text area's viewport. Climbing to the direct
  // child of this surface gives the widget that a ControlView can be matched against.
  QWidget* w = childAt(pos);
  while (w != nullptr && w->parentWidget() != this) w = w->parentWidget();
  if (w == nullptr) return nullptr;
  for (const auto& cv : view_.controls)
    if (cv->widget == w) return cv->control;
  return nullptr;
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  // A windowed control hands the pointer on to its container only while it is disabled.
  Control* over = nullptr;
  if (ControlView* v = hit(pos))
    over = v->control;
  else if (Control* c = windowedAt(pos))
    over = c;
  else if (frame_ != nullptr)
    over = frame_->control;
  FormView& fv = view_;
  // The control was chosen beforehand, in the order label or image, windowed child, then the frame
  // itself. With none of these the move belongs to the form. The form is looked up only when the
  // function runs, since detach sets it to null.
  fv.fe.input([&fv, over] {
    if (fv.form == nullptr) return;
    if (over != nullptr)
      fv.form->userMouseMove(*over);
    else
      fv.form->userMouseMove();
  });
}

void Surface::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  ControlView* v = hit(e->position().toPoint());
  // The view is remembered and not the control, because the release compares views. A press on a
  // disabled label leaves null here, so the release that follows does nothing.
  pressed_ = taker(v) != nullptr ? v : nullptr;
  doubleClicked_ = false;
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  ControlView* v = pressed_;
  pressed_ = nullptr;
  // A click is a press and a release over the same control; the release that
  // ends a double click is no click of its own.
  if (v == nullptr || doubleClicked_ || hit(e->position().toPoint()) != v) return;
  // Asked again at the release: the control may have been disabled or detached since the press.
  Control* c = taker(v);
  if (c == nullptr) return;
  view_.fe.input([c] {
    if (c->kind() == Kind::Label)
      static_cast<Label*>(c)->userClick();
    else
      static_cast<Image*>(c)->userClick();
  });
}

void Surface::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // Qt sends press, release, double click, release. The first pair gives a label its userClick,
  // this event its userSecondClick, and the flag makes the last release do nothing until the next
  // press clears it.
  doubleClicked_ = true;
  pressed_ = nullptr;
  Control* c = taker(hit(e->position().toPoint()));
  if (c == nullptr || c->kind() != Kind::Label) return;
  view_.fe.input([c] { static_cast<Label*>(c)->userSecondClick(); });
}

// --- Text boxes ------------------------------------------------------------------------

namespace {

// Keys that a text box types, as the key press codes the model takes.
bool typedKeys(const QKeyEvent* e, QString& out) {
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
  // Control alone marks a shortcut and types nothing. Control with Alt goes through, since that is
  // how AltGr characters can arrive.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return false;
  const QString text = e->text();
  if (text.isEmpty()) return false;
  // One control character is enough to refuse the whole text, so out is only set when every
  // character can be typed.
  for (QChar ch : text)
    if (ch.unicode() < 32 || ch.unicode() == 127) return false;
  out = text;
  return true;
}

void sendKeys(FrontEnd& fe, ControlView& v, const QString& keys) {
  // Both references are used when the function runs, and keys is often a local of the caller, so
  // this relies on input running the function before it returns.
  fe.input([&v, &keys] {
    for (QChar ch : keys) {
      // The key may close the window: then the rest goes nowhere.
      auto* box = static_cast<TextBox*>(v.control);
      // The control is fetched again for each character, and a false from userKey ends the rest.
      // The code is a signed 16-bit number, so characters from 0x8000 up arrive negative: 0xFF21
      // becomes -223. A character outside the basic plane is sent as its two surrogates.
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
  // Skips the '\r' of each pair and counts everything else. In "a\r\nb" the model's position 3,
  // before the b, becomes 2. A lone '\r' counts as one, as shownText turns it into one '\n'.
  // Positions past the end stop at the end.
  int shown = 0;
  for (int i = 0; i < pos && i < static_cast<int>(text.size()); ++i)
    if (!(text[static_cast<std::size_t>(i)] == u'\r' && i + 1 < static_cast<int>(text.size()) &&
          text[static_cast<std::size_t>(i) + 1] == u'\n'))
      ++shown;
  return shown;
}

QString shownText(const String& text) {
  QString s = toQString(text);
  // Pairs first, or each would show as two line ends and the positions from shownPosition would no
  // longer fit.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar(u'\r'), QChar(u'\n'));
  return s;
}

}  // namespace

LineBox::LineBox(ControlView& v, QWidget* parent) : QLineEdit(parent), v_(v) {
  const auto& t = *static_cast<const TextBox*>(v.control);
  setFont(fontOf(t.font()));
  setFrame(t.border());
  setAlignment(horizontal(t.align()) | Qt::AlignTop);
  setContextMenuPolicy(Qt::NoContextMenu);  // its entries would edit behind the model's back
  // Text dropped in, or dragged out of the box, would also change it without passing through the
  // model.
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
  // setText moves the cursor to the end and drops the selection, so it is skipped for equal text,
  // and the caret is set after it in either case.
  if (text() != shown) setText(shown);
  if (t->selLength() > 0) {
    // An anchor at the far end means the selection was made leftwards. With start 2, length 3 and
    // anchor 5, setSelection(5, -3) selects the same characters but leaves the cursor at 2, where
    // the next Shift+arrow goes on.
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
    // -1 means no anchor; it also keeps mouseMoveEvent from treating a later move as a drag.
    v_.anchor = -1;
    v_.owner->fe.input([t, to] { t->userSetCaret(to); });
    return;
  }
  // An anchor at neither end of the present selection is left over from an earlier one, so
  // extending starts again from the selection's start.
  if (v_.anchor != start && v_.anchor != end) v_.anchor = start;
  const int a = v_.anchor;
  // The model takes a start and a length and knows no direction. Anchor 5 and target 3 become
  // start 3, length 2; the kept anchor lets showModel put the cursor back at the left end.
  v_.owner->fe.input([t, a, to] { t->userSetCaret(std::min(a, to), std::abs(to - a)); });
}

// QLineEdit's own key handling is not called on any path, so a key changes the text only by way of
// the model.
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
    // With a password character set the key is swallowed without copying or deleting, so the
    // hidden text does not reach the clipboard.
    if (t->passwordChar() == 0 && t->selLength() > 0) {
      QGuiApplication::clipboard()->setText(toQString(StringView(t->text()).substr(
          static_cast<std::size_t>(start), static_cast<std::size_t>(t->selLength()))));
      // Cutting is copying followed by the model's delete; the clipboard must be filled first,
      // while the selected text still exists.
      if (e->matches(QKeySequence::Cut)) fe.input([t] { t->userDelete(); });
    }
    return;
  }
  switch (e->key()) {
    case Qt::Key_Delete:
      fe.input([t] { t->userDelete(); });
      return;
    case Qt::Key_Left:
      // Without Shift an existing selection collapses to its left end. Otherwise the moving end
      // goes one to the left, stopping at 0: with 2 to 5 selected and the anchor at 5, Shift+Left
      // calls moveCaret(1, true) and the selection becomes 1 to 5.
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
  // An ignored key travels on to the parent widget, which gives it a chance to be handled there.
  e->ignore();
}

void LineBox::inputMethodEvent(QInputMethodEvent* e) {
  // Only the finished text of a composition is taken, and it goes the same way as typed keys; text
  // still being composed changes nothing.
  if (!e->commitString().isEmpty()) sendKeys(v_.owner->fe, v_, e->commitString());
  e->accept();
}

void LineBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || box() == nullptr) return;
  const int pos = cursorPositionAt(e->position().toPoint());
  // The anchor for a drag that may follow; mouseMoveEvent selects from here to the pointer.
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
  v_.owner->fe.input([&v, dragging, pos] {
    // The model's mouse move may detach the control, so it is fetched again before the selection
    // is set. A drag from 6 back to 2 gives start 2, length 4.
    if (auto* box = static_cast<TextBox*>(v.control)) box->form().userMouseMove(*box);
    if (!dragging) return;
    if (auto* box = static_cast<TextBox*>(v.control))
      box->userSetCaret(std::min(v.anchor, pos), std::abs(pos - v.anchor));
  });
}

// Empty so that QLineEdit's own release handling does not run; the press and the moves have
// already given the model its caret and selection.
void LineBox::mouseReleaseEvent(QMouseEvent*) {}

void LineBox::mouseDoubleClickEvent(QMouseEvent* e) {
  TextBox* t = box();
  if (e->button() != Qt::LeftButton || t == nullptr) return;
  // QLineEdit is not called, so its habit of selecting the word under a double click does not
  // apply here.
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
  // Has to follow setReadOnly, which sets interaction flags of its own and would otherwise undo
  // the keyboard selection.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFrameShape(t.border() ? QFrame::StyledPanel : QFrame::NoFrame);
  setVerticalScrollBarPolicy(t.scrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setFocusPolicy(Qt::StrongFocus);
  // The viewport receives the mouse events of a scrolling widget, so tracking is switched on there
  // and not on the text edit.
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
  const int room = viewport()->height() + viewportMargins().bottom() - margin;
  const int spare = room > step ? room % step : 0;
  // New margins resize the viewport and bring another resize event. That one finds the same spare,
  // and the comparison ends the round.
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
  // The distance is usually zero or negative. With ascent 12, descent 3 and leading 1.4, Qt's
  // height is 16.4, rounded up to 17; the wanted step is 15, so the distance is -2.
  spacing.setLineHeight(lineStepOf(font()) - natural, QTextBlockFormat::LineDistanceHeight);
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.mergeBlockFormat(spacing);
}

TextBox* TextArea::box() const { return static_cast<TextBox*>(v_.control); }

void TextArea::showModel(bool caret) {
  const TextBox* t = box();
  if (t == nullptr) return;
  const QString shown = shownText(t->displayText());
  const bool replaced = toPlainText() != shown;
  if (replaced) {
    setPlainText(shown);
    // The new text starts with default block formats, so the spacing has to be applied after each
    // replacement.
    spaceLines();
  }
  // When the text is the same and the model did not move the caret, the cursor is left alone, so
  // the reader's own selection and scroll position survive.
  if (replaced || caret) {
    QTextCursor c = textCursor();
    // The position is counted in text() while the box shows displayText(), so it is held within
    // the shown length; QTextCursor refuses positions beyond it.
    c.setPosition(std::min(shownPosition(t->text(), t->selStart()), static_cast<int>(shown.size())));
    setTextCursor(c);
  }
}

void TextArea::keyPressEvent(QKeyEvent* e) {
  TextBox* t = box();
  if (t == nullptr) return;
  FrontEnd& fe = v_.owner->fe;
  if (e->matches(QKeySequence::Paste)) {
    // Line ends stay in the pasted text here, whereas LineBox cuts it at the first one.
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
  QTextEdit::mousePressEvent(e);
  TextBox* t = box();
  if (e->button() != Qt::LeftButton || t == nullptr) return;
  v_.owner->fe.input([t] { t->userClick(); });
}

void TextArea::mouseMoveEvent(QMouseEvent* e) {
  QTextEdit::mouseMoveEvent(e);
  // Accepted so that the move does not travel on to the surface behind, which reports moves
  // itself.
  e->accept();
  if (TextBox* t = box()) v_.owner->fe.input([t] { t->form().userMouseMove(*t); });
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* e) {
  QTextEdit::mouseDoubleClickEvent(e);
  TextBox* t = box();
  if (e->button() != Qt::LeftButton || t == nullptr) return;
  v_.owner->fe.input([t] { t->userSecondClick(); });
}

void TextArea::focusInEvent(QFocusEvent* e) {
  QTextEdit::focusInEvent(e);
  v_.owner->fe.qtFocused(v_);
}

// --- Buttons ---------------------------------------------------------------------------

namespace {

bool clickModel(Control* c) {
  switch (c->kind()) {
    case Kind::CommandButton:
      return static_cast<CommandButton*>(c)->userClick();
    case Kind::FormsButton:
      return static_cast<FormsButton*>(c)->userClick();
    case Kind::OptionButton:
      return static_cast<OptionButton*>(c)->userClick();
    case Kind::CheckBox:
      return static_cast<CheckBox*>(c)->userClick();
    default:
      return false;
  }
}

// The arrow keys on an option button choose the next of its group; true when the key was one.
bool optionArrow(ControlView& v, const QKeyEvent* e) {
  auto* o = v.control != nullptr && v.control->kind() == Kind::OptionButton
                ? static_cast<OptionButton*>(v.control)
                : nullptr;
  // Other kinds and a detached control leave the key to the caller, which passes it on to Qt.
  if (o == nullptr) return false;
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      v.owner->fe.input([o] { o->userArrowKey(false); });
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      v.owner->fe.input([o] { o->userArrowKey(true); });
      return true;
    default:
      return false;
  }
}

void connectClick(QAbstractButton* b, ControlView& v) {
  // With the button as context object the connection ends when the button does. The view is held
  // by reference and so has to outlive the button, which is why ~WindowWidget deletes the children
  // first.
  QObject::connect(b, &QAbstractButton::clicked, b, [&v] {
    if (v.control == nullptr) return;
    v.owner->fe.input([&v] {
      if (v.control != nullptr) clickModel(v.control);
    });
  });
}

// A classic raised (or pressed) 3D edge, two pixels deep, inside r.
void paintEdge(QPainter& p, QRect r, bool sunken) {
  const QColor light(255, 255, 255), face(227, 227, 227), shadow(160, 160, 160), dark(105, 105, 105);
  const QColor outerTL = sunken ? dark : light, outerBR = sunken ? light : dark;
  const QColor innerTL = sunken ? shadow : face, innerBR = sunken ? face : shadow;
  auto frame = [&p](QRect b, const QColor& tl, const QColor& br) {
    p.fillRect(QRect(b.left(), b.top(), b.width(), 1), tl);
    p.fillRect(QRect(b.left(), b.top(), 1, b.height()), tl);
    // The lower and right strips come last and so own the two corners they share with the upper
    // and left ones.
    p.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), br);
    p.fillRect(QRect(b.right(), b.top(), 1, b.height()), br);
  };
  frame(r, outerTL, outerBR);
  frame(r.adjusted(1, 1, -1, -1), innerTL, innerBR);
}

// A disabled button's picture, greyed as classic buttons grey theirs: its dark
// pixels in the grey of disabled text over a white copy one pixel down and right.
QImage greyedOf(const QImage& picture) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage ink(source.size(), QImage::Format_ARGB32);
  ink.fill(Qt::transparent);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const QRgb p = source.pixel(x, y);
      // Ink is what is at least half opaque and darker than grey 160. Pure blue has a qGray of 39
      // and is kept; a light grey of 200 is dropped and stays transparent.
      if (qAlpha(p) >= 128 && qGray(p) < 160) ink.setPixel(x, y, 0xFF000000u);
    }
  QImage out(source.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  auto stamp = [&p, &ink](QPoint at, const QColor& colour) {
    QImage tinted = ink;
    QPainter t(&tinted);
    // SourceIn keeps the mask's alpha and replaces its colour, so only the ink pixels take the
    // tint.
    t.setCompositionMode(QPainter::CompositionMode_SourceIn);
    t.fillRect(tinted.rect(), colour);
    t.end();
    p.drawImage(at, tinted);
  };
  // White goes first so that the grey lies over it. The result has the picture's size, so white
  // shifted past the right or bottom edge is lost.
  stamp({1, 1}, Qt::white);
  stamp({0, 0}, greyText());
  p.end();
  return out;
}

}  // namespace

Button::Button(ControlView& v, QWidget* parent) : QPushButton(parent), v_(v) {
  setFont(fontOf(static_cast<const Captioned*>(v.control)->font()));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAutoDefault(false);
  // Lets isChecked() hold the chosen state, which paintEvent draws as a sunken button.
  if (v.control->kind() == Kind::OptionButton) setCheckable(true);
  connectClick(this, v);
}

bool Button::drawnByUs() const {
  const Control* c = v_.control;
  // Without a control the button is still painted here, from its own picture, text and back
  // colour, none of which needs the model.
  if (c == nullptr) return true;
  switch (c->kind()) {
    case Kind::CommandButton:
      return static_cast<const CommandButton*>(c)->graphical();
    case Kind::FormsButton:
    case Kind::OptionButton:
      return true;
    default:
      return false;
  }
}

void Button::paintEvent(QPaintEvent* e) {
  if (!drawnByUs()) {
    QPushButton::paintEvent(e);
    return;
  }
  QPainter p(this);
  const QRect r = rect();
  const bool sunken = isDown() || isChecked();
  p.fillRect(r, back_);
  paintEdge(p, r, sunken);
  // Picture and caption move one pixel with the sunken edge, which makes the face seem to go down.
  const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
  if (!picture_.isNull()) {
    const QPoint at = r.center() - QPoint(picture_.width() / 2, picture_.height() / 2) + shift;
    if (v_.control == nullptr || v_.control->enabled()) {
      p.drawImage(at, picture_);
    } else {
      // Made at the first disabled painting and then kept, so it is right only as long as picture_
      // stays the same; a changed picture needs greyed_ to be null again.
      if (greyed_.isNull()) greyed_ = greyedOf(picture_);
      p.drawImage(at, greyed_);
    }
  }
  const QString caption = text();
  if (!caption.isEmpty()) {
    // Three pixels of inset keep the caption clear of the two-pixel edge.
    const QRect area = r.adjusted(3, 3, -3, -3).translated(shift);
    const TextLines lines(p, caption, font(), area.width(), Qt::AlignCenter);
    if (v_.control == nullptr || v_.control->enabled()) {
      p.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    } else {
      p.setPen(Qt::white);
      lines.draw(p, area.translated(1, 1));
      p.setPen(greyText());
    }
    lines.draw(p, area);
  }
  if (hasFocus()) {
    QPen dotted(QColor(0, 0, 0), 1, Qt::DotLine);
    p.setPen(dotted);
    // The outline reaches one pixel past the rectangle's right and bottom, so 5 there matches 4 at
    // the left and top: a button 80 wide gets its lines at columns 4 and 75, four pixels free on
    // either side.
    p.drawRect(r.adjusted(4, 4, -5, -5));
  }
}

void Button::keyPressEvent(QKeyEvent* e) {
  const Control* c = v_.control;
  // Return and Enter click these two kinds directly. Repeats are left out, so holding the key down
  // does not click again through this branch.
  if (c != nullptr && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() &&
      (c->kind() == Kind::CommandButton || c->kind() == Kind::FormsButton)) {
    ControlView& v = v_;
    v_.owner->fe.input([&v] {
      if (v.control != nullptr) clickModel(v.control);
    });
    return;
  }
  if (optionArrow(v_, e)) return;
  QPushButton::keyPressEvent(e);
}

void Button::mouseMoveEvent(QMouseEvent* e) {
  QPushButton::mouseMoveEvent(e);
  // The pointer is over this control, not over the window behind it.
  e->accept();
  if (Control* c = v_.control) v_.owner->fe.input([c] { c->form().userMouseMove(*c); });
}

void Button::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  v_.owner->fe.qtFocused(v_);
}

template <class Box>
Toggle<Box>::Toggle(ControlView& v, QWidget* parent) : Box(parent), v_(v) {
  this->setFont(fontOf(static_cast<const Captioned*>(v.control)->font()));
  this->setAutoExclusive(false);  // the model keeps an option button's group
  this->setAutoFillBackground(true);
  this->setFocusPolicy(Qt::StrongFocus);
  connectClick(this, v);
}

template <class Box>
void Toggle<Box>::keyPressEvent(QKeyEvent* e) {
  // A check box is not an option button, so optionArrow declines its arrow keys and they go to Qt
  // as usual.
  if (!optionArrow(v_, e)) Box::keyPressEvent(e);
}

template <class Box>
void Toggle<Box>::mouseMoveEvent(QMouseEvent* e) {
  Box::mouseMoveEvent(e);
  e->accept();
}

template <class Box>
void Toggle<Box>::focusInEvent(QFocusEvent* e) {
  Box::focusInEvent(e);
  v_.owner->fe.qtFocused(v_);
}

// The template's members are defined in this source file, so each Box in use has to be
// instantiated here; a further one needs its own line.
template class Toggle<QRadioButton>;
template class Toggle<QCheckBox>;

// --- Lists -------------------------------------------------------------------------------

namespace {

void setListLook(QListWidget* w, const Font& font) {
  w->setFont(fontOf(font));
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->setContextMenuPolicy(Qt::NoContextMenu);
  w->setFocusPolicy(Qt::StrongFocus);
  w->setUniformItemSizes(true);
}

// Folder entries are indented by their depth.
class FolderDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    // FolderList::showModel stores the depth under this role; depth 3 moves the row's content 30
    // pixels to the right.
    o.rect.adjust(index.data(Qt::UserRole).toInt() * 10, 0, 0, 0);
    QStyledItemDelegate::paint(p, o, index);
  }
};

}  // namespace

ItemList::ItemList(ControlView& v, QWidget* parent) : QListWidget(parent), v_(v) {
  setListLook(this, list()->font());
}

ListCore* ItemList::list() const { return static_cast<ListCore*>(v_.control); }

void ItemList::showModel() {
  const ListCore* l = list();
  if (l == nullptr) return;
  // Changes made here come from the model, so the list's signals are held back while they are
  // applied.
  const QSignalBlocker block(this);
  const auto& items = l->items();
  // Rows are compared before anything is rebuilt, as clearing would lose the scroll position. The
  // loop reads items only when the counts agree, so its index fits both sides.
  bool same = count() == static_cast<int>(items.size());
  for (int i = 0; same && i < count(); ++i)
    same = item(i)->text() == toQString(items[static_cast<std::size_t>(i)]);
  if (!same) {
    clear();
    for (const String& s : items) addItem(toQString(s));
  }
  const int index = l->listIndex();
  if (index >= 0 && index < count()) {
    setCurrentRow(index);
    scrollToItem(item(index));
  } else {
    clearSelection();
    setCurrentItem(nullptr);
  }
}

void ItemList::select(int row) {
  ListCore* l = list();
  // The key handler relies on this range check: in an empty list its last row is -1, and the
  // request ends here.
  if (l == nullptr || row < 0 || row >= count()) return;
  // The list does not move its own row; it asks the model, and showModel later shows whatever the
  // model settled on.
  v_.owner->fe.input([l, row] { l->userSelect(row); });
}

void ItemList::mousePressEvent(QMouseEvent* e) {
  // QListWidget is not called, so a press cannot select a row behind the model's back. A press
  // below the last item finds no item and changes nothing.
  if (e->button() != Qt::LeftButton) return;
  if (QListWidgetItem* it = itemAt(e->position().toPoint())) select(row(it));
}

// Empty, like the release, so that dragging over the rows does not make Qt select them.
void ItemList::mouseMoveEvent(QMouseEvent*) {}
void ItemList::mouseReleaseEvent(QMouseEvent*) {}
// Qt sends this in place of the second press of a quick pair, so it has to count as a press or
// fast clicking would miss every other one.
void ItemList::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void ItemList::keyPressEvent(QKeyEvent* e) {
  const ListCore* l = list();
  if (l == nullptr) return;
  const int current = l->listIndex();
  const int last = count() - 1;
  // One row less than fits, so a page keeps a row of the previous one in sight: a height of 100
  // with rows of 15 gives 6 - 1 = 5. In an empty list the size hint is negative, and the inner max
  // keeps the divisor at 1.
  const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)) - 1);
  switch (e->key()) {
    case Qt::Key_Up:
      select(std::max(0, current - 1));
      return;
    case Qt::Key_Down:
      select(std::min(last, current + 1));
      return;
    case Qt::Key_PageUp:
      select(std::max(0, current - page));
      return;
    case Qt::Key_PageDown:
      // With nothing chosen, current is -1; the paging then counts from row 0.
      select(std::min(last, std::max(0, current) + page));
      return;
    case Qt::Key_Home:
      select(0);
      return;
    case Qt::Key_End:
      select(last);
      return;
    default:
      e->ignore();
  }
}

void ItemList::focusInEvent(QFocusEvent* e) {
  QListWidget::focusInEvent(e);
  // Qt may make a row current when a list without one gets the focus, so the model's choice is put
  // back.
  showModel();
  v_.owner->fe.qtFocused(v_);
}

FolderList::FolderList(ControlView& v, QWidget* parent) : QListWidget(parent), v_(v) {
  const auto* d = static_cast<const DirListBox*>(v.control);
  setListLook(this, d->font());
  setItemDelegate(new FolderDelegate(this));
}

void FolderList::showModel() {
  const auto* d = static_cast<const DirListBox*>(v_.control);
  if (d == nullptr) return;
  const QSignalBlocker block(this);
  clear();
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  int current = -1;
  for (const auto& entry : d->entries()) {
    auto* it = new QListWidgetItem(entry.open ? openIcon : closedIcon, toQString(entry.label), this);
    it->setData(Qt::UserRole, entry.depth);
    // The item was appended to the list by its constructor, so it is the last row. Later open
    // entries overwrite earlier ones: with open, open, closed the second row becomes current.
    if (entry.open) current = count() - 1;
  }
  if (current >= 0) {
    setCurrentRow(current);
    scrollToItem(item(current));
  }
}

void FolderList::open(int row) {
  auto* d = static_cast<DirListBox*>(v_.control);
  if (d == nullptr || row < 0 || row >= count()) return;
  // Rows were added in the order of the model's entries, so the row number serves as the entry's
  // index.
  v_.owner->fe.input([d, row] { d->userSelect(row); });
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // Single clicks are left to Qt and only move the highlight; opening takes a double click or
  // Return.
  if (QListWidgetItem* it = itemAt(e->position().toPoint())) open(row(it));
}

void FolderList::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // currentRow() is -1 when no row is current, which open turns away.
    open(currentRow());
    return;
  }
  QListWidget::keyPressEvent(e);
}

void FolderList::mouseMoveEvent(QMouseEvent* e) {
  QListWidget::mouseMoveEvent(e);
  e->accept();
}

void FolderList::focusInEvent(QFocusEvent* e) {
  QListWidget::focusInEvent(e);
  v_.owner->fe.qtFocused(v_);
}

// --- Colours ------------------------------------------------------------------------------

namespace {

struct Role {
  QPalette::ColorRole role;
  QColor colour;
};

// The same colours in every state: what greys a control is its own Enabled, not its window's.
void setColours(QWidget* w, std::initializer_list<Role> roles) {
  // Starting from the widget's present palette leaves the roles that are not listed as they were.
  QPalette pal = w->palette();
  for (const Role& r : roles)
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      pal.setColor(group, r.role, r.colour);
  w->setPalette(pal);
}

}  // namespace

void showLook(ControlView& cv) {
  const Control* c = cv.control;
  QWidget* w = cv.widget;
  if (c == nullptr || w == nullptr) return;
  // Every windowed kind has colours of its own; a frame's surface takes its back colour when made.
  const auto& s = static_cast<const Styled&>(*c);
  const QColor back = colourOf(s.backColor());
  // The grey is chosen here, from the model's state, because setColours gives each palette group
  // the same colour and Qt's own greying no longer shows.
  const QColor fore = c->enabled() ? colourOf(s.foreColor()) : greyText();
  switch (c->kind()) {
    case Kind::TextBox: {
      const std::initializer_list<Role> roles = {
          {QPalette::Base, back}, {QPalette::Window, back}, {QPalette::Text, fore}};
      setColours(w, roles);
      // The text is painted on the viewport, so that needs the colours too. Window, on the text
      // edit itself, fills the strip that resizeEvent keeps free under the last whole line.
      if (auto* area = qobject_cast<QTextEdit*>(w)) setColours(area->viewport(), roles);
      break;
    }
    case Kind::CommandButton:
    case Kind::FormsButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
      setColours(w, {{QPalette::Button, back},
                     {QPalette::Window, back},
                     {QPalette::ButtonText, fore},
                     {QPalette::WindowText, fore}});
      // Button fills its face from this colour and not from the palette when it draws itself. The
      // cast gives null for the radio and check boxes, which need only the palette.
      if (auto* b = dynamic_cast<Button*>(w)) b->setBack(back);
      break;
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox:
      setColours(w, {{QPalette::Base, back},
                     {QPalette::Text, fore},
                     {QPalette::Highlight, colourOf(sys::Highlight)},
                     {QPalette::HighlightedText, Qt::white}});
      break;
    default:
      break;
  }
}

}  // namespace forms::qt
