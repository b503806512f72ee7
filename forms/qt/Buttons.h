#pragma once

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace forms::qt {

struct ControlView;

// Command buttons, the letter "OK" of the other kind, and option buttons drawn as push buttons.
class Button : public QPushButton {
 public:
  Button(ControlView& v, QWidget* parent);
  void setPicture(QImage p) {
    picture_ = std::move(p);
    greyed_ = QImage();
    update();
  }
  void setBack(QColor c) {
    back_ = c;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void nextCheckState() override {}

 private:
  bool drawnByUs() const;
  ControlView& v_;
  QImage picture_;
  QImage greyed_;  // the picture as the button shows it while disabled, made when first needed
  QColor back_;
};

// Option buttons (on QRadioButton) and check boxes (on QCheckBox) drawn as such.
template <class Box>
class Toggle : public Box {
 public:
  Toggle(ControlView& v, QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void nextCheckState() override {}
  // A classic option or check box takes a click anywhere in its box.
  bool hitButton(const QPoint& p) const override { return this->rect().contains(p); }

 private:
  ControlView& v_;
};

// Made once, in Buttons.cpp.
extern template class Toggle<QRadioButton>;
extern template class Toggle<QCheckBox>;

}  // namespace forms::qt
