#pragma once
// The wait pointer over every window of the game while a long step blocks
// its event loop, from show() until the pointer goes out of scope, however
// the step ends. Shown at once: the window system is told before the step
// starts, not at the next turn of the event loop, which the step holds up.

namespace forms::qt {

class BusyPointer {
 public:
  BusyPointer() = default;
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  ~BusyPointer();

  void show();

 private:
  bool shown_ = false;
};

}  // namespace forms::qt
