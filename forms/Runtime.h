#pragma once
// One runtime per run: the window registry, the timer scheduler with its
// clock, the random source, and the host (the Qt front end, or a scripted
// host in tests). Everything runs on one thread; a handler runs to
// completion before the next event or tick.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "forms/Picture.h"
#include "forms/Text.h"

namespace forms {

class Form;
class Timer;
class ControlSet;

enum class MsgButtons : std::uint8_t { Ok, YesNo };
enum class MsgIcon : std::uint8_t { None, Information, Exclamation, Question, Critical };
enum class MsgResult : std::uint8_t { Ok, Yes, No };

// A picture that could not be read for lack of memory is remembered as one
// that does not load, so that every new game does not pay for it again; a
// person's new pick of the file reads it afresh.
enum class PictureRead : std::uint8_t { AsRemembered, Afresh };

struct MessageBoxRequest {
  String text;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  String title;  // the application title when none was given
};

// What the runtime needs from its surroundings.
class Host {
 public:
  virtual ~Host() = default;
  // Modal; returns the button pressed (Yes is the default of Yes/No).
  virtual MsgResult messageBox(const MessageBoxRequest& request) = 0;
  // nullopt: the file could not be read as a picture.
  virtual std::optional<Picture> loadPicture(StringView path, PictureRead read) = 0;

  virtual void formLoaded(Form&) {}
  virtual void formUnloaded(Form&) {}
  virtual void formShown(Form&) {}  // shown, or brought to the front
  // After every event and every tick: the place to take the model's changes.
  virtual void afterEvent() {}
  // The program ends: "end at once", or the last shown window was closed.
  virtual void programEnded() {}
};

// Random numbers in [0, 1), reseeded from the clock.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void randomize() = 0;
  virtual float next() = 0;
};

enum class ClockKind : std::uint8_t { Virtual, Real };

// The real clock: milliseconds that never go back. The steady clock unless a test gives its own.
using RealClock = std::function<std::int64_t()>;

class Runtime {
 public:
  Runtime(Host& host, ClockKind clock, std::unique_ptr<RandomSource> random = nullptr,
          RealClock realClock = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  Host& host() const { return host_; }
  ClockKind clockKind() const { return clockKind_; }

  // --- clock and timers
  std::int64_t now() const;  // milliseconds
  // Virtual clock: moves time on by ms, running every tick that falls due, in order.
  void advance(std::int64_t ms);
  // The earliest due time of a running timer.
  std::optional<std::int64_t> nextDue() const;
  // Runs every tick due by now: once per timer, however late.
  void runDue();
  // Virtual clock: time passes with no tick run, as while the process is busy.
  void stall(std::int64_t ms) { virtualNow_ += ms; }

  // --- events
  // Runs one event; window teardown and the end-of-run check wait until the
  // outermost event has finished.
  void dispatch(const std::function<void()>& event);
  bool inEvent() const { return depth_ > 0; }

  // --- services
  MsgResult msgBox(StringView text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                   StringView title = {});
  // An empty path gives an empty picture; nullopt is a failure for the caller.
  std::optional<Picture> loadPicture(StringView path, PictureRead read = PictureRead::AsRemembered);
  void randomize();
  float rnd();
  RandomSource& random() { return *random_; }
  void setRandom(std::unique_ptr<RandomSource> r) { random_ = std::move(r); }

  // Ends the program at once.
  void end();
  bool ended() const { return ended_; }

  StringView appTitle() const { return appTitle_; }
  void setAppTitle(StringView t) { appTitle_ = String(t); }

  // --- registry
  const std::vector<Form*>& forms() const { return forms_; }
  Form* activeForm() const { return active_; }

 private:
  friend class Form;
  friend class Timer;
  void addForm(Form* f) { forms_.push_back(f); }
  void removeForm(Form* f);
  void formShown(Form* f);
  void retire(std::unique_ptr<ControlSet> controls);
  // An unloaded window's picture lives as long as its controls do, so that a
  // reload within the same event finds it still held and need not read it again.
  void retire(Picture picture);
  void addTimer(Timer* t);
  void removeTimer(Timer* t);
  void arm(Timer* t);
  void disarm(Timer* t);
  Timer* earliest(std::int64_t by) const;
  void fire(Timer* t, std::int64_t now);
  void endEvent();
  void afterOutermostEvent();

  Host& host_;
  ClockKind clockKind_;
  std::int64_t virtualNow_ = 0;
  RealClock realClock_;
  std::int64_t realStart_ = 0;
  std::unique_ptr<RandomSource> random_;
  std::vector<Form*> forms_;
  std::vector<Timer*> timers_;
  std::uint64_t seq_ = 0;
  std::vector<std::unique_ptr<ControlSet>> retired_;
  std::vector<Picture> retiredPictures_;
  Form* active_ = nullptr;
  int depth_ = 0;
  bool anyShown_ = false;
  bool ended_ = false;
  String appTitle_ = u"ZANDRIO";
};

// The default random source: a generator reseeded from the clock.
class ClockRandom : public RandomSource {
 public:
  ClockRandom();
  void randomize() override;
  float next() override;

 private:
  void reseed();

  std::uint64_t state_;
  std::uint64_t reseeds_ = 0;
};

}  // namespace forms
