#pragma once
// The Qt front end: the host that draws every loaded window of the forms
// runtime with Qt Widgets and feeds a person's input back through the
// controls' user entries. The model is the truth: after each event and each
// batch of timer ticks the front end copies what changed into the widgets.
//
// Construction, with a QApplication in place:
//   FrontEnd fe({.program = icon, .help = helpIcon});  // each icon as the pictures of its images
//   forms::Runtime rt(fe, forms::ClockKind::Real);
//   fe.attach(rt);
// On the real clock the front end wakes the scheduler with one single-shot
// timer for the next due tick; on a virtual clock it arms nothing.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/qt/PictureParts.h"

namespace forms::qt {

struct ControlView;
struct FormView;
class WindowWidget;

class FrontEnd : public Host {
 public:
  // The window icons, each given as a picture for each of its images; the
  // front end makes them once, and every window shows the one its design names.
  struct Icons {
    std::span<const Picture> program;
    std::span<const Picture> help;
  };
  explicit FrontEnd(const Icons& icons = {});
  ~FrontEnd() override;
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  void attach(Runtime& rt);

  // The top-level widget of a loaded window, or nullptr.
  QWidget* windowOf(Form& form) const;
  // The client area, below the menu bar.
  QWidget* clientOf(Form& form) const;
  // The widget of a windowed control; nullptr for lightweight ones.
  QWidget* widgetOf(const Control& c) const;
  // The centre of a control in its window's client area, pixels.
  QPoint clientPointOf(const Control& c) const;
  // What the client area shows now.
  QImage grabClient(Form& form);
  // Pushes the model's changes into the widgets now.
  void sync();
  // On the real clock, the one timer that wakes the scheduler, armed for the next due tick.
  QTimer& wakeTimer() { return scheduler_; }
  // What pictures are read with; a desktop of no size is the screens' at each read. A reading
  // announced as long shows the wait pointer, then runs this options' beforeLongRead.
  ReadOptions& pictureReading() { return pictureReading_; }

  // Host
  MsgResult messageBox(const MessageBoxRequest& request) override;
  std::optional<Picture> loadPicture(StringView path, PictureRead read) override;
  void formLoaded(Form& form) override;
  void formUnloaded(Form& form) override;
  void formShown(Form& form) override;
  void afterEvent() override;
  void programEnded() override;

  // Qt moved the focus (a click): the model follows.
  void qtFocused(ControlView& v);
  // Runs a person's input into the model. While input or a message box is on
  // the stack, unloaded windows are only hidden; they go once it is safe.
  template <class F>
  void input(F&& f) {
    ++busy_;
    std::forward<F>(f)();
    if (--busy_ == 0 && !graveyard_.empty()) burial_.start();
  }

 private:
  void build(FormView& fv);
  void buildMenus(FormView& fv);
  void buildControl(FormView& fv, ControlView& cv);
  void setTabOrder(FormView& fv);
  void apply(ControlView& cv, std::uint32_t bits);
  void applyForm(FormView& fv, std::uint32_t bits);
  void applyLightweight(ControlView& cv);
  void resizeWindow(FormView& fv);
  void focusActive(FormView& fv);
  // Places a window about to be shown. Returns the area of the screen to
  // centre it in once shown, when only then can its frame be known.
  std::optional<QRect> place(FormView& fv);
  void arm();
  void tick();
  void bury();
  // At the end of an event: windows unloaded and not loaded again go.
  void settleWindows();

  Runtime* rt_ = nullptr;
  QTimer scheduler_;
  QTimer burial_;  // buries the windows unloaded during input, once it has returned
  std::optional<std::int64_t> armedFor_;
  int batching_ = 0;
  bool syncing_ = false;
  int busy_ = 0;
  std::vector<QPointer<WindowWidget>> windows_;
  std::vector<WindowWidget*> graveyard_;
  std::vector<std::pair<const Form*, WindowWidget*>> parked_;  // unloaded in this event, still on screen
  std::vector<WindowWidget*> renewed_;                         // loaded again in this event
  std::map<const Form*, QPoint> lastPlace_;  // where each window's client last stood, for its next load
  QIcon programIcon_;
  QIcon helpIcon_;
  ReadOptions pictureReading_;
};

}  // namespace forms::qt
