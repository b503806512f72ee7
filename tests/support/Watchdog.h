#pragma once
// Guards a step that could hang (opening a pipe, reading a device): when it
// has not finished in time, the test process ends at once, failing, instead
// of stalling the whole run. Nothing waits on the clock while it goes well.

#include <unistd.h>

#include <csignal>

namespace testsupport {

class Watchdog {
 public:
  explicit Watchdog(unsigned seconds = 20) {
    std::signal(SIGALRM, [](int) {
      static constexpr char kMessage[] = "\nwatchdog: a guarded step hung; the test fails\n";
      [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
      ::_exit(3);
    });
    ::alarm(seconds);
  }
  ~Watchdog() {
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace testsupport
