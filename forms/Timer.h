#pragma once

#include <cstdint>
#include <functional>

#include "forms/Control.h"

namespace forms {

struct TimerDesign {
  const char16_t* name = u"";
  int interval = 0;  // milliseconds; 0 never ticks
  bool enabled = true;
};

// Ticks on the runtime's scheduler, also while its window is disabled.
// Switching it on counts its period anew; a late tick queues no extra ones;
// unloading its window stops it.
class Timer : public Control {
 public:
  Timer(ControlSet& set, const TimerDesign& d);
  ~Timer() override;

  int interval() const { return interval_; }
  void setInterval(int ms);
  void setEnabled(bool e) override;

  std::function<void()> onTimer;

 private:
  friend class Runtime;
  int interval_;
  std::int64_t due_ = 0;
  std::uint64_t seq_ = 0;
  bool armed_ = false;
  bool running_ = false;
};

}  // namespace forms
