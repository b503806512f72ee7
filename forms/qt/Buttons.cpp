/*
 * Links Qt's push buttons, option buttons and check boxes to their model controls and paints the
 * classic raised button. Clicks, Enter and arrow keys go through the front end's input to the
 * model, and the model's new state comes back later through setChecked, setPicture and setBack.
 * Both classes keep a reference to their ControlView, which must live as long as they handle
 * events; its control turns null once the link is cut, so event code allows for that.
 */
#include "forms/qt/Buttons.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "forms/Buttons.h"
#include "forms/qt/FrontEnd.h"
#include "forms/qt/Look.h"
#include "forms/qt/TextLines.h"
#include "forms/qt/Window.h"

namespace forms::qt {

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

// nextCheckState is empty in both widget classes, so a click leaves the check mark alone until the
// model's value is applied.
void connectClick(QAbstractButton* b, ControlView& v) {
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
    // Bottom and right come last and so own the top-right and bottom-left corners. QRect's
    // bottom() is top + height - 1: a frame 20 high from row 0 ends on row 19, still inside.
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
      // Keeps pixels at least half opaque and darker than 160: an opaque grey of 100 becomes ink,
      // while one of 200, or a black of alpha 100, stays clear.
      if (qAlpha(p) >= 128 && qGray(p) < 160) ink.setPixel(x, y, 0xFF000000u);
    }
  QImage out(source.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  auto stamp = [&p, &ink](QPoint at, const QColor& colour) {
    QImage tinted = ink;
    QPainter t(&tinted);
    // SourceIn keeps the ink's alpha, so the fill colours the ink alone and clear pixels stay
    // clear.
    t.setCompositionMode(QPainter::CompositionMode_SourceIn);
    t.fillRect(tinted.rect(), colour);
    t.end();
    p.drawImage(at, tinted);
  };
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
  if (v.control->kind() == Kind::OptionButton) setCheckable(true);
  connectClick(this, v);
}

bool Button::drawnByUs() const {
  const Control* c = v_.control;
  // With the link cut, paintEvent takes its own path, which tests for null and paints the button
  // as enabled.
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
  const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
  if (!picture_.isNull()) {
    // On a button 100 wide center() is 49, so a picture 32 wide starts at 33, or at 34 when
    // sunken.
    const QPoint at = r.center() - QPoint(picture_.width() / 2, picture_.height() / 2) + shift;
    if (v_.control == nullptr || v_.control->enabled()) {
      p.drawImage(at, picture_);
    } else {
      if (greyed_.isNull()) greyed_ = greyedOf(picture_);
      p.drawImage(at, greyed_);
    }
  }
  const QString caption = text();
  if (!caption.isEmpty()) {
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
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width, hence 5
    // against 4: on a button 100 wide the dots run from 4 to 95, four pixels clear of either side.
    p.drawRect(r.adjusted(4, 4, -5, -5));
  }
}

void Button::keyPressEvent(QKeyEvent* e) {
  const Control* c = v_.control;
  // With auto default off, Qt does not click a plain button on Enter, so it is done here. Repeats
  // of a held key are left out: one press clicks once.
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
  // The model's focus follows Qt's here; qtFocused ignores a change made during sync or one the
  // model already has, so the two do not chase each other.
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
  if (!optionArrow(v_, e)) Box::keyPressEvent(e);
}

template <class Box>
void Toggle<Box>::mouseMoveEvent(QMouseEvent* e) {
  // Box may ignore a move while no mouse button is held, which would pass it on to the parent;
  // accepting it afterwards stops that.
  Box::mouseMoveEvent(e);
  e->accept();
}

template <class Box>
void Toggle<Box>::focusInEvent(QFocusEvent* e) {
  Box::focusInEvent(e);
  v_.owner->fe.qtFocused(v_);
}

// The members are defined in this file, so another Box type needs its line here as well as the
// extern one in the header.
template class Toggle<QRadioButton>;
template class Toggle<QCheckBox>;

}  // namespace forms::qt
