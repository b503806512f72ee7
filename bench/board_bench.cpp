// The board's cost: a load, a simulated second of its timers idle and in
// play, and a whole game; and the heap allocations of a steady tick, which
// must be none.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "board/Game.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "tests/support/CountedHeap.h"

namespace {

// No front end: boxes are answered OK, pictures never load; events are counted, and
// so are the controls a front end would have to touch after each of them.
class NullHost : public forms::Host {
 public:
  forms::MsgResult messageBox(const forms::MessageBoxRequest&) override { return forms::MsgResult::Ok; }
  std::optional<forms::Picture> loadPicture(forms::StringView, forms::PictureRead) override {
    return std::nullopt;
  }
  void afterEvent() override {
    ++events;
    if (rt == nullptr) return;
    for (forms::Form* f : rt->forms()) {
      if (forms::ControlSet* set = f->controlSet()) {
        touched += set->changed().size();
        set->clearChanged();
      }
      if (f->changes() != 0) ++touched;
      f->clearChanges();
    }
  }
  forms::Runtime* rt = nullptr;
  std::uint64_t events = 0;
  std::uint64_t touched = 0;
};

constexpr forms::StringView kLongPhrase = u"EL NIÑO COME 7 MANZANAS Y 3 PERAS CON PANE";
static_assert(kLongPhrase.size() == 42);

struct Table {
  NullHost host;
  forms::Runtime rt{host, forms::ClockKind::Virtual};
  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};

  Table() {
    host.rt = &rt;
    g.w.frmZandrio = &board;
    g.m.intPlayersInTurn = 2;
    g.m.intCurrentPlayer = 1;
  }

  void postPhrase(forms::StringView phrase) {
    g.m.strPhrase = forms::String(phrase);
    g.m.intPhraseLength = static_cast<std::int16_t>(phrase.size());
    std::int16_t letters = 0;
    for (char16_t ch : phrase)
      if (ch != u' ') ++letters;
    g.m.intLettersToFind = letters;
  }

  // "JUGAR", the phrase posted as its dialog would, the theme confirmed by hand.
  void openGuessing(forms::StringView phrase) {
    board.show();
    board.c().cmdGame.userClick();
    postPhrase(phrase);
    board.setEnabled(true);
    rt.advance(100);
    board.c().txtTheme.userType(u"Frutas");
    board.c().txtTheme.userKey(13);
  }

  void guess(forms::StringView letter) {
    board.c().txtLetter.userType(letter);
    rt.advance(100);
    board.c().cmdOk.userClick();
  }
};

// One simulated second per iteration, with the allocations and ticks of the timed part.
void runSeconds(benchmark::State& state, Table& t) {
  t.rt.advance(2000);  // past every one-shot start-up tick
  const std::uint64_t allocationsBefore = testsupport::heapAllocations();
  const std::uint64_t eventsBefore = t.host.events;
  const std::uint64_t touchedBefore = t.host.touched;
  for ([[maybe_unused]] auto _ : state) t.rt.advance(1000);
  const double ticks = static_cast<double>(t.host.events - eventsBefore);
  const double allocs = static_cast<double>(testsupport::heapAllocations() - allocationsBefore);
  state.counters["controls_changed"] = static_cast<double>(t.host.touched - touchedBefore);
  state.counters["ticks_per_sim_second"] = ticks / static_cast<double>(state.iterations());
  state.counters["heap_allocs_per_tick"] = ticks > 0 ? allocs / ticks : 0;
  state.counters["heap_allocs"] = allocs;
}

void BM_BoardLoad(benchmark::State& state) {
  Table t;
  t.board.show();
  for ([[maybe_unused]] auto _ : state) {
    t.board.unload();
    t.board.show();
    benchmark::DoNotOptimize(t.board.c().lblLetter(42));
  }
}
BENCHMARK(BM_BoardLoad);

void BM_IdleSecondAfterLoad(benchmark::State& state) {
  Table t;
  t.board.show();
  runSeconds(state, t);
}
BENCHMARK(BM_IdleSecondAfterLoad);

void BM_GuessingSecondWith42Characters(benchmark::State& state) {
  Table t;
  t.openGuessing(kLongPhrase);
  t.guess(u"A");
  t.guess(u"z");                         // one strike, so the figure has a part to keep drawn
  t.board.c().txtLetter.userType(u"e");  // OK stays enabled
  runSeconds(state, t);
}
BENCHMARK(BM_GuessingSecondWith42Characters);

void BM_WholeGameToAWin(benchmark::State& state) {
  Table t;
  for ([[maybe_unused]] auto _ : state) {
    t.board.unload();
    t.openGuessing(u"LA FRESA Y LA PERA");
    for (forms::StringView l : {u"A", u"B", u"F", u"R", u"E", u"S", u"C", u"L", u"Y", u"P"}) t.guess(l);
    if (t.board.c().lblGame.caption() != u"¡SALVADO!") state.SkipWithError("the game was not won");
  }
}
BENCHMARK(BM_WholeGameToAWin);

}  // namespace

BENCHMARK_MAIN();
