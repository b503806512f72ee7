#include "tests/wm/Screen.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "tests/wm/Spawn.h"

namespace wmtest {

namespace {

constexpr int kStartSeconds = 15;
Screen* current = nullptr;

}  // namespace

Screen& screen() { return *current; }
void setScreen(Screen* s) { current = s; }

Screen::Screen(Wm wm, const std::string& scratch) : wm_(wm), scratch_(scratch) {
  std::filesystem::create_directories(scratch_ + "/home/.config");
  startServer();
  try {
    probe_ = std::make_unique<Probe>(display_);
  } catch (const std::exception& e) {
    fail(e.what(), contentsOf(scratch_ + "/server.log"));
  }
  startWindowManager();
}

Screen::~Screen() {
  probe_.reset();
  stop(manager_);
  stop(server_);
}

void Screen::fail(const std::string& why, const std::string& log) {
  std::fprintf(stderr, "window test: %s\n%s\n", why.c_str(), log.c_str());
  stop(manager_);
  stop(server_);
  ::_exit(1);
}

void Screen::startServer() {
  // Xvfb writes the number of the display it found free on the descriptor given, once it takes clients.
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) fail("no pipe for the X server", "");
  const std::string log = scratch_ + "/server.log";
  server_ = spawn(
      {.argv = {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
       .env = {},
       .output = log,
       .keepFd = ready[1]});
  ::close(ready[1]);
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
  while (number.empty() || number.back() != '\n') {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{ready[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
      fail("the X server did not start in time", contentsOf(log));
    char buffer[16];
    const ssize_t got = ::read(ready[0], buffer, sizeof buffer);
    if (got <= 0) fail("the X server did not start", contentsOf(log));
    number.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(ready[0]);
  number.pop_back();
  display_ = ":" + number;
}

void Screen::startWindowManager() {
  if (wm_ == Wm::None) {
    if (probe_->windowManagerRuns()) fail("a window manager runs on a screen that should have none", "");
    return;
  }
  const std::string log = scratch_ + "/manager.log";
  const std::string home = scratch_ + "/home";
  // A home of its own: no person's configuration changes what the window manager does.
  const std::vector<std::string> env = {"DISPLAY=" + display_, "HOME=" + home,
                                        "XDG_CONFIG_HOME=" + home + "/.config"};
  if (wm_ == Wm::Openbox)
    manager_ = spawn({.argv = {"openbox", "--sm-disable"}, .env = env, .output = log, .keepFd = -1});
  else
    manager_ = spawn({.argv = {"twm"}, .env = env, .output = log, .keepFd = -1});
  bool ended = false;
  const bool up = probe_->waitUntil(
      [&] {
        ended = endedWith(manager_).has_value();
        return ended || (probe_->windowManagerRuns() && (wm_ != Wm::Openbox || probe_->ewmhReady()));
      },
      std::chrono::seconds(kStartSeconds));
  if (ended) {
    manager_ = -1;
    fail("the window manager ended as it started", contentsOf(log));
  }
  if (!up) fail("the window manager did not take the screen in time", contentsOf(log));
  // It may still drop what came before its first turn of its loop: it is in
  // that loop once it has answered a request.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
  while (!probe_->settle(std::chrono::milliseconds(250))) {
    if (endedWith(manager_)) {
      manager_ = -1;
      fail("the window manager ended as it started", contentsOf(log));
    }
    if (std::chrono::steady_clock::now() > deadline)
      fail("the window manager never answered", contentsOf(log));
  }
}

}  // namespace wmtest
