/*
 * Paints the background of a window or frame and the controls that have no widget of their own,
 * and turns mouse events over them into calls on the model. Painting walks lightweight_ forwards
 * and hit walks it backwards, so of two overlapping controls the one drawn later is found first.
 * The covers tests follow the geometry of the paint functions, so a change to one side needs its
 * match on the other. A press is kept in pressed_ until the release decides whether it was a
 * click, and calls into the model go through the front end's input.
 */
#include "forms/qt/Surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "forms/Frame.h"
#include "forms/Lightweight.h"
#include "forms/qt/FrontEnd.h"
#include "forms/qt/Look.h"
#include "forms/qt/PictureReader.h"
#include "forms/qt/TextLines.h"
#include "forms/qt/Window.h"

namespace forms::qt {

namespace {

QRect lineBounds(const Line& l) {
  const QPoint a(px(l.x1()), px(l.y1()));
  const QPoint b(px(l.x2()), px(l.y2()));
  // The pen reaches about half its width past the line; padding by the whole width leaves room for
  // round ends and rounding.
  const int pad = std::max(1, l.borderWidth());
  return QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
}

void paintLabel(QPainter& p, const Label& l) {
  const QRect r = rectOf(l.place());
  if (!l.transparent()) p.fillRect(r, colourOf(l.backColor()));
  if (l.caption().empty()) return;
  p.save();
  p.setClipRect(r);
  // Classic labels put their text at the top and wrap it at word breaks.
  const TextLines lines(p, captionOf(l.font(), l.caption()), fontOf(l.font()), r.width(),
                        alignmentOf(l.align()) | Qt::AlignTop);
  if (l.enabled()) {
    p.setPen(colourOf(l.foreColor()));
  } else {
    // A disabled label is drawn twice, white one pixel down and right, then grey on top, which
    // makes it look engraved. The grey must come second or the white would cover it.
    p.setPen(Qt::white);
    lines.draw(p, r.translated(1, 1));
    p.setPen(greyText());
  }
  lines.draw(p, r);
  p.restore();
}

// How wide a rectangle's border is drawn, inside its box; 0 for none.
int borderOf(const Shape& s, const QRect& r) {
  // The cap keeps a thick border inside a small box: with width 10 in a box 5 pixels high, (5 + 1)
  // / 2 gives 3, and the top and bottom strips together just fill it.
  const int bw = s.border() ? std::max(1, s.borderWidth()) : 0;
  return std::min(bw, (std::min(r.width(), r.height()) + 1) / 2);
}

// The largest circle that fits the box, centred in it.
QRectF circleOf(const QRect& r) {
  const int d = std::min(r.width(), r.height());
  return {r.x() + (r.width() - d) / 2.0, r.y() + (r.height() - d) / 2.0, static_cast<qreal>(d),
          static_cast<qreal>(d)};
}

void paintShape(QPainter& p, const Shape& s) {
  const QRect r = rectOf(s.place());
  if (r.isEmpty()) return;
  const QColor border = colourOf(s.borderColor());
  if (s.shape() == ShapeKind::Circle) {
    const int bw = s.border() ? std::max(1, s.borderWidth()) : 0;
    const QRectF c = circleOf(r);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(bw > 0 ? QPen(border, bw) : QPen(Qt::NoPen));
    p.setBrush(s.filled() ? QBrush(colourOf(s.fillColor())) : QBrush(Qt::NoBrush));
    // The pen is centred on the outline, so the circle shrinks by half the border on each side: a
    // border of 4 moves it in by 2, and its outer edge meets the box.
    p.drawEllipse(c.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0));
    p.restore();
    return;
  }
  if (s.filled()) p.fillRect(r, colourOf(s.fillColor()));
  if (const int w = borderOf(s, r); w > 0) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), border);
    // QRect's bottom() and right() are the last pixel inside, hence the + 1: for top 0, height 10
    // and a border of 2, bottom() is 9 and the strip covers rows 8 and 9.
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), border);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border);
  }
}

