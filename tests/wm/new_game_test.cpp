// A new game reloads the board inside its window: the window manager is never
// asked to resize, move, unmap or restack it, not even for an instant.

#include <gtest/gtest.h>

#include <QWidget>

#include "tests/wm/OnScreen.h"

namespace wmtest {
namespace {

using NewGame = OnScreen;

TEST_F(NewGame, FiveInARowLeaveTheBoardsWindowAsItWas) {
  const xcb_window_t client = open(board);
  const xcb_window_t top = probe.topLevelOf(client);
  const QRect place = probe.rectOf(client);
  const QRect frame = probe.outerRectOf(top);
  QWidget* window = fe.windowOf(board);
  // F2 comes from the keyboard, to the window that has the focus.
  ASSERT_TRUE(probe.waitUntil([&] { return probe.hasInputFocus(client) && window->isActiveWindow(); }));
  probe.watch(client, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
  probe.forgetEvents();
  for (int i = 0; i < 5; ++i) {
    const QWidget* before = fe.clientOf(board);
    probe.key(keys::F2);
    ASSERT_TRUE(probe.waitUntil([&] { return fe.clientOf(board) != before; })) << "F2 reloaded nothing";
    ASSERT_TRUE(probe.settle());
  }
  EXPECT_EQ(fe.windowOf(board), window);
  for (const WindowEvent& e : probe.events()) {
    if (e.window == client && e.type == XCB_CONFIGURE_NOTIFY) {
      EXPECT_EQ(e.rect.size(), place.size()) << "configured at another size";
    }
    if (e.window == top && e.type == XCB_CONFIGURE_NOTIFY) {
      ADD_FAILURE() << "moved, resized or restacked: " << e.rect.x() << ", " << e.rect.y() << ", "
                    << e.rect.width() << " x " << e.rect.height();
    }
    if ((e.window == client || e.window == top) &&
        (e.type == XCB_UNMAP_NOTIFY || e.type == XCB_REPARENT_NOTIFY)) {
      ADD_FAILURE() << "unmapped or reparented";
    }
  }
  EXPECT_EQ(probe.rectOf(client), place);
  EXPECT_EQ(probe.outerRectOf(top), frame);
}

}  // namespace
}  // namespace wmtest
