#pragma once
// The widgets that stand for a loaded window and its controls. Each keeps a
// pointer to its model control, cleared when the window is unloaded, so a
// widget that outlives its window for a moment never touches the model.
// A widget never changes its own state from input: input goes to the model's
// user entries, and the front end shows what the model then holds.

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"

class QAction;
class QMenu;
class QMenuBar;
class QPainter;

namespace forms::qt {

class FrontEnd;
class Surface;
class WindowWidget;
struct FormView;

struct ControlView {
  Control* control = nullptr;  // null once the window is unloaded
  FormView* owner = nullptr;
  Surface* container = nullptr;  // draws it (lightweight) or holds its widget
  QWidget* widget = nullptr;     // windowed controls only
  QRect drawn;                   // lightweight: the last place drawn, in the container
  QAction* action = nullptr;     // menu entries
  QMenu* menu = nullptr;         // menu entries that hold others
  int anchor = -1;               // text box: the fixed end of a selection being made
};

struct FormView {
  FormView(FrontEnd& f, Form& m) : fe(f), form(&m) {}
  FrontEnd& fe;
  Form* form;  // null once unloaded
  WindowWidget* window = nullptr;
  QMenuBar* menuBar = nullptr;
  Surface* client = nullptr;
  std::vector<std::unique_ptr<ControlView>> controls;
  QImage picture;  // the window's picture, drawn at the top-left corner; it holds the bitmap

  // Cuts every link to the model, both ways.
  void detach();
};

// The top-level window. It owns its view, so the view outlives every widget in it.
class WindowWidget : public QWidget {
 public:
  WindowWidget(std::unique_ptr<FormView> view, Qt::WindowFlags flags);
  ~WindowWidget() override;
  FormView& view() { return *view_; }
  void layOut();
  // The window shows a new load of its form: the old view, with the widgets
  // that show it, moves into a hidden husk, to be deleted once no input of
  // theirs is running. Returns the husk.
  WindowWidget* renew(std::unique_ptr<FormView> view);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::unique_ptr<FormView> view_;
};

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

// Multi-line text as the classic platform lays it: wrapped at word breaks,
// its lines the font's ascent and descent apart, without Qt's extra leading.
// A single line lies where QPainter::drawText would put it.
int lineStepOf(const QFont& font);
class TextLines {
 public:
  TextLines(QPainter& p, const QString& text, const QFont& font, int width, Qt::Alignment align);
  void draw(QPainter& p, const QRect& r) const;  // in r, aligned as asked

 private:
  QTextLayout layout_;
  Qt::Alignment align_;
  qreal height_ = 0;
};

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

// List boxes and file lists: the selection is the model's.
class ItemList : public QListWidget {
 public:
  ItemList(ControlView& v, QWidget* parent);
  void showModel();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  ListCore* list() const;  // null once the window is unloaded
  void select(int row);
  ControlView& v_;
};

// Folder list: the folders from the root down, then the current one's own.
// A double click or Enter opens the highlighted folder.
class FolderList : public QListWidget {
 public:
  FolderList(ControlView& v, QWidget* parent);
  void showModel();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  void open(int row);
  ControlView& v_;
};

// A windowed control's colours as the model holds them. Only its own Enabled
// greys it: a disabled window keeps its look, as classic windows do.
void showLook(ControlView& cv);

}  // namespace forms::qt
