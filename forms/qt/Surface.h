#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

#include "forms/Control.h"

class QPainter;

namespace forms::qt {

struct ControlView;
struct FormView;

// Paints a window's client area or a frame: back colour, the window's picture,
// then the lightweight controls back to front; hit-tests them for the pointer.
class Surface : public QWidget {
 public:
  Surface(FormView& view, ControlView* frame, QWidget* parent);
  void addLightweight(ControlView* v) { lightweight_.push_back(v); }
  // Where a lightweight control paints, in this surface's coordinates.
  static QRect extentOf(const Control& c);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  // The lightweight control the pointer is over at p: the topmost drawn there,
  // none where a windowed control lies above them all. Shapes and lines count
  // only where they are drawn, and there they hide what lies under them: the
  // pointer is over the window's surface.
  ControlView* hit(QPoint p) const;
  // The control of the windowed widget (of this surface) at p, if any.
  Control* windowedAt(QPoint p) const;
  void paintFrame(QPainter& p);

  FormView& view_;
  ControlView* frame_;  // null for the client area
  QColor back_;
  std::vector<ControlView*> lightweight_;
  ControlView* pressed_ = nullptr;
  bool doubleClicked_ = false;
};

}  // namespace forms::qt
