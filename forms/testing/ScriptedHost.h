#pragma once
// A host for headless runs: message boxes are answered from a script and
// recorded; a box nobody scripted is recorded as unexpected (tests fail on
// it). Pictures are read by whatever loader the test gives.

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "forms/Runtime.h"

namespace forms::testing {

class ScriptedHost : public Host {
 public:
  MsgResult messageBox(const MessageBoxRequest& request) override;
  std::optional<Picture> loadPicture(StringView path, PictureRead read) override;
  void programEnded() override { ended = true; }

  // The answer to the next message box.
  void answer(MsgResult r) { answers_.push_back({r, {}}); }
  // The same, given once `whileOpen` has run with the box open: what happens while the person
  // reads it, such as time passing ([&] { rt.advance(1000); }).
  void answer(MsgResult r, std::function<void()> whileOpen) { answers_.push_back({r, std::move(whileOpen)}); }

  std::vector<MessageBoxRequest> boxes;       // every box shown, in order
  std::vector<MessageBoxRequest> unexpected;  // boxes shown with no answer scripted
  std::size_t pendingAnswers() const { return answers_.size(); }
  bool ended = false;

  std::function<std::optional<Picture>(StringView, PictureRead)> pictureLoader;

 private:
  struct Answer {
    MsgResult result;
    std::function<void()> whileOpen;
  };
  std::deque<Answer> answers_;
};

// Random values given by the test, in order; reseeds are counted.
class ScriptedRandom : public RandomSource {
 public:
  void randomize() override { ++reseeds; }
  float next() override;
  void push(float r) { values_.push_back(r); }
  std::size_t pending() const { return values_.size(); }

  int reseeds = 0;
  int drawsWithoutValue = 0;  // next() called with nothing scripted (gives 0)

 private:
  std::deque<float> values_;
};

}  // namespace forms::testing
