// Strikes, the miss flash, the gallows figure, the death and the win, and
// what the board does when guessing is opened again on a finished game.

#include <stdexcept>

#include "BoardFixture.h"

namespace boardtest {
namespace {

// Plays whole games on the board fixture, typing letters and moving the runtime's clock by hand,
// and checks what the strikes do to the boxes, the two lines, the hanging figure and the end of
// the game. miss() supplies wrong letters, figure() fixes an order for the parts, and shownParts()
// turns their visibility into a string that a test compares in one go. The boxes are read as soon
// as a guess returns, while the figure and the death are read after a further 100 ms, because
// timer ticks bring them up to date.
class BoardStrikes : public Board {
 protected:
  // Misses for a phrase made only of "S", "O", "L" and "A".
  void miss(int count) {
    // Ten distinct letters that none of the phrases here contain. missesMade carries on between
    // calls, so miss(7) followed by miss(1) guesses B to H and then I; a test that needs more than
    // ten in all has to set the counter back to 0.
    static constexpr StringView kMisses[] = {u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K"};
    for (int i = 0; i < count; ++i) guess(kMisses[missesMade++]);
  }
  int missesMade = 0;

  // The parts stand in the order in which strikes reveal them, so a growing figure reads as a run
  // of # from the left. Line4 to Line6 come last because they go away again at the end of a game
  // while the other eight stay.
  std::vector<const forms::Control*> figure() {
    auto& c = k();
    return {&c.prt1, &c.prt7, &c.LnSoga2, &c.prt2,  &c.prt3, &c.prt4,
            &c.prt5, &c.prt6, &c.Line4,   &c.Line5, &c.Line6};
  }
  String shownParts() {
    String s;
    for (const forms::Control* part : figure()) s += part->visible() ? u'#' : u'.';
    return s;
  }
};

// The two rows the board paints at the end of a game, which the tests below read: held here to the
// design's values.
TEST(BoardEndLooks, HoldTheDesignsCaptionsAndColours) {
  struct Row {
    const char* name;
    const zandrio::EndLook& look;
    StringView status, face;
    std::int16_t step;
    forms::Colour strikeBoxes, board, themeBar, letterBox;
  };
  // look refers to the board's own row, and the other fields hold the expected values written out
  // again, so a changed row fails here by name and not just through tests that compare the board
  // with that same row.
  for (const Row& r : {Row{"win", kWinLook, u"¡SALVADO!", u"- -", 1, RGB(96, 186, 37), RGB(0, 255, 0),
                           RGB(128, 255, 128), RGB(192, 255, 192)},
                       Row{"death", kDeathLook, u"¡MUERTO!", u"x x", 5, RGB(207, 75, 51), RGB(255, 0, 0),
                           RGB(237, 28, 36), RGB(255, 192, 192)}}) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.look.status, r.status);
    EXPECT_EQ(r.look.face, r.face);
    EXPECT_EQ(r.look.step, r.step);
    EXPECT_EQ(r.look.strikeBoxes, r.strikeBoxes);
    EXPECT_EQ(r.look.board, r.board);
    EXPECT_EQ(r.look.themeBar, r.themeBar);
    EXPECT_EQ(r.look.letterBox, r.letterBox);
  }
}

TEST_F(BoardStrikes, BoxesAndHintsByNumberAreOnlyThoseOfTheirSets) {
  EXPECT_EQ(&k().lblStrike(1), &k().lblStrike1);
  EXPECT_EQ(&k().lblStrike(8), &k().lblStrike8);
  EXPECT_EQ(&k().shpPaso(1), &k().shpPaso1);
  EXPECT_EQ(&k().shpPaso(4), &k().shpPaso4);
  // Valid numbers run from 1 to 8 for the boxes and from 1 to 4 for the hints. A number just
  // outside throws instead of returning a neighbouring control.
  for (int outside : {-1, 0, 9}) EXPECT_THROW(k().lblStrike(outside), std::out_of_range) << outside;
  for (int outside : {0, 5}) EXPECT_THROW(k().shpPaso(outside), std::out_of_range) << outside;
}

TEST_F(BoardStrikes, MissFillsTheNextBoxAndFlashesTheLinesRedFor400Ms) {
  playTyped(u"SOLA");
  guess(u"S");
  EXPECT_EQ(strikes(), u"________");
  EXPECT_EQ(k().Line1.borderColor(), kBlue) << "a hit leaves the lines";

  guess(u"b");
  EXPECT_EQ(strikes(), u"B_______");
  EXPECT_EQ(k().Line1.borderColor(), kPureRed);
  EXPECT_EQ(k().Line2.borderColor(), kPureRed);
  // guess() returns at the moment the miss is counted, so 399 ms later the flash still stands and
  // the next millisecond ends it.
  rt.advance(399);
  EXPECT_EQ(k().Line1.borderColor(), kPureRed);
  rt.advance(1);
  EXPECT_EQ(k().Line1.borderColor(), kBlue);
  EXPECT_EQ(k().Line2.borderColor(), kBlue);
  // The flash runs once: two more periods bring no red back.
  rt.advance(1000);
  EXPECT_EQ(k().Line1.borderColor(), kBlue);
}

TEST_F(BoardStrikes, MissSoonAfterAnotherGetsItsWholeFlash) {
  playTyped(u"SOLA");
  guess(u"B");  // the permit's tick, then the miss
  guess(u"C");  // 100 ms later
  EXPECT_EQ(strikes(), u"BC______");
  // The second miss starts the 400 ms again. Had the count gone on from the first, the lines would
  // be blue 300 ms after the second.
  rt.advance(399);
  EXPECT_EQ(k().Line1.borderColor(), kPureRed);
  rt.advance(1);
  EXPECT_EQ(k().Line1.borderColor(), kBlue);
}

TEST_F(BoardStrikes, FlashOfAMissEndsBlueAlsoOverTheEndColours) {
  struct Ending {
    const char* name;
    StringView lastGuess;  // 100 ms after the seventh miss
    const zandrio::EndLook& look;
  };
  // With S found, one letter of SO is left, so O wins; Z is the eighth miss and kills.
  for (const Ending& e : {Ending{"win", u"O", kWinLook}, Ending{"death", u"Z", kDeathLook}}) {
    SCOPED_TRACE(e.name);
    // The second row needs a fresh game, and the counter must go back with it: two runs of seven
    // would take 14 letters and kMisses has ten.
    board.unload();
    missesMade = 0;
    playTyped(u"SO");
    guess(u"S");
    miss(7);
    guess(e.lastGuess);
    rt.advance(100);
    ASSERT_EQ(k().lblGame.caption(), e.look.status);
    EXPECT_EQ(k().Line1.borderColor(), e.look.board);
    // 200 ms have passed since the seventh miss. The end look does not stop the flash timer, which
    // at 400 ms paints both lines blue over the end colour and is then off.
    rt.advance(199);
    EXPECT_EQ(k().Line1.borderColor(), e.look.board);
    rt.advance(1);  // 400 ms after the seventh miss
    EXPECT_EQ(k().Line1.borderColor(), kBlue);
    EXPECT_EQ(k().Line2.borderColor(), kBlue);
    EXPECT_FALSE(k().tmrStrike.enabled());
  }
}

// Strike 1 brings head, face and knot together, strikes 2 to 6 one part each, and strike 7 the
// three marks along with the changed face.
TEST_F(BoardStrikes, FigureGrowsWithTheStrikesWithinATick) {
  playTyped(u"SOLA");
  //                        head face knot body arm arm leg leg marks
  const StringView expected[] = {u"###........", u"####.......", u"#####......", u"######.....",
                                 u"#######....", u"########...", u"###########"};
  EXPECT_EQ(shownParts(), u"...........");
  for (int strike = 1; strike <= 7; ++strike) {
    SCOPED_TRACE(strike);
    miss(1);
    rt.advance(100);
    EXPECT_EQ(shownParts(), expected[strike - 1]);
    EXPECT_EQ(k().prt7.caption(), strike < 7 ? u"- -" : u"o o");
    EXPECT_TRUE(k().prt8.visible());
  }
  EXPECT_EQ(k().lblGame.caption(), u"JUGANDO...");
}

TEST_F(BoardStrikes, EighthStrikeKills) {
  g.m.intPlayersInTurn = 2;
  playTyped(u"SOL Y LUNA", u"Cielo");
  miss(7);
  // Lets the flash of the seventh miss run out, so the red seen below comes from the eighth alone.
  rt.advance(400);
  ASSERT_EQ(k().Line1.borderColor(), kBlue);
  miss(1);
  EXPECT_EQ(strikes(), u"BCDEFGHI");
  EXPECT_EQ(k().Line1.borderColor(), kPureRed);
  EXPECT_EQ(k().Line2.borderColor(), kPureRed);
  EXPECT_FALSE(k().tmrStrike.enabled()) << "the eighth leaves the lines red";
  rt.advance(100);

  auto& c = k();
  expectEndLook(kDeathLook);
  // The drop, the stool gone.
  EXPECT_FALSE(c.prt8.visible());
  // The figure stays joined after the drop: knot, body and both arms start at 2400, and the legs
  // start at 3240, where the body ends.
  EXPECT_EQ(c.LnSoga2.y1(), 2400);
  EXPECT_EQ(c.LnSoga2.y2(), 2400);
  EXPECT_EQ(c.prt1.top(), 1800);
  EXPECT_EQ(c.prt1.left(), 1560);
  EXPECT_EQ(c.prt2.y1(), 2400);
  EXPECT_EQ(c.prt2.y2(), 3240);
  EXPECT_EQ(c.prt3.y1(), 2400);
  EXPECT_EQ(c.prt3.y2(), 3360);
  EXPECT_EQ(c.prt3.x2(), 1800);
  EXPECT_EQ(c.prt4.y1(), 2400);
  EXPECT_EQ(c.prt4.y2(), 3360);
  EXPECT_EQ(c.prt4.x2(), 2040);
  EXPECT_EQ(c.prt5.y1(), 3240);
  EXPECT_EQ(c.prt5.y2(), 4440);
  EXPECT_EQ(c.prt5.x2(), 1800);
  EXPECT_EQ(c.prt6.y1(), 3240);
  EXPECT_EQ(c.prt6.y2(), 4440);
  EXPECT_EQ(c.prt7.top(), 1980);
  EXPECT_EQ(shownParts(), u"########...");
  // The answer, the end of the game.
  EXPECT_TRUE(c.lblRe.visible());
  EXPECT_EQ(c.lblRe.caption(), u"RESPUESTA:");
  EXPECT_TRUE(c.lblWords.visible());
  EXPECT_EQ(c.lblWords.caption(), u"SOL Y LUNA");
  // Death stops this timer, whereas after a win it goes on running.
  EXPECT_FALSE(c.tmrZandrio.enabled());
  EXPECT_EQ(g.m.intCurrentPlayer, 1) << "eight turns passed between two players";

  // The step hints point at the game button, now red, from the next tick.
  rt.advance(100);
  EXPECT_EQ(board.intStep, 1);
  rt.advance(100);
  EXPECT_TRUE(c.shpPaso1.visible());
  EXPECT_EQ(c.lblGame.caption(), kDeathLook.status);
  rt.advance(1000);
  EXPECT_EQ(c.lblGame.caption(), kDeathLook.status) << "the status animation leaves the end text";
}

TEST_F(BoardStrikes, DeathFocusesTheTwinOfThisGame) {
  board.blnUseImitacion = true;
  playTyped(u"SOL");
  miss(8);
  rt.advance(100);
  EXPECT_TRUE(k().cmdImitacion.visible());
  expectEndLook(kDeathLook);
  EXPECT_TRUE(k().cmdImitacion.hasFocus());
}

TEST_F(BoardStrikes, SevenStrikesThenTheWin) {
  playTyped(u"SOL");
  miss(7);
  rt.advance(100);
  // The face must have changed first, or its return to "- -" below would prove nothing.
  ASSERT_EQ(k().prt7.caption(), u"o o");
  guess(u"S");
  guess(u"O");
  guess(u"L");

  auto& c = k();
  expectEndLook(kWinLook);
  EXPECT_EQ(shownCells(3), u"SOL");
  EXPECT_EQ(strikes(), u"BCDEFGH_");
  EXPECT_FALSE(c.lblRe.visible());

  // The figure's timer keeps running and keeps the relieved face.
  rt.advance(1000);
  EXPECT_EQ(shownParts(), u"########...");
  EXPECT_EQ(c.prt7.caption(), u"- -");
  EXPECT_TRUE(c.tmrZandrio.enabled());
  EXPECT_TRUE(c.prt8.visible());
}

TEST_F(BoardStrikes, WinWithoutStrikesKeepsTheFaceHidden) {
  playTyped(u"SOL");
  guess(u"S");
  guess(u"O");
  guess(u"L");
  rt.advance(100);
  EXPECT_EQ(k().lblGame.caption(), kWinLook.status);
  EXPECT_EQ(strikes(), u"________");
  // The end look sets the caption although the face is not on show: visibility follows the strike
  // boxes, and they are empty.
  EXPECT_EQ(k().prt7.caption(), kWinLook.face);
  EXPECT_EQ(shownParts(), u"...........");
}

TEST_F(BoardStrikes, GuessingReopenedByHandAfterAWinCanStillEndInDeath) {
  g.m.intPlayersInTurn = 3;
  playTyped(u"SOL", u"Cielo");
  for (StringView l : {u"S", u"O", u"L"}) guess(l);
  ASSERT_EQ(k().lblGame.caption(), u"¡SALVADO!");
  ASSERT_FALSE(k().txtLetter.enabled());
  EXPECT_TRUE(k().cmdConfirm.enabled()) << "a theme confirmed by hand stays usable";

  for (int strike = 1; strike <= 8; ++strike) {
    SCOPED_TRACE(strike);
    // Read before the miss, which passes the turn round three players: 1 to 2, 2 to 3 and 3 back
    // to 1.
    const std::int16_t player = g.m.intCurrentPlayer;
    // Enter in the theme box opens guessing again. It is needed before every miss because each one
    // ends with the entry closed.
    ASSERT_TRUE(k().txtTheme.userKey(13));
    EXPECT_TRUE(g.m.blnGuessingOpen);
    EXPECT_TRUE(k().txtLetter.enabled());
    EXPECT_TRUE(k().cmdMore.enabled());
    EXPECT_TRUE(k().cmdMore2.enabled());
    miss(1);
    // The boxes must fill without a gap: after the third miss the first three characters, BCD,
    // hold no blank.
    EXPECT_EQ(strikes().substr(0, static_cast<std::size_t>(strike)).find(u'_'), String::npos);
    EXPECT_EQ(g.m.intCurrentPlayer, player % 3 + 1);
    // Every found letter still counted: the win applies again and closes the entry.
    EXPECT_FALSE(k().txtLetter.enabled());
  }
  rt.advance(100);
  expectEndLook(kDeathLook);
  EXPECT_FALSE(k().prt8.visible());
}

TEST_F(BoardStrikes, DroppedFigureStaysDroppedAfterALaterWin) {
  playTyped(u"SOL", u"Cielo");
  miss(8);
  rt.advance(100);
  ASSERT_EQ(k().lblGame.caption(), u"¡MUERTO!");

  // Reopening empties neither the boxes nor the list of strikes, so the later win paints its look
  // over a figure that has already dropped.
  ASSERT_TRUE(k().txtTheme.userKey(13));
  guess(u"Z");
  EXPECT_EQ(strikes(), u"BCDEFGHI") << "no box is left for a miss";
  for (StringView l : {u"S", u"O", u"L"}) guess(l);
  // The win's look has to hold over several ticks with all eight boxes still full.
  rt.advance(500);
  expectEndLook(kWinLook);
  EXPECT_FALSE(k().prt8.visible());
  EXPECT_EQ(k().prt1.top(), 1800);
  EXPECT_EQ(k().prt5.y2(), 4440);
  EXPECT_EQ(shownParts(), u"########...");
  EXPECT_TRUE(k().lblWords.visible());
}

}  // namespace
}  // namespace boardtest
