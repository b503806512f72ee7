#pragma once
// The screen of a window test: an X server of its own (Xvfb, on a display it
// finds free) with the window manager the test runs under, or none, and the
// probe that watches it. Started before the test's Qt application connects.

#include <sys/types.h>

#include <memory>
#include <string>

#include "tests/wm/Probe.h"

namespace wmtest {

enum class Wm { None, Openbox, Twm };

class Screen {
 public:
  // Returns once the window manager holds the screen. When the server or the
  // window manager does not start, says why and ends the process, failing.
  Screen(Wm wm, const std::string& scratch);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Wm wm() const { return wm_; }
  const std::string& display() const { return display_; }
  const std::string& scratch() const { return scratch_; }
  Probe& probe() { return *probe_; }

 private:
  [[noreturn]] void fail(const std::string& why, const std::string& log);
  void startServer();
  void startWindowManager();

  Wm wm_;
  std::string scratch_;
  std::string display_;
  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::unique_ptr<Probe> probe_;
};

// The screen of this test process.
Screen& screen();
void setScreen(Screen* s);

}  // namespace wmtest
