/*
 * Runs timer ticks and events one after another, on either a virtual or a real clock. Events and
 * ticks both raise depth_ while their handler runs and finish through endEvent, so one started
 * inside another counts as nested. Windows hand over their unloaded controls and pictures through
 * retire, and these are kept until depth_ is back to 0. Once ended_ is set, no further event or
 * timer handler is started.
 */
#include "forms/Runtime.h"

#include <algorithm>
#include <chrono>

#include "forms/Controls.h"
#include "forms/Form.h"

namespace forms {

namespace {
std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Runtime::Runtime(Host& host, ClockKind clock, std::unique_ptr<RandomSource> random, RealClock realClock)
    : host_(host), clockKind_(clock), realClock_(std::move(realClock)), random_(std::move(random)) {
  if (!random_) random_ = std::make_unique<ClockRandom>();
  if (!realClock_) realClock_ = steadyMs;
  // Must follow the fallback above, since calling an empty std::function throws. Real time then
  // counts from 0 at construction, as virtual time does.
  realStart_ = realClock_();
  timers_.reserve(64);
  retired_.reserve(8);
}

// Defined here because destroying retired_ needs ControlSet as a complete type.
Runtime::~Runtime() = default;

std::int64_t Runtime::now() const {
  return clockKind_ == ClockKind::Virtual ? virtualNow_ : realClock_() - realStart_;
}

// --- timers ---------------------------------------------------------------------

void Runtime::addTimer(Timer* t) { timers_.push_back(t); }

void Runtime::removeTimer(Timer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

// Arming again restarts the full interval from now and puts the timer behind others due at the
// same moment. An interval of 0 leaves it disarmed.
void Runtime::arm(Timer* t) {
  t->armed_ = t->interval_ > 0;
  t->due_ = now() + t->interval_;
  t->seq_ = ++seq_;
}

void Runtime::disarm(Timer* t) { t->armed_ = false; }

Timer* Runtime::earliest(std::int64_t by) const {
  Timer* best = nullptr;
  for (Timer* t : timers_) {
    if (!t->armed_ || t->running_ || t->due_ > by) continue;
    // Equal due times go by seq_: of two timers due at 200 with seq_ 3 and 5, the first runs and
    // takes a new, higher number, so the other wins the next tie.
    if (best == nullptr || t->due_ < best->due_ || (t->due_ == best->due_ && t->seq_ < best->seq_)) best = t;
  }
  return best;
}

// Can lie in the past when a tick is overdue; empty when no timer is waiting.
std::optional<std::int64_t> Runtime::nextDue() const {
  std::optional<std::int64_t> due;
  for (const Timer* t : timers_)
    if (t->armed_ && !t->running_ && (!due || t->due_ < *due)) due = t->due_;
  return due;
}

// Rescheduling comes before the handler, so a handler that disarms or re-arms its own timer has
// the last word.
void Runtime::fire(Timer* t, std::int64_t now) {
  // The next tick keeps the cadence but never falls in the past: a late
  // tick queues no burst of catch-up ticks.
  t->due_ += t->interval_;
  // With interval 100 and due 1000, a tick run at 1030 is next due at 1100; one run at 1250 would
  // give 1100 too, already past, so it becomes 1350.
  if (t->due_ <= now) t->due_ = now + t->interval_;
  t->seq_ = ++seq_;
  if (ended_) return;
  ++depth_;
  // A handler held up by a message box is not entered again by its own timer.
  // The timer outlives its handler even when the handler unloads its window:
  // retired controls go only once the outermost event is over.
  t->running_ = true;
  if (t->onTimer) t->onTimer();
  t->running_ = false;
  endEvent();
}

void Runtime::advance(std::int64_t ms) {
  const std::int64_t target = virtualNow_ + ms;
  while (!ended_) {
    // Searched afresh on each pass, because a handler may arm, disarm or remove timers.
    Timer* t = earliest(target);
    if (t == nullptr) break;
    // An overdue tick, as after a stall, runs at the present time: the clock is not set back to
    // its due time.
    virtualNow_ = std::max(virtualNow_, t->due_);
    fire(t, virtualNow_);
  }
  virtualNow_ = std::max(virtualNow_, target);
}

void Runtime::runDue() {
  // Read once, so that slow handlers cannot keep the loop going: a timer that has fired is due
  // later than this value.
  const std::int64_t current = now();
  while (!ended_) {
    Timer* t = earliest(current);
    if (t == nullptr) break;
    fire(t, current);
  }
}

// --- events -----------------------------------------------------------------------

void Runtime::dispatch(const std::function<void()>& event) {
  if (ended_) return;
  ++depth_;
  event();
  endEvent();
}

void Runtime::endEvent() {
  --depth_;
  if (depth_ == 0)
    afterOutermostEvent();
  else
    host_.afterEvent();
}

void Runtime::retire(std::unique_ptr<ControlSet> controls) {
  // The timers leave the scheduler at once, even when the controls themselves have to wait.
  for (Control* c : controls->all())
    if (c->kind() == Kind::Timer) removeTimer(static_cast<Timer*>(c));
  if (depth_ == 0) {
    controls.reset();
  } else {
    retired_.push_back(std::move(controls));
  }
}

void Runtime::retire(Picture picture) {
  // Outside an event the parameter simply goes out of scope, which drops this reference to the
  // picture.
  if (depth_ > 0 && !picture.empty()) retiredPictures_.push_back(std::move(picture));
}

void Runtime::afterOutermostEvent() {
  retired_.clear();
  retiredPictures_.clear();
  // Until a first window has been shown, having none on screen does not end the run.
  if (!ended_ && anyShown_) {
    const bool someShown = std::any_of(forms_.begin(), forms_.end(), [](Form* f) { return f->isShown(); });
    if (!someShown) {
      ended_ = true;
      host_.programEnded();
      return;
    }
  }
  host_.afterEvent();
}

void Runtime::formShown(Form* f) {
  anyShown_ = true;
  active_ = f;
  host_.formShown(*f);
}

void Runtime::removeForm(Form* f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  if (active_ == f) active_ = nullptr;
}

// --- services ------------------------------------------------------------------------

MsgResult Runtime::msgBox(StringView text, MsgButtons buttons, MsgIcon icon, StringView title) {
  MessageBoxRequest request{String(text), buttons, icon, title.empty() ? appTitle_ : String(title)};
  return host_.messageBox(request);
}

std::optional<Picture> Runtime::loadPicture(StringView path, PictureRead read) {
  // An empty path counts as success with no picture, and the host is not asked.
  if (path.empty()) return Picture();
  return host_.loadPicture(path, read);
}

void Runtime::randomize() { random_->randomize(); }

float Runtime::rnd() { return random_->next(); }

void Runtime::end() {
  if (ended_) return;
  // Set before the host is told, so a call to end from within programEnded returns at once. The
  // handler now running still finishes.
  ended_ = true;
  host_.programEnded();
}

// --- ClockRandom -----------------------------------------------------------------------

ClockRandom::ClockRandom() { reseed(); }

void ClockRandom::randomize() { reseed(); }

void ClockRandom::reseed() {
  // The clock alone can repeat within one millisecond; the count of reseeds keeps
  // two quick reseeds apart.
  const auto t =
      static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  state_ = t ^ (0x9E3779B97F4A7C15ull * ++reseeds_);
  if (state_ == 0) state_ = 1;
}

float ClockRandom::next() {
  // splitmix64, then the top 24 bits as a float in [0, 1).
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // A float holds 24-bit integers exactly, so the largest result is 16777215/16777216; more bits
  // could round up to 1.
  return static_cast<float>(z >> 40) / 16777216.0f;
}

}  // namespace forms
