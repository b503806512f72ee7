// The front end's scheduler on the real clock, with a clock the test moves:
// one timer armed for the next due tick, every tick due by then run in one
// wake-up, a late tick run once, and ticks going on while a message box waits.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"
#include "tests/qt/MessageBoxes.h"

namespace {

struct TimedControls : forms::ControlSet {
  explicit TimedControls(forms::Form& f) : ControlSet(f) {}
  forms::Timer tmrOften{*this, {.name = u"tmrOften", .interval = 1000}};
  forms::Timer tmrSeldom{*this, {.name = u"tmrSeldom", .interval = 2500}};
};

class frmTimed : public forms::FormOf<TimedControls> {
 public:
  explicit frmTimed(forms::Runtime& rt)
      : FormOf(rt, {.name = u"frmTimed", .caption = u"Reloj", .clientWidth = 1500, .clientHeight = 750}) {}

  std::vector<std::string> ticks;  // "often at 1000", ...
  bool boxOnSeldom = false;        // the seldom timer's first tick opens a box
  bool reloadOnOften = false;      // the often timer's next tick unloads and loads the window again

 protected:
  void wire() override {
    c().tmrOften.onTimer = [this] {
      ticks.push_back("often at " + std::to_string(runtime().now()));
      if (reloadOnOften) {
        reloadOnOften = false;
        unload();
        show();
      }
    };
    c().tmrSeldom.onTimer = [this] {
      ticks.push_back("seldom at " + std::to_string(runtime().now()));
      if (boxOnSeldom && ticks.size() <= 2) runtime().msgBox(u"Espere");
    };
  }
};

class RealClock : public ::testing::Test {
 protected:
  void SetUp() override {
    fe.attach(rt);
    rt.dispatch([this] { form.show(); });
  }

  // The wait the front end armed, in milliseconds; -1 when nothing is armed.
  int armed() {
    const QTimer& t = fe.wakeTimer();
    return t.isActive() ? t.interval() : -1;
  }
  // The armed wait runs out, as the event loop would tell the timer.
  void wake() {
    QTimer& t = fe.wakeTimer();
    ASSERT_TRUE(t.isActive());
    QTimerEvent expired(t.timerId());
    QCoreApplication::sendEvent(&t, &expired);
  }
  void wakeAt(std::int64_t ms) {
    clock = start + ms;
    wake();
  }

  // Far from zero, as a steady clock is; the periods are long enough that the real wait never ends first.
  static constexpr std::int64_t start = 5'000'000;
  std::int64_t clock = start;
  forms::qt::FrontEnd fe;
  forms::Runtime rt{fe, forms::ClockKind::Real, nullptr, [this] { return clock; }};
  frmTimed form{rt};
};

TEST_F(RealClock, OneTimerIsArmedForTheNextDueTickAndALateTickRunsOnce) {
  EXPECT_EQ(armed(), 1000);
  wakeAt(1000);
  EXPECT_EQ(armed(), 1000);
  wakeAt(1999);  // a wake-up a little early runs nothing and waits the rest
  EXPECT_EQ(armed(), 1);
  wakeAt(2000);
  EXPECT_EQ(armed(), 500);
  wakeAt(3000);  // both due by now: one wake-up runs them, in the order they fell due
  EXPECT_EQ(armed(), 1000);
  wakeAt(20000);  // the process was stopped for a while: each timer ticks once
  EXPECT_EQ(armed(), 1000);
  EXPECT_EQ(form.ticks, (std::vector<std::string>{"often at 1000", "often at 2000", "seldom at 3000",
                                                  "often at 3000", "often at 20000", "seldom at 20000"}));
  // The cadence goes on from the late tick.
  wakeAt(21000);
  EXPECT_EQ(form.ticks.back(), "often at 21000");
  EXPECT_EQ(armed(), 1000);

  rt.dispatch([this] {
    form.c().tmrOften.setEnabled(false);
    form.c().tmrSeldom.setEnabled(false);
  });
  EXPECT_EQ(armed(), -1);
}

TEST_F(RealClock, WhileABoxWaitsTheOtherTimersTickAndItsOwnWaits) {
  form.boxOnSeldom = true;
  bool answered = false;
  qttest::answerNextBox([&](QMessageBox& box) {
    // The box's own loop runs the scheduler; the seldom timer, whose tick is held up, is left out.
    EXPECT_EQ(armed(), 1000);
    wakeAt(3500);
    wakeAt(4500);
    wakeAt(5500);
    EXPECT_EQ(armed(), 1000);
    answered = true;
    box.button(QMessageBox::Ok)->click();
  });
  wakeAt(2500);
  ASSERT_TRUE(answered);
  // Due at 5000 while its box waited, it ticks at once, once.
  EXPECT_EQ(armed(), 0);
  wakeAt(5500);
  EXPECT_EQ(form.ticks, (std::vector<std::string>{"often at 2500", "seldom at 2500", "often at 3500",
                                                  "often at 4500", "often at 5500", "seldom at 5500"}));
  EXPECT_EQ(armed(), 1000);
}

// The window a box stands over is renewed under it: the box stays a window, on the screen, to be answered.
TEST_F(RealClock, AWindowLoadedAgainWhileABoxWaitsKeepsTheBox) {
  form.boxOnSeldom = true;
  bool answered = false;
  qttest::answerNextBox([&](QMessageBox& box) {
    ASSERT_TRUE(box.isWindow());
    ASSERT_TRUE(box.isVisible());
    form.reloadOnOften = true;
    wakeAt(3500);
    ASSERT_TRUE(form.isShown());
    EXPECT_TRUE(box.isWindow());
    EXPECT_TRUE(box.isVisible());
    answered = true;
    box.button(QMessageBox::Ok)->click();
  });
  wakeAt(2500);
  EXPECT_TRUE(answered);
}

}  // namespace
