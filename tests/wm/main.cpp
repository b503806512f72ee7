// The main of the window tests: its own X server, with the window manager
// that --wm= names (openbox, twm or none), then a QApplication on it through
// Qt's xcb platform, whatever platform the environment names. Listing the
// tests starts nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "tests/support/Watchdog.h"
#include "tests/wm/Screen.h"

namespace {

std::optional<wmtest::Wm> windowManagerNamed(const std::string& name) {
  if (name == "openbox") return wmtest::Wm::Openbox;
  if (name == "twm") return wmtest::Wm::Twm;
  if (name == "none") return wmtest::Wm::None;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<wmtest::Wm> wm;
  bool listing = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--wm=", 5) == 0) wm = windowManagerNamed(argv[i] + 5);
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
  }
  ::testing::InitGoogleTest(&argc, argv);
  if (listing) return RUN_ALL_TESTS();
  if (!wm) {
    std::fprintf(stderr, "window test: say --wm=openbox, --wm=twm or --wm=none\n");
    return 1;
  }
  QTemporaryDir scratch;
  std::optional<wmtest::Screen> screen;
  {
    const testsupport::Watchdog starting(40);
    screen.emplace(*wm, scratch.path().toStdString());
  }
  wmtest::setScreen(&*screen);
  qputenv("DISPLAY", screen->display().c_str());
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("QT_FONT_DPI", "96");
  qputenv("XDG_CONFIG_HOME", (scratch.path() + "/home/.config").toUtf8());
  int failed = 0;
  {
    QApplication app(argc, argv);
    failed = RUN_ALL_TESTS();
  }
  wmtest::setScreen(nullptr);
  return failed != 0 ? 1 : 0;
}
