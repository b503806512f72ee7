// Strikes, the miss flash, the gallows figure, the death and the win, and
// what the board does when guessing is opened again on a finished game.

#include <stdexcept>

#include "BoardFixture.h"

namespace boardtest {
namespace {

class BoardStrikes : public Board {
 protected:
  // Misses for a phrase made only of "S", "O", "L" and "A".
  void miss(int count) {
    static constexpr StringView kMisses[] = {u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K"};
    for (int i = 0; i < count; ++i) guess(kMisses[missesMade++]);
  }
  int missesMade = 0;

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

TEST_F(BoardStrikes, BoxesAndHintsByNumberAreOnlyThoseOfTheirSets) {
  EXPECT_EQ(&k().lblStrike(1), &k().lblStrike1);
  EXPECT_EQ(&k().lblStrike(8), &k().lblStrike8);
  EXPECT_EQ(&k().shpPaso(1), &k().shpPaso1);
  EXPECT_EQ(&k().shpPaso(4), &k().shpPaso4);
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
  rt.advance(399);
  EXPECT_EQ(k().Line1.borderColor(), kPureRed);
  rt.advance(1);
  EXPECT_EQ(k().Line1.borderColor(), kBlue);
  EXPECT_EQ(k().Line2.borderColor(), kBlue);
  rt.advance(1000);
  EXPECT_EQ(k().Line1.borderColor(), kBlue);
}

TEST_F(BoardStrikes, MissSoonAfterAnotherGetsItsWholeFlash) {
  playTyped(u"SOLA");
  guess(u"B");  // the permit's tick, then the miss
  guess(u"C");  // 100 ms later
  EXPECT_EQ(strikes(), u"BC______");
  rt.advance(399);
  EXPECT_EQ(k().Line1.borderColor(), kPureRed);
  rt.advance(1);
  EXPECT_EQ(k().Line1.borderColor(), kBlue);
}

TEST_F(BoardStrikes, FlashOfAMissEndsBlueAlsoOverTheEndColours) {
  struct Ending {
    const char* name;
    StringView lastGuess;  // 100 ms after the seventh miss
    StringView caption;
    forms::Colour colour;
  };
  for (const Ending& e :
       {Ending{"win", u"O", u"¡SALVADO!", kPureGreen}, Ending{"death", u"Z", u"¡MUERTO!", kPureRed}}) {
    SCOPED_TRACE(e.name);
    board.unload();
    missesMade = 0;
    playTyped(u"SO");
    guess(u"S");
    miss(7);
    guess(e.lastGuess);
    rt.advance(100);
    ASSERT_EQ(k().lblGame.caption(), e.caption);
    EXPECT_EQ(k().Line1.borderColor(), e.colour);
    rt.advance(199);
    EXPECT_EQ(k().Line1.borderColor(), e.colour);
    rt.advance(1);  // 400 ms after the seventh miss
    EXPECT_EQ(k().Line1.borderColor(), kBlue);
    EXPECT_EQ(k().Line2.borderColor(), kBlue);
    EXPECT_FALSE(k().tmrStrike.enabled());
  }
}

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
  rt.advance(400);
  ASSERT_EQ(k().Line1.borderColor(), kBlue);
  miss(1);
  EXPECT_EQ(strikes(), u"BCDEFGHI");
  EXPECT_EQ(k().Line1.borderColor(), kPureRed);
  EXPECT_EQ(k().Line2.borderColor(), kPureRed);
  EXPECT_FALSE(k().tmrStrike.enabled()) << "the eighth leaves the lines red";
  rt.advance(100);

  auto& c = k();
  EXPECT_FALSE(c.prt8.visible());
  EXPECT_EQ(c.lblGame.caption(), u"¡MUERTO!");
  EXPECT_FALSE(c.cmdOk.enabled());
  EXPECT_FALSE(c.cmdMore.enabled());
  EXPECT_FALSE(c.cmdMore2.enabled());
  EXPECT_FALSE(c.txtLetter.enabled());
  // The drop.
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
  EXPECT_EQ(c.prt7.caption(), u"x x");
  EXPECT_EQ(shownParts(), u"########...");
  // The red board.
  for (int box = 1; box <= 8; ++box) EXPECT_EQ(k().lblStrike(box).backColor(), kRed);
  EXPECT_EQ(c.lblPlayer.backColor(), kPureRed);
  EXPECT_EQ(c.lblPlayer2.backColor(), kPureRed);
  EXPECT_EQ(c.txtTheme.backColor(), RGB(237, 28, 36));
  EXPECT_EQ(c.lblShape.backColor(), RGB(237, 28, 36));
  EXPECT_EQ(c.lblGame.foreColor(), kPureRed);
  EXPECT_EQ(c.Line1.borderColor(), kPureRed);
  EXPECT_EQ(c.Line2.borderColor(), kPureRed);
  for (const forms::Shape* hint : {&c.shpPaso1, &c.shpPaso2, &c.shpPaso3, &c.shpPaso4})
    EXPECT_EQ(hint->borderColor(), kPureRed);
  EXPECT_EQ(c.cmdMore.backColor(), kPureRed);
  EXPECT_EQ(c.cmdMore2.backColor(), kPureRed);
  EXPECT_EQ(c.cmdOk.backColor(), kPureRed);
  EXPECT_EQ(c.cmdConfirm.backColor(), kPureRed);
  EXPECT_EQ(c.txtLetter.backColor(), RGB(255, 192, 192));
  // The answer, the end of the game.
  EXPECT_TRUE(c.lblRe.visible());
  EXPECT_EQ(c.lblRe.caption(), u"RESPUESTA:");
  EXPECT_TRUE(c.lblWords.visible());
  EXPECT_EQ(c.lblWords.caption(), u"SOL Y LUNA");
  EXPECT_FALSE(g.m.blnGuessingOpen);
  EXPECT_EQ(board.intStep, 5);
  EXPECT_TRUE(c.cmdNewGame.hasFocus());
  EXPECT_FALSE(c.tmrZandrio.enabled());
  EXPECT_EQ(g.m.intCurrentPlayer, 1) << "eight turns passed between two players";

  // The step hints point at the game button, now red, from the next tick.
  rt.advance(100);
  EXPECT_EQ(board.intStep, 1);
  rt.advance(100);
  EXPECT_TRUE(c.shpPaso1.visible());
  EXPECT_EQ(c.lblGame.caption(), u"¡MUERTO!");
  rt.advance(1000);
  EXPECT_EQ(c.lblGame.caption(), u"¡MUERTO!") << "the status animation leaves the end text";
}

TEST_F(BoardStrikes, DeathFocusesTheTwinOfThisGame) {
  board.blnUseImitacion = true;
  playTyped(u"SOL");
  miss(8);
  rt.advance(100);
  EXPECT_TRUE(k().cmdImitacion.visible());
  EXPECT_TRUE(k().cmdImitacion.hasFocus());
}

TEST_F(BoardStrikes, SevenStrikesThenTheWin) {
  playTyped(u"SOL");
  miss(7);
  rt.advance(100);
  ASSERT_EQ(k().prt7.caption(), u"o o");
  guess(u"S");
  guess(u"O");
  guess(u"L");

  auto& c = k();
  EXPECT_EQ(c.lblGame.caption(), u"¡SALVADO!");
  EXPECT_EQ(shownCells(3), u"SOL");
  EXPECT_EQ(c.prt7.caption(), u"- -");
  for (int box = 1; box <= 8; ++box) EXPECT_EQ(k().lblStrike(box).backColor(), kGreen);
  EXPECT_EQ(strikes(), u"BCDEFGH_");
  EXPECT_EQ(c.lblPlayer.backColor(), kPureGreen);
  EXPECT_EQ(c.lblPlayer2.backColor(), kPureGreen);
  EXPECT_EQ(c.lblGame.foreColor(), kPureGreen);
  EXPECT_EQ(c.Line1.borderColor(), kPureGreen);
  EXPECT_EQ(c.Line2.borderColor(), kPureGreen);
  for (const forms::Shape* hint : {&c.shpPaso1, &c.shpPaso2, &c.shpPaso3, &c.shpPaso4})
    EXPECT_EQ(hint->borderColor(), kPureGreen);
  EXPECT_EQ(c.cmdMore.backColor(), kPureGreen);
  EXPECT_EQ(c.cmdMore2.backColor(), kPureGreen);
  EXPECT_EQ(c.cmdOk.backColor(), kPureGreen);
  EXPECT_EQ(c.cmdConfirm.backColor(), kPureGreen);
  EXPECT_EQ(c.txtLetter.backColor(), RGB(192, 255, 192));
  EXPECT_EQ(c.txtTheme.backColor(), RGB(128, 255, 128));
  EXPECT_EQ(c.lblShape.backColor(), RGB(128, 255, 128));
  EXPECT_FALSE(g.m.blnGuessingOpen);
  EXPECT_EQ(board.intStep, 1);
  EXPECT_FALSE(c.cmdOk.enabled());
  EXPECT_FALSE(c.cmdMore.enabled());
  EXPECT_FALSE(c.cmdMore2.enabled());
  EXPECT_FALSE(c.txtLetter.enabled());
  EXPECT_TRUE(c.cmdNewGame.hasFocus());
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
  EXPECT_EQ(k().lblGame.caption(), u"¡SALVADO!");
  EXPECT_EQ(strikes(), u"________");
  EXPECT_EQ(k().prt7.caption(), u"- -");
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
    const std::int16_t player = g.m.intCurrentPlayer;
    ASSERT_TRUE(k().txtTheme.userKey(13));
    EXPECT_TRUE(g.m.blnGuessingOpen);
    EXPECT_TRUE(k().txtLetter.enabled());
    EXPECT_TRUE(k().cmdMore.enabled());
    EXPECT_TRUE(k().cmdMore2.enabled());
    miss(1);
    EXPECT_EQ(strikes().substr(0, static_cast<std::size_t>(strike)).find(u'_'), String::npos);
    EXPECT_EQ(g.m.intCurrentPlayer, player % 3 + 1);
    // Every found letter still counted: the win applies again and closes the entry.
    EXPECT_FALSE(k().txtLetter.enabled());
  }
  rt.advance(100);
  EXPECT_EQ(k().lblGame.caption(), u"¡MUERTO!");
  EXPECT_EQ(k().lblGame.foreColor(), kPureRed);
  EXPECT_EQ(k().lblPlayer.backColor(), kPureRed);
  EXPECT_FALSE(k().prt8.visible());
}

TEST_F(BoardStrikes, DroppedFigureStaysDroppedAfterALaterWin) {
  playTyped(u"SOL", u"Cielo");
  miss(8);
  rt.advance(100);
  ASSERT_EQ(k().lblGame.caption(), u"¡MUERTO!");

  ASSERT_TRUE(k().txtTheme.userKey(13));
  guess(u"Z");
  EXPECT_EQ(strikes(), u"BCDEFGHI") << "no box is left for a miss";
  for (StringView l : {u"S", u"O", u"L"}) guess(l);
  rt.advance(500);
  EXPECT_EQ(k().lblGame.caption(), u"¡SALVADO!");
  EXPECT_FALSE(k().prt8.visible());
  EXPECT_EQ(k().prt1.top(), 1800);
  EXPECT_EQ(k().prt5.y2(), 4440);
  EXPECT_EQ(shownParts(), u"########...");
  EXPECT_TRUE(k().lblWords.visible());
}

}  // namespace
}  // namespace boardtest
