/*
 * Keeps the runtime's schedule in step with a timer's state: registered for its whole life, armed
 * while enabled, armed again when its interval changes, disarmed when switched off.
 */
#include "forms/Timer.h"

#include "forms/Runtime.h"

namespace forms {

Timer::Timer(ControlSet& set, const TimerDesign& d)
    : Control(set, Kind::Timer, d.name, nullptr, {}, false, d.enabled, -1), interval_(d.interval) {
  runtime().addTimer(this);
  if (d.enabled) runtime().arm(this);
}

Timer::~Timer() { runtime().removeTimer(this); }

void Timer::setInterval(int ms) {
  if (interval_ == ms) return;
  interval_ = ms;
  if (enabled()) runtime().arm(this);
}

void Timer::setEnabled(bool e) {
  if (enabled() == e) return;
  Control::setEnabled(e);
  if (e)
    runtime().arm(this);
  else
    runtime().disarm(this);
}

}  // namespace forms
