// Under the window manager of the run (or none), every window opens with its
// whole frame, as the window manager reports it, centred on the screen, at
// once in its place; the board alone comes back where the player left it.

#include <gtest/gtest.h>

#include <QPointF>
#include <QRectF>
#include <cmath>
#include <initializer_list>
#include <string>

#include "forms/Text.h"
#include "tests/wm/OnScreen.h"

namespace wmtest {
namespace {

class Centring : public OnScreen {
 protected:
  void expectCentred(xcb_window_t client) {
    const QRect frame = probe.frameOf(client);
    const QRect screen = probe.screen();
    const QPointF off = QRectF(frame).center() - QRectF(screen).center();
    EXPECT_LE(std::abs(off.x()), 1.0) << describe(frame);
    EXPECT_LE(std::abs(off.y()), 1.0) << describe(frame);
  }

  static std::string describe(const QRect& r) {
    return "frame at " + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " +
           std::to_string(r.width()) + " x " + std::to_string(r.height());
  }

  // The window that holds the client on the screen, frame or client, is never
  // seen on the screen anywhere but where it ends.
  void expectNoJump(xcb_window_t client) {
    const xcb_window_t top = probe.topLevelOf(client);
    const QRect final = probe.outerRectOf(top);
    QRect now;
    bool mapped = false, seen = false;
    for (const WindowEvent& e : probe.events()) {
      if (e.window != top || e.event != probe.root()) continue;
      if (e.type == XCB_CREATE_NOTIFY || e.type == XCB_CONFIGURE_NOTIFY)
        now = QRect(e.rect.topLeft(), e.rect.size() + QSize(2 * e.border, 2 * e.border));
      mapped = e.type == XCB_MAP_NOTIFY || (mapped && e.type != XCB_UNMAP_NOTIFY);
      seen = seen || mapped;
      if (mapped && now.intersects(probe.screen())) {
        EXPECT_EQ(now, final) << "seen on the screen before it went to its place: " << describe(now);
      }
    }
    EXPECT_TRUE(seen) << "its mapping was never seen";
  }

  xcb_window_t openCentred(forms::Form& f) {
    SCOPED_TRACE(forms::toUtf8(f.design().name));
    probe.forgetEvents();
    const xcb_window_t client = open(f);
    expectCentred(client);
    expectNoJump(client);
    return client;
  }
};

TEST_F(Centring, EveryWindowOpensWithItsWholeFrameCentredAndTheBoardComesBackWhereItWasLeft) {
  // As the game opens them: each next window shows before the last one goes.
  openCentred(inicio);
  openCentred(menu);
  close(inicio);
  openCentred(board);
  close(menu);
  // Every other, twice: moved aside, closed, and opened again, it is centred again.
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{&word, &word2, &wtime, &diseño, &ayuda, &acerca, &menu, &inicio}) {
    const xcb_window_t client = openCentred(*f);
    probe.move(client, {17, 23});
    ASSERT_TRUE(probe.settle());
    close(*f);
    openCentred(*f);
    close(*f);
  }

  // The player moves the board; "Reelegir jugadores", then a choice in the player menu.
  probe.move(clientOf(board), {40, 30});
  ASSERT_TRUE(probe.settle());
  knowsPlace(board);
  const QRect left = probe.frameOf(clientOf(board));
  rt.dispatch([&] {
    menu.show();
    board.unload();
  });
  probe.forgetEvents();
  rt.dispatch([&] {
    board.show();
    menu.unload();
  });
  const xcb_window_t back = clientOf(board);
  ASSERT_TRUE(probe.waitUntil([&] { return probe.placed(back); }));
  ASSERT_TRUE(probe.settle());
  EXPECT_EQ(probe.frameOf(back), left);
  expectNoJump(back);
}

}  // namespace
}  // namespace wmtest