// Whether the shape is drawn on the pixel at p: its border, or all of it when filled.
bool shapeCovers(const Shape& s, QPoint p) {
  const QRect r = rectOf(s.place());
  if (!r.contains(p)) return false;
  if (s.shape() == ShapeKind::Circle) {
    const int bw = s.border() ? std::max(1, s.borderWidth()) : 0;
    const QRectF c = circleOf(r);
    const qreal radius = c.width() / 2.0;
    // Measured from the pixel's centre, not its corner, so that opposite sides of the circle are
    // treated alike.
    const QPointF d = QPointF(p) + QPointF(0.5, 0.5) - c.center();
    const qreal from = std::hypot(d.x(), d.y());
    return from <= radius && (s.filled() || from >= radius - bw);
  }
  if (s.filled()) return true;
  const int w = borderOf(s, r);
  return w > 0 && !r.adjusted(w, w, -w, -w).contains(p);
}

bool straight(const Line& l) { return l.x1() == l.x2() || l.y1() == l.y2(); }

// The pixels a straight line covers, exactly: the pen is centred on the line,
// and a wide pen's round ends reach past the end points.
QRect straightLineRect(const Line& l) {
  const QPoint a(px(l.x1()), px(l.y1()));
  const QPoint b(px(l.x2()), px(l.y2()));
  const int w = std::max(1, l.borderWidth());
  const int lo = w / 2;
  const int hi = w - 1 - lo;
  // A one-pixel line leaves out its far end: from x 10 to 20 it covers 10 to 19. At width 4, lo is
  // 2 and hi is 1, so the same line covers columns 8 to 21 and rows y - 2 to y + 1.
  const int reachLo = w > 1 ? lo : 0;
  const int reachHi = w > 1 ? hi : -1;
  QRect r;
  if (a.y() == b.y()) {
    r = QRect(QPoint(std::min(a.x(), b.x()) - reachLo, a.y() - lo),
              QPoint(std::max(a.x(), b.x()) + reachHi, a.y() + hi));
  } else {
    r = QRect(QPoint(a.x() - lo, std::min(a.y(), b.y()) - reachLo),
              QPoint(a.x() + hi, std::max(a.y(), b.y()) + reachHi));
  }
  // A one-pixel line whose ends fall on the same pixel would vanish; it becomes a single dot.
  if (r.isEmpty()) r = QRect(a.x() - lo, a.y() - lo, w, w);
  return r;
}

void paintLine(QPainter& p, const Line& l) {
  const QColor colour = colourOf(l.borderColor());
  if (straight(l)) {
    // Filled as a rectangle, not stroked, so that the painted pixels are the very ones lineCovers
    // tests.
    p.fillRect(straightLineRect(l), colour);
    return;
  }
  const int w = std::max(1, l.borderWidth());
  p.save();
  p.setPen(QPen(colour, w, Qt::SolidLine, w > 1 ? Qt::RoundCap : Qt::FlatCap));
  p.drawLine(QPoint(px(l.x1()), px(l.y1())), QPoint(px(l.x2()), px(l.y2())));
  p.restore();
}

