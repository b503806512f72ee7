#pragma once

#include <QLineEdit>
#include <QTextEdit>

#include "forms/TextBox.h"

namespace forms::qt {

struct ControlView;

// One-line text box.
class LineBox : public QLineEdit {
 public:
  LineBox(ControlView& v, QWidget* parent);
  void showModel();  // text, caret and selection as the model holds them

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  TextBox* box() const;
  void moveCaret(int to, bool extend);
  ControlView& v_;
};

// Multi-line text box: shown read-only; typing still goes to the model.
class TextArea : public QTextEdit {
 public:
  TextArea(ControlView& v, QWidget* parent);
  void showModel(bool caret);  // caret: the model moved it

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TextBox* box() const;
  void spaceLines();
  ControlView& v_;
};

}  // namespace forms::qt
