// The player menu: its load, the four choices with the typed count, the
// legend and colours under the pointer, and the way back from the board.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "MenuStage.h"
#include "words/WordBank.h"

namespace {

using forms::Colour;
using shelltest::kBlue;
using shelltest::kGreen;
using shelltest::kRed;

class PlayerMenu : public shelltest::MenuStage {};

// Each case of a table is named after its row.
struct ByName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

TEST_F(PlayerMenu, LoadPutsTheOptionsBackAndColoursTheSquares) {
  g.m.blnShowSteps = false;
  g.m.blnShowAnimation = true;
  g.m.blnTransparentLetters = false;
  g.m.intLetterDesign = 2;
  g.m.blnAutoWord = true;
  menu.show();

  EXPECT_TRUE(g.m.blnShowSteps);
  EXPECT_FALSE(g.m.blnShowAnimation);
  EXPECT_TRUE(g.m.blnTransparentLetters);
  EXPECT_EQ(g.m.intLetterDesign, 2);
  EXPECT_TRUE(g.m.blnAutoWord);

  EXPECT_EQ(k().cmdOption1.backColor(), kRed);
  EXPECT_EQ(k().cmdOption2.backColor(), kBlue);
  EXPECT_EQ(k().cmdOption3.backColor(), kBlue);
  EXPECT_EQ(k().cmdOption4.backColor(), kRed);
  EXPECT_EQ(k().lblMask.backColor(), kBlue);
  EXPECT_EQ(k().lblLeyend.caption(), u"BIENVENIDOS");
  EXPECT_EQ(k().lblMenu.caption(), u"¿Cuántos jugadores jugarán?");
  EXPECT_TRUE(k().lblMask.visible());
  EXPECT_FALSE(k().cmdOption4.visible());
  EXPECT_EQ(menu.activeControl(), nullptr);  // the hidden count box is the only one that could take it
  EXPECT_FALSE(k().cmdOk.userClick());
  EXPECT_FALSE(board.isLoaded());
}

// --- The choices ------------------------------------------------------------------------------

struct Choice {
  const char* name;
  std::function<void(zandrio::frmMenuControls&)> choose;
  bool friends;
  std::int16_t playersInTurn;
};
void PrintTo(const Choice& row, std::ostream* os) { *os << row.name; }

class PlayerMenuChoice : public PlayerMenu, public ::testing::WithParamInterface<Choice> {};

TEST_P(PlayerMenuChoice, SetsThePlayersAndOpensTheBoard) {
  // As a previous game left them.
  g.m.intCurrentPlayer = 3;
  g.m.intThemeIndex = 7;
  g.m.blnFriendsMode = !GetParam().friends;
  menu.show();

  GetParam().choose(k());

  EXPECT_TRUE(boardOpened());
  EXPECT_EQ(g.m.blnFriendsMode, GetParam().friends);
  EXPECT_EQ(g.m.intPlayersInTurn, GetParam().playersInTurn);
  EXPECT_EQ(g.m.intPlayersWithoutSetter, GetParam().playersInTurn);
  EXPECT_EQ(g.m.intPlayersWithSetter, GetParam().playersInTurn + 1);
  EXPECT_EQ(g.m.intCurrentPlayer, 1);
  EXPECT_EQ(g.m.intThemeIndex, 1);
  rt.advance(10);
  EXPECT_EQ(board.c().lblPlayer.caption(), u"Jugador 1");
}

INSTANTIATE_TEST_SUITE_P(
    Squares, PlayerMenuChoice,
    ::testing::Values(
        // "1" and "2" give the same counts; only the mode tells them apart.
        Choice{"One", [](auto& k) { ASSERT_TRUE(k.cmdOption1.userClick()); }, false, 1},
        Choice{"Two", [](auto& k) { ASSERT_TRUE(k.cmdOption2.userClick()); }, true, 1},
        Choice{"Three", [](auto& k) { ASSERT_TRUE(k.cmdOption3.userClick()); }, true, 2},
        // The pointer fills the empty box with "4": four players in all, the setter among them.
        Choice{"FourFilledInByThePointer",
               [](auto& k) {
                 ASSERT_TRUE(k.lblMask.userMouseMove());
                 ASSERT_TRUE(k.cmdOption4.userMouseMove());
                 ASSERT_TRUE(k.cmdOption4.userClick());
               },
               true, 3}),
    ByName());

struct TypedCount {
  const char* name;
  const char16_t* text;
  std::optional<std::int16_t> playersInTurn;  // nullopt: the click does nothing
};
void PrintTo(const TypedCount& row, std::ostream* os) { *os << row.name; }

class PlayerMenuTypedCount : public PlayerMenu, public ::testing::WithParamInterface<TypedCount> {};

TEST_P(PlayerMenuTypedCount, StartsOnlyStrictlyBetweenTwoAndTen) {
  g.m.intCurrentPlayer = 3;
  g.m.blnFriendsMode = false;
  menu.show();
  typeCountAndClick(GetParam().text);

  if (GetParam().playersInTurn) {
    EXPECT_TRUE(boardOpened());
    EXPECT_TRUE(g.m.blnFriendsMode);
    EXPECT_EQ(g.m.intPlayersInTurn, *GetParam().playersInTurn);
    EXPECT_EQ(g.m.intPlayersWithoutSetter, *GetParam().playersInTurn);
    EXPECT_EQ(g.m.intPlayersWithSetter, *GetParam().playersInTurn + 1);
    EXPECT_EQ(g.m.intCurrentPlayer, 1);
  } else {
    // Ignored without a word: the menu stays as it was and no game starts.
    EXPECT_TRUE(menu.isShown());
    EXPECT_FALSE(board.isLoaded());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(g.m.blnFriendsMode);
    EXPECT_EQ(g.m.intCurrentPlayer, 3);
    EXPECT_EQ(k().cmdOption4.text(), GetParam().text);
    EXPECT_TRUE(k().cmdOption4.visible());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PlayerMenuTypedCount,
    ::testing::Values(TypedCount{"Three", u"3", 2}, TypedCount{"Nine", u"9", 8},
                      TypedCount{"ThreeAndAWord", u"3 amigos", 2}, TypedCount{"LeadingBlanks", u"  5", 4},
                      // x - 1 to the nearest whole number, halves to the even one.
                      TypedCount{"NinePointSix", u"9.6", 9}, TypedCount{"NinePointFive", u"9.5", 8},
                      TypedCount{"TwoPointFive", u"2.5", 2}, TypedCount{"ThreePointFive", u"3.5", 2},
                      TypedCount{"JustAboveTwo", u"2.01", 1},
                      // Outside the bounds, or no number at all.
                      TypedCount{"Two", u"2", std::nullopt}, TypedCount{"Ten", u"10", std::nullopt},
                      TypedCount{"Negative", u"-5", std::nullopt},
                      TypedCount{"Letters", u"cinco", std::nullopt},
                      TypedCount{"LettersFirst", u"amigos 3", std::nullopt},
                      TypedCount{"Empty", u"", std::nullopt}),
    ByName());

TEST_F(PlayerMenu, TypingThreeIsTheSameAsTheSquareThree) {
  menu.show();
  typeCountAndClick(u"3");
  const auto typed = g.m;

  ASSERT_TRUE(board.c().mnuMenuBack.userClick());
  ASSERT_TRUE(k().cmdOption3.userClick());
  EXPECT_EQ(g.m.blnFriendsMode, typed.blnFriendsMode);
  EXPECT_EQ(g.m.intPlayersInTurn, typed.intPlayersInTurn);
  EXPECT_EQ(g.m.intPlayersWithoutSetter, typed.intPlayersWithoutSetter);
  EXPECT_EQ(g.m.intPlayersWithSetter, typed.intPlayersWithSetter);
}

TEST_F(PlayerMenu, ACountOfNinePointSixLetsTenTakeTurnsWithTheSetter) {
  menu.show();
  typeCountAndClick(u"9.6");
  EXPECT_EQ(g.m.intPlayersWithSetter, 10);

  // The friends' dialog takes the setter in for a drawn phrase; the panel names players up to 9.
  g.m.intPlayersInTurn = g.m.intPlayersWithSetter;
  g.m.intCurrentPlayer = 9;
  rt.advance(10);
  ASSERT_EQ(board.c().lblPlayer.caption(), u"Jugador 9");
  ASSERT_TRUE(board.c().lblPlayer.userClick());
  rt.advance(10);
  EXPECT_EQ(g.m.intCurrentPlayer, 10);
  EXPECT_EQ(board.c().lblPlayer.caption(), u"Jugador 9");
}

TEST_F(PlayerMenu, TheCloseBoxStartsNothing) {
  menu.show();
  ASSERT_TRUE(k().cmdOption3.userMouseMove());
  ASSERT_TRUE(menu.userClose());
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_FALSE(board.isLoaded());
  EXPECT_TRUE(rt.ended());  // no window is left open
}

// --- Under the pointer ------------------------------------------------------------------------

struct Hover {
  const char* name;
  std::function<void(zandrio::frmMenu&, zandrio::frmMenuControls&)> move;
  Colour one, two, three;
  const char16_t* legend;
  bool countBoxShown;  // else "+" is
  std::int16_t playersInTurn;
};
void PrintTo(const Hover& row, std::ostream* os) { *os << row.name; }

class PlayerMenuHover : public PlayerMenu, public ::testing::WithParamInterface<Hover> {};

TEST_P(PlayerMenuHover, SetsWhatItsRowNames) {
  g.m.intPlayersInTurn = 7;
  menu.show();
  pointAtCountBox();
  GetParam().move(menu, k());

  const Hover& h = GetParam();
  EXPECT_EQ(k().cmdOption1.backColor(), h.one);
  EXPECT_EQ(k().cmdOption2.backColor(), h.two);
  EXPECT_EQ(k().cmdOption3.backColor(), h.three);
  EXPECT_EQ(k().cmdOption4.backColor(), kGreen);  // only the load sets it back
  EXPECT_EQ(k().lblMask.backColor(), kBlue);
  EXPECT_EQ(k().lblLeyend.caption(), h.legend);
  EXPECT_EQ(k().cmdOption4.visible(), h.countBoxShown);
  EXPECT_EQ(k().lblMask.visible(), !h.countBoxShown);
  EXPECT_EQ(g.m.intPlayersInTurn, h.playersInTurn);
  EXPECT_EQ(k().cmdOption4.text(), u"4");  // hidden or shown, the box keeps its text
  EXPECT_TRUE(menu.isShown());
  EXPECT_FALSE(board.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayerMenuHover,
                         ::testing::Values(
                             // From "2" lit and the count box shown, so that the row's changes all show.
                             Hover{"WindowSurface",
                                   [](auto& f, auto& k) {
                                     ASSERT_TRUE(k.cmdOption2.userMouseMove());
                                     ASSERT_TRUE(k.lblMask.userMouseMove());
                                     ASSERT_TRUE(f.userMouseMove());
                                   },
                                   kRed, kBlue, kBlue, u"", false, 2},
                             Hover{"Question",
                                   [](auto&, auto& k) {
                                     ASSERT_TRUE(k.cmdOption2.userMouseMove());
                                     ASSERT_TRUE(k.lblMask.userMouseMove());
                                     ASSERT_TRUE(k.lblMenu.userMouseMove());
                                   },
                                   kRed, kBlue, kBlue, u"BIENVENIDOS", false, 2},
                             Hover{"One", [](auto&, auto& k) { ASSERT_TRUE(k.cmdOption1.userMouseMove()); },
                                   kGreen, kBlue, kBlue, u"Juega Solo.", false, 1},
                             Hover{"Two", [](auto&, auto& k) { ASSERT_TRUE(k.cmdOption2.userMouseMove()); },
                                   kRed, kGreen, kBlue, u"Juega con 1 amigo.", false, 2},
                             Hover{"Three", [](auto&, auto& k) { ASSERT_TRUE(k.cmdOption3.userMouseMove()); },
                                   kRed, kBlue, kGreen, u"Juega con 2 amigos.", false, 3},
                             // "+" swaps the places and touches nothing else.
                             Hover{"Plus",
                                   [](auto&, auto& k) {
                                     ASSERT_TRUE(k.cmdOption2.userMouseMove());
                                     ASSERT_TRUE(k.lblMask.userMouseMove());
                                   },
                                   kRed, kGreen, kBlue, u"Juega con 1 amigo.", true, 2},
                             Hover{"CountBox",
                                   [](auto&, auto& k) {
                                     ASSERT_TRUE(k.cmdOption2.userMouseMove());
                                     ASSERT_TRUE(k.lblMask.userMouseMove());
                                     ASSERT_TRUE(k.cmdOption4.userMouseMove());
                                   },
                                   kRed, kBlue, kBlue, u"Juega con varios amigos.", true, 2}),
                         ByName());

TEST_F(PlayerMenu, TheCountBoxFillsInFourOnceAndPutsTheCaretAfterTheFirstCharacter) {
  menu.show();
  EXPECT_FALSE(k().cmdOption4.userMouseMove());  // hidden under "+"
  ASSERT_TRUE(k().lblMask.userMouseMove());
  EXPECT_EQ(k().cmdOption4.text(), u"");
  EXPECT_EQ(k().cmdOption4.backColor(), kRed);

  ASSERT_TRUE(k().cmdOption4.userMouseMove());
  EXPECT_EQ(k().cmdOption4.text(), u"4");
  EXPECT_EQ(k().cmdOption4.backColor(), kGreen);
  ASSERT_TRUE(k().cmdOption4.userMouseMove());
  EXPECT_EQ(k().cmdOption4.selStart(), 1);

  // A typed count is kept through the box's hiding and never replaced by "4".
  ASSERT_TRUE(k().cmdOption4.userType(u"\b6"));
  EXPECT_EQ(k().cmdOption4.text(), u"6");
  ASSERT_TRUE(k().cmdOption1.userMouseMove());
  ASSERT_TRUE(k().lblMask.userMouseMove());
  ASSERT_TRUE(k().cmdOption4.userMouseMove());
  EXPECT_EQ(k().cmdOption4.text(), u"6");
  EXPECT_EQ(k().cmdOption4.selStart(), 1);
}

// --- Back from the board --------------------------------------------------------------------------

TEST_F(PlayerMenu, ReelegirJugadoresBringsTheMenuBackWithItsDefaults) {
  menu.show();
  ASSERT_TRUE(k().lblMask.userMouseMove());
  ASSERT_TRUE(k().cmdOption4.userMouseMove());  // the count box turns green
  ASSERT_TRUE(k().cmdOption3.userClick());
  ASSERT_TRUE(boardOpened());

  // The players change what they may during a game.
  auto& b = board.c();
  ASSERT_TRUE(b.mnuMenuLessons.userClick());  // "Señalar pasos" off
  ASSERT_TRUE(b.mnuMenuTime.userClick());     // "Mostrar animación" on
  ASSERT_TRUE(b.mnuMenuAuto.userClick());     // "Palabra automática" on
  ASSERT_TRUE(b.lblPlayer.userClick());       // the turn passed by hand
  g.m.intLetterDesign = 1;                    // as the design dialog leaves them
  g.m.blnTransparentLetters = false;
  g.m.intThemeIndex = 6;  // as the theme wheel leaves it
  ASSERT_FALSE(g.m.blnShowSteps);
  ASSERT_TRUE(g.m.blnShowAnimation);
  ASSERT_EQ(g.m.intCurrentPlayer, 2);

  ASSERT_TRUE(b.mnuMenuBack.userClick());
  EXPECT_FALSE(board.isLoaded());
  ASSERT_TRUE(menu.isShown());
  EXPECT_EQ(rt.activeForm(), &menu);
  EXPECT_TRUE(g.m.blnShowSteps);
  EXPECT_FALSE(g.m.blnShowAnimation);
  EXPECT_TRUE(g.m.blnTransparentLetters);
  EXPECT_EQ(g.m.intLetterDesign, 1);
  EXPECT_TRUE(g.m.blnAutoWord);
  // The menu as at design, the count box red again.
  EXPECT_EQ(k().cmdOption4.backColor(), kRed);
  EXPECT_EQ(k().cmdOption4.text(), u"");
  EXPECT_FALSE(k().cmdOption4.visible());
  EXPECT_EQ(k().lblLeyend.caption(), u"BIENVENIDOS");

  ASSERT_TRUE(k().cmdOption2.userClick());
  ASSERT_TRUE(boardOpened());
  EXPECT_TRUE(board.c().mnuMenuLessons.checked());
  EXPECT_FALSE(board.c().mnuMenuTime.checked());
  EXPECT_TRUE(board.c().mnuMenuAuto.checked());
  EXPECT_EQ(g.m.intCurrentPlayer, 1);
  EXPECT_EQ(g.m.intThemeIndex, 1);
  // The cells are transparent again, in the design chosen before.
  rt.advance(100);
  EXPECT_TRUE(board.c().lblLetter(1).transparent());
  EXPECT_EQ(board.c().lblLetter(1).backColor(), zandrio::palette::kPureRed);
}

TEST_F(PlayerMenu, AChoiceBringsTheWheelToItsFirstThemeUnlessItStoodOnTheHiddenOne) {
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "on ????" : "on a theme");
    if (!menu.isShown()) menu.show();
    // As the wheel was left in the last game.
    g.m.intThemeIndex = hidden ? 0 : 9;
    g.m.blnRandomTheme = hidden;
    ASSERT_TRUE(k().cmdOption2.userClick());

    ASSERT_TRUE(board.c().cmdGame.userClick());
    ASSERT_TRUE(word.isShown());
    EXPECT_EQ(word.c().lblTheme.caption(), hidden ? u"????" : zandrio::themeName(1));

    // Back to the menu for the next round: the dialog's "LIBRE" phrase, then "Reelegir jugadores".
    ASSERT_TRUE(word.c().txtWord.userType(u"sol"));
    rt.advance(10);
    ASSERT_TRUE(word.c().cmdOk.userClick());
    ASSERT_TRUE(board.c().mnuMenuBack.userClick());
  }
}

}  // namespace
