#pragma once
// The top-level window of a loaded form, and the views that tie its widgets
// to the model. Each view keeps a pointer to its model control, cleared when
// the window is unloaded, so a widget that outlives its window for a moment
// never touches the model. A widget never changes its own state from input:
// input goes to the model's user entries, and the front end shows what the
// model then holds.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

#include "forms/Form.h"

class QAction;
class QMenu;
class QMenuBar;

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
  QImage picture;        // the window's picture, drawn at the top-left corner; it holds the bitmap
  bool sizeDue = false;  // renewed: the window takes its size once the load is done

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
  // Tab and Shift+Tab, from whichever widget has the focus: the model's tab order decides.
  bool focusNextPrevChild(bool next) override;

 private:
  std::unique_ptr<FormView> view_;
};

}  // namespace forms::qt
