#pragma once
// The game's windows in this process, drawn by the real front end through
// Qt's xcb platform on the test's screen, and what the window manager made of
// them, seen by the probe.

#include <gtest/gtest.h>

#include <QWidget>

#include "tests/support/GameWindows.h"
#include "tests/support/Watchdog.h"
#include "tests/wm/Screen.h"

namespace wmtest {

class OnScreen : public ::testing::Test, public testsupport::GameWindows {
 protected:
  xcb_window_t clientOf(forms::Form& f) const { return static_cast<xcb_window_t>(fe.windowOf(f)->winId()); }

  // Shows f; returns its client once the window manager has placed it, has
  // handled all that was asked of it, and Qt knows where the window stands.
  xcb_window_t open(forms::Form& f) {
    rt.dispatch([&] { f.show(); });
    if (fe.windowOf(f) == nullptr) {
      ADD_FAILURE() << "not shown: loaded " << f.isLoaded() << " shown " << f.isShown() << " ended "
                    << rt.ended();
      return XCB_WINDOW_NONE;
    }
    const xcb_window_t client = clientOf(f);
    EXPECT_TRUE(probe.waitUntil([&] { return probe.placed(client); })) << "never placed";
    EXPECT_TRUE(probe.settle()) << "the window manager does not answer";
    knowsPlace(f);
    return client;
  }

  // Waits until Qt has heard where the window manager put the window.
  void knowsPlace(forms::Form& f) {
    QWidget* w = fe.windowOf(f);
    const xcb_window_t client = clientOf(f);
    EXPECT_TRUE(probe.waitUntil([&] { return w->geometry() == probe.rectOf(client); }))
        << "Qt never heard where its window went";
  }

  void close(forms::Form& f) {
    const xcb_window_t client = clientOf(f);
    rt.dispatch([&] { f.unload(); });
    EXPECT_TRUE(probe.waitUntil([&] { return !probe.viewable(client); }));
  }

  testsupport::Watchdog watchdog{60};
  Probe& probe = screen().probe();
};

}  // namespace wmtest
