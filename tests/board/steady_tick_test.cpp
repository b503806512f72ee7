// A steady tick of the board allocates nothing and marks no control changed,
// so a front end has nothing to touch. Every heap allocation of this program
// is counted (CountedHeap.h).

#include <cstdint>
#include <functional>

#include "BoardFixture.h"
#include "tests/support/CountedHeap.h"

namespace boardtest {
namespace {

class SteadyTick : public Board {
 protected:
  // Counts the ticks of the board's timers from now on.
  void countTicks() {
    for (forms::Control* c : board.controlSet()->all()) {
      if (c->kind() != forms::Kind::Timer) continue;
      auto& timer = static_cast<forms::Timer&>(*c);
      timer.onTimer = [this, handler = std::move(timer.onTimer)] {
        ++ticks;
        if (handler) handler();
      };
    }
  }

  // One simulated second once every one-off tick is over, as a front end would see it.
  void expectASteadySecond() {
    rt.advance(2000);
    countTicks();
    for (forms::Form* f : rt.forms()) {
      if (forms::ControlSet* set = f->controlSet()) set->clearChanged();
      f->clearChanges();
    }
    const std::uint64_t before = testsupport::heapAllocations();
    rt.advance(1000);
    EXPECT_EQ(testsupport::heapAllocations() - before, 0u) << "heap allocations in " << ticks << " ticks";
    EXPECT_GT(ticks, 0) << "the board's timers ran";
    for (forms::Form* f : rt.forms()) {
      if (forms::ControlSet* set = f->controlSet()) {
        for (const forms::Control* c : set->changed())
          ADD_FAILURE() << forms::toUtf8(c->name()) << " changed";
      }
      EXPECT_EQ(f->changes(), 0u) << forms::toUtf8(f->design().name) << " changed";
    }
  }

  int ticks = 0;
};

TEST_F(SteadyTick, AfterTheLoad) {
  board.show();
  expectASteadySecond();
}

TEST_F(SteadyTick, WhileGuessingAFortyTwoCharacterPhrase) {
  playTyped(u"EL NIÑO COME 7 MANZANAS Y 3 PERAS CON PANE", u"Frutas");
  guess(u"A");
  guess(u"Z");                                // a strike, so that the figure has a part to keep drawn
  ASSERT_TRUE(k().txtLetter.userType(u"E"));  // "OK" stays enabled
  expectASteadySecond();
}

TEST_F(SteadyTick, AfterAWinAndAfterADeath) {
  playTyped(u"SOL");
  for (StringView letter : {u"S", u"O", u"L"}) guess(letter);
  ASSERT_EQ(k().lblGame.caption(), u"¡SALVADO!");
  expectASteadySecond();

  board.unload();
  playTyped(u"SOL");
  for (StringView letter : {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H"}) guess(letter);
  rt.advance(100);
  ASSERT_EQ(k().lblGame.caption(), u"¡MUERTO!");
  expectASteadySecond();
}

}  // namespace
}  // namespace boardtest
