// The game itself, the build's own program, played by a person through the X
// server: a solo game, a new game, the help, the design dialog, then the
// board's close box, which ends the program cleanly (with the leak checker
// on, in a sanitizer build).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "tests/support/Watchdog.h"
#include "tests/wm/Screen.h"
#include "tests/wm/Spawn.h"

namespace wmtest {
namespace {

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(config);
    game =
        spawn({.argv = {ZANDRIO_GAME},
               .env = {"DISPLAY=" + screen().display(), "QT_QPA_PLATFORM=xcb", "XDG_CONFIG_HOME=" + config},
               .output = log,
               .keepFd = -1});
  }
  void TearDown() override {
    if (game > 0) stop(game);
    if (HasFailure()) std::fprintf(stderr, "the game wrote:\n%s\n", contentsOf(log).c_str());
  }

  // A window of the game, once shown where it stays and handed the keyboard.
  xcb_window_t shown(const std::string& title, int width = -1) {
    xcb_window_t w = XCB_WINDOW_NONE;
    EXPECT_TRUE(probe.waitUntil([&] {
      w = probe.find(title, width);
      return w != XCB_WINDOW_NONE && probe.placed(w) && probe.hasInputFocus(w);
    })) << title
        << " never came";
    return w;
  }
  void gone(xcb_window_t w) {
    EXPECT_TRUE(probe.waitUntil([&] { return !probe.viewable(w); }));
  }

  testsupport::Watchdog watchdog{90};
  Probe& probe = screen().probe();
  std::string config = screen().scratch() + "/session";
  std::string log = screen().scratch() + "/game.log";
  pid_t game = -1;
};

TEST_F(Session, ASoloGameANewGameTheHelpAndTheDesignThenTheCloseBoxEndTheGameCleanly) {
  // The splash goes by itself; "1" in the player menu.
  const xcb_window_t menu = shown("ZANDRIO", 345);
  ASSERT_NE(menu, XCB_WINDOW_NONE);
  probe.click(probe.rectOf(menu).topLeft() + QPoint(52, 76));
  const xcb_window_t board = shown("ZANDRIO", 817);
  ASSERT_NE(board, XCB_WINDOW_NONE);

  // "JUGAR" holds the focus, and the solo dialog's "OK" holds it in turn.
  probe.key(keys::Space);
  const xcb_window_t solo = shown("Tema: ", 617);
  ASSERT_NE(solo, XCB_WINDOW_NONE);
  probe.key(keys::Space);
  gone(solo);
  ASSERT_EQ(shown("ZANDRIO", 817), board);

  probe.key(keys::F2);
  probe.key(keys::F1);
  const xcb_window_t help = shown("Ayuda-ZANDRIO");
  ASSERT_NE(help, XCB_WINDOW_NONE);
  probe.close(help);
  gone(help);
  ASSERT_EQ(shown("ZANDRIO", 817), board);

  // "Opciones", "Cambiar diseño": the menu bar by the mouse, its menus by the keys.
  probe.forgetEvents();
  probe.click(probe.rectOf(board).topLeft() + QPoint(15, 9));
  ASSERT_TRUE(probe.waitUntil([&] { return probe.popupsShown() == 1; })) << "\"Menu\" never opened";
  probe.key(keys::Right);
  ASSERT_TRUE(probe.waitUntil([&] { return probe.popupsShown() == 2; })) << "\"Opciones\" never opened";
  probe.key(keys::Up);
  probe.key(keys::Return);
  const xcb_window_t design = shown("ESCOJA UN DISE");
  ASSERT_NE(design, XCB_WINDOW_NONE);
  probe.click(probe.rectOf(design).topLeft() + QPoint(200, 313));  // "GUARDAR"
  gone(design);
  EXPECT_TRUE(std::filesystem::exists(config + "/Zandrio.txt")) << "\"GUARDAR\" wrote no file";

  ASSERT_EQ(shown("ZANDRIO", 817), board);
  probe.close(board);
  std::optional<int> status;
  ASSERT_TRUE(
      probe.waitUntil([&] { return (status = endedWith(game)).has_value(); }, std::chrono::seconds(30)))
      << "the game did not end";
  game = -1;
  EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace wmtest