// Whether the line is drawn on the pixel at p; a slanted one, within half its
// width of the pixel's centre.
bool lineCovers(const Line& l, QPoint p) {
  if (straight(l)) return straightLineRect(l).contains(p);
  const QPointF a(px(l.x1()), px(l.y1()));
  const QPointF ab = QPointF(px(l.x2()), px(l.y2())) - a;
  const QPointF ap = QPointF(p) + QPointF(0.5, 0.5) - a;
  // t is where on the line the point nearest the pixel lies, 0 at the first end and 1 at the
  // second. Clamping it measures pixels beyond an end from that end point, which matches the round
  // caps of a wide pen.
  const qreal t = std::clamp(QPointF::dotProduct(ap, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
  const QPointF off = ap - t * ab;
  return std::hypot(off.x(), off.y()) <= std::max(1, l.borderWidth()) / 2.0;
}

// Whether a lightweight control takes the pixel at p from what lies under it.
bool covers(const Control& c, QPoint p) {
  // Labels and images take their whole box, even where a transparent label shows what is beneath;
  // an unfilled shape takes its border alone.
  switch (c.kind()) {
    case Kind::Shape:
      return shapeCovers(static_cast<const Shape&>(c), p);
    case Kind::Line:
      return lineCovers(static_cast<const Line&>(c), p);
    default:
      return rectOf(c.place()).contains(p);
  }
}

}  // namespace

QRect Surface::extentOf(const Control& c) {
  if (c.kind() == Kind::Line) return lineBounds(static_cast<const Line&>(c));
  return rectOf(c.place());
}

Surface::Surface(FormView& view, ControlView* frame, QWidget* parent)
    : QWidget(parent), view_(view), frame_(frame) {
  // Without a frame this is the window's own surface. The colour is looked up once here, and
  // painting uses the stored value.
  if (frame_ != nullptr) {
    back_ = colourOf(static_cast<const Frame*>(frame_->control)->backColor());
  } else {
    back_ = colourOf(view.form->design().backColor);
  }
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Qt no longer clears the widget before painting, so paintEvent has to fill the whole exposed
  // area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintFrame(QPainter& p) {
  const auto* f = static_cast<const Frame*>(frame_->control);
  if (f == nullptr || !f->border()) return;
  const QFont& font = fontOf(f->font());
  const QFontMetrics fm(font);
  const QString caption = toQString(f->caption());
  const int top = caption.isEmpty() ? 0 : fm.height() / 2;
  // The top edge drops by half the caption's height so that it runs through the middle of the
  // text. The 2 leaves room for drawRect's extra pixel and the white copy's shift: in a width of
  // 100 the lines end at columns 98 and 99.
  const QRect box = rect().adjusted(0, top, -2, -2);
  p.setPen(QColor(160, 160, 160));
  p.drawRect(box);
  p.setPen(Qt::white);
  p.drawRect(box.translated(1, 1));
  if (!caption.isEmpty()) {
    const QRect text(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
    // Wipes out the border behind the caption, so it must follow the two rectangles and precede
    // the text.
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
        const QImage pm = im.stretch() ? stretchedImageOf(im.picture()) : imageOf(im.picture());
        const QRect r = rectOf(im.place());
        p.save();
        // An unstretched picture may be larger than its control; the clip cuts it off at the box.
        p.setClipRect(r);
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

ControlView* Surface::hit(QPoint pos) const {
  // The windowed controls lie above every lightweight one.
  if (windowedAt(pos) != nullptr) return nullptr;
  // From the top down. A disabled control is found too and hides those beneath it; whether it
  // takes the click is for taker to say.
  for (auto it = lightweight_.rbegin(); it != lightweight_.rend(); ++it) {
    const Control* c = (*it)->control;
    if (c != nullptr && c->visible() && covers(*c, pos)) return *it;
  }
  return nullptr;
}

namespace {

// The label or image under the pointer when it takes input now; null otherwise.
Control* taker(ControlView* v) {
  // Asked at the press and again at the release, because the control may have gone or stopped
  // taking input in between.
  if (v == nullptr || v->control == nullptr || !v->control->acceptsInput()) return nullptr;
  const Kind k = v->control->kind();
  return k == Kind::Label || k == Kind::Image ? v->control : nullptr;
}

}  // namespace

Control* Surface::windowedAt(QPoint pos) const {
  // childAt gives the innermost widget, which may be a part of a control, so the loop climbs to
  // the direct child of this surface before looking it up.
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
  if (Control* c = windowedAt(pos))
    over = c;
  else if (ControlView* v = hit(pos))
    over = v->control;
  else if (frame_ != nullptr)
    over = frame_->control;
  // The lambda holds the view rather than this surface, and checks the form when it runs.
  FormView& fv = view_;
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
  // A press on anything that takes no input clears pressed_, so its release does nothing.
  pressed_ = taker(v) != nullptr ? v : nullptr;
  doubleClicked_ = false;
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  ControlView* v = pressed_;
  // Cleared before the early returns, so that a press that came to nothing cannot pair with a
  // later release.
  pressed_ = nullptr;
  // A click is a press and a release over the same control; the release that
  // ends a double click is no click of its own.
  if (v == nullptr || doubleClicked_ || hit(e->position().toPoint()) != v) return;
  Control* c = taker(v);
  if (c == nullptr) return;
  view_.fe.input([c] {
    if (c->kind() == Kind::Label)
      static_cast<Label*>(c)->userClick();
    else
      static_cast<Image*>(c)->userClick();
  });
}

// Qt sends press, release, double click, release. The first release has already given a label its
// userClick, this adds userSecondClick, and doubleClicked_ silences the last release until the
// next press resets it. An image gets nothing for the second click.
void Surface::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  doubleClicked_ = true;
  pressed_ = nullptr;
  Control* c = taker(hit(e->position().toPoint()));
  if (c == nullptr || c->kind() != Kind::Label) return;
  view_.fe.input([c] { static_cast<Label*>(c)->userSecondClick(); });
}

}  // namespace forms::qt
