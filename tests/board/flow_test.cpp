// A game from "JUGAR" to the next: the phrase dialogs, the theme
// confirmation, the twin buttons, new games, turns and leaving the board.

#include <functional>

#include "BoardFixture.h"

namespace boardtest {
namespace {

class BoardFlow : public Board {
 protected:
  void SetUp() override {
    g.w.frmWord = &friendsDialog;
    g.w.frmWord2 = &soloDialog;
  }
  StandIn friendsDialog{rt, u"frmWord"};
  StandIn soloDialog{rt, u"frmWord2"};
};

TEST_F(BoardFlow, JugarOpensThePhraseDialogOfTheModeBehindADisabledBoard) {
  struct Mode {
    bool friends;
    StandIn* opened;
    StandIn* other;
  };
  for (const Mode& mode :
       {Mode{true, &friendsDialog, &soloDialog}, Mode{false, &soloDialog, &friendsDialog}}) {
    SCOPED_TRACE(mode.friends);
    g.m.blnFriendsMode = mode.friends;
    // Unloading drops the controls' state from the previous mode, so both modes start from a
    // freshly loaded board.
    board.unload();
    board.show();
    ASSERT_TRUE(k().cmdGame.userClick());
    EXPECT_TRUE(mode.opened->isShown());
    EXPECT_FALSE(mode.other->isShown());
    EXPECT_EQ(k().lblGame.caption(), u"JUGANDO...");
    EXPECT_FALSE(k().cmdGame.visible());
    EXPECT_TRUE(k().cmdNewGame.visible());
    EXPECT_FALSE(k().cmdImitacion.visible());
    EXPECT_TRUE(k().txtTheme.visible());
    EXPECT_TRUE(k().txtTheme.hasFocus());
    EXPECT_TRUE(k().cmdConfirm.enabled());
    EXPECT_FALSE(k().txtLetter.enabled());
    EXPECT_FALSE(board.enabled());
    EXPECT_EQ(board.intStep, 2);
    // Nothing on the board answers while the dialog is open.
    EXPECT_FALSE(k().mnuMenuNew.userClick());
    EXPECT_FALSE(k().lblPlayer.userClick());
    EXPECT_FALSE(k().txtTheme.userKey(13));
    // Without this the dialog would still be shown in the next pass, where it is the one expected
    // to stay closed.
    mode.opened->unload();
  }
}

TEST_F(BoardFlow, JugarWithNoPhraseDialogStillSetsTheBoardUp) {
  g.w.frmWord = nullptr;
  g.w.frmWord2 = nullptr;
  board.show();
  ASSERT_TRUE(k().cmdGame.userClick());
  EXPECT_TRUE(k().txtTheme.visible());
  // The board is disabled even though no dialog exists to give it back; a test on this path has to
  // enable it itself.
  EXPECT_FALSE(board.enabled());
}

TEST_F(BoardFlow, ConfirmationByHandOpensTheGuessingAndStaysUsable) {
  startTyped(u"MAR");
  ASSERT_TRUE(k().txtTheme.userType(u"Playa"));
  // The double click empties the box, so the confirmation that follows takes an empty theme.
  ASSERT_TRUE(k().txtTheme.userDblClick());
  EXPECT_EQ(k().txtTheme.text(), u"");
  ASSERT_TRUE(k().cmdConfirm.userClick());  // an empty theme is a theme too
  EXPECT_TRUE(g.m.blnGuessingOpen);
  EXPECT_EQ(g.m.strTheme, u"");
  EXPECT_EQ(board.intStep, 3);
  EXPECT_TRUE(k().txtLetter.enabled());
  EXPECT_TRUE(k().cmdMore.enabled());
  EXPECT_TRUE(k().cmdMore2.enabled());
  EXPECT_TRUE(k().txtLetter.hasFocus());
  EXPECT_FALSE(k().cmdOk.enabled()) << "OK waits for a letter";
  EXPECT_TRUE(k().txtTheme.visible());
  EXPECT_TRUE(k().cmdConfirm.enabled());

  // Each further confirmation takes the box's text again.
  ASSERT_TRUE(k().txtTheme.userType(u"Mar y playa"));
  // Key 13 is Enter and confirms just as the button does, replacing the empty theme taken before.
  ASSERT_TRUE(k().txtTheme.userKey(13));
  EXPECT_EQ(g.m.strTheme, u"Mar y playa");
  EXPECT_EQ(k().txtTheme.text(), u"Mar y playa") << "Enter is no character of the theme";
  EXPECT_EQ(k().lblTheme.caption(), u"") << "the label waits under the box";
}

TEST_F(BoardFlow, TwinsAlternateFromGameToGameAndF2KeepsTheTwin) {
  struct Step {
    std::function<bool()> next;
    bool imitacion;  // the twin the following game shows
  };
  board.show();
  auto jugar = [&] {
    ASSERT_TRUE(k().cmdGame.userClick());
    friendsDialog.unload();
    soloDialog.unload();
    board.setEnabled(true);
  };
  jugar();
  EXPECT_TRUE(k().cmdNewGame.visible());
  const auto newGame = [this] { return k().cmdNewGame.userClick(); };
  const auto imitacion = [this] { return k().cmdImitacion.userClick(); };
  const auto f2 = [this] { return k().mnuMenuNew.userClick(); };
  // The first game shows cmdNewGame. Clicking a twin brings the other one in the next game, and
  // the menu command keeps the current one, so the games that follow show cmdImitacion,
  // cmdImitacion, cmdNewGame, cmdNewGame, cmdImitacion.
  for (const Step& s :
       {Step{newGame, true}, Step{f2, true}, Step{imitacion, false}, Step{f2, false}, Step{newGame, true}}) {
    ASSERT_TRUE(s.next());
    EXPECT_TRUE(k().cmdGame.visible());
    EXPECT_FALSE(k().cmdNewGame.visible());
    EXPECT_FALSE(k().cmdImitacion.visible());
    jugar();
    EXPECT_EQ(k().cmdImitacion.visible(), s.imitacion);
    EXPECT_EQ(k().cmdNewGame.visible(), !s.imitacion);
  }
}

TEST_F(BoardFlow, NewGameWorksBeforeJugarToo) {
  g.m.strTheme = u"ANIMALES";
  g.m.blnThemeFromBank = true;
  board.show();
  ASSERT_EQ(k().lblTheme.caption(), u"");
  g.m.strTheme = u"DEPORTES";  // a drawn theme arriving while the board waits
  // The command clears the theme in the shared state, even one that arrived after the board was
  // loaded, so it cannot leak into the next game.
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(g.m.strTheme, u"");
  EXPECT_TRUE(board.isShown());
  EXPECT_TRUE(k().cmdGame.hasFocus());
}

TEST_F(BoardFlow, WinningGuessOfPlayerTwoPassesTheTurnToPlayerOne) {
  g.m.intPlayersInTurn = 2;
  playTyped(u"SO");
  guess(u"S");
  // The player's caption is refreshed by a timer and not by the guess, so the clock must move
  // before it is read.
  rt.advance(10);
  ASSERT_EQ(k().lblPlayer.caption(), u"Jugador 2");
  guess(u"O");
  EXPECT_EQ(k().lblGame.caption(), u"¡SALVADO!");
  // The turn is passed on the winning guess too: player 1 finds S, player 2 finds O, and the turn
  // wraps from 2 to 1.
  EXPECT_EQ(g.m.intCurrentPlayer, 1);
  rt.advance(10);
  EXPECT_EQ(k().lblPlayer.caption(), u"Jugador 1");
}

TEST_F(BoardFlow, TurnOrderWrapsAndSkipsBackFromAboveTheCount) {
  g.m.intPlayersInTurn = 3;
  playTyped(u"SOL");
  std::vector<std::int16_t> turns;
  // None of these letters is in the phrase. Starting from player 1, four misses give 2, 3, 1 and
  // 2, and stay below the eight strike boxes, so the game goes on.
  for (StringView l : {u"B", u"C", u"D", u"E"}) {
    guess(l);
    turns.push_back(g.m.intCurrentPlayer);
  }
  EXPECT_EQ(turns, (std::vector<std::int16_t>{2, 3, 1, 2}));
  // With three in turn, player 7 is past the end, and the next pass goes to player 1 instead of 8.
  g.m.intCurrentPlayer = 7;  // the count in turn was lowered since
  guess(u"F");
  EXPECT_EQ(g.m.intCurrentPlayer, 1);
}

TEST_F(BoardFlow, PlayerPanelPassesTheTurnByHand) {
  struct Click {
    std::int16_t inTurn, before, after;
    StringView caption;
  };
  board.show();
  // The rows cover a plain step, the wrap from the last player to the first, a lone player who
  // keeps the turn, and the step to player 9. No game is running, so the panel works without one.
  for (const Click& c : {Click{3, 1, 2, u"Jugador 2"}, Click{3, 3, 1, u"Jugador 1"},
                         Click{1, 1, 1, u"Jugador 1"}, Click{9, 8, 9, u"Jugador 9"}}) {
    SCOPED_TRACE(c.before);
    g.m.intPlayersInTurn = c.inTurn;
    g.m.intCurrentPlayer = c.before;
    ASSERT_TRUE(k().lblPlayer.userClick());
    EXPECT_EQ(g.m.intCurrentPlayer, c.after);
    rt.advance(10);
    EXPECT_EQ(k().lblPlayer.caption(), c.caption);
  }
  // The strip above acts as part of the panel.
  g.m.intPlayersInTurn = 2;
  g.m.intCurrentPlayer = 1;
  ASSERT_TRUE(k().lblPlayer2.userClick());
  EXPECT_EQ(g.m.intCurrentPlayer, 2);
}

TEST_F(BoardFlow, TenthPlayerKeepsThePanelsCaption) {
  g.m.intPlayersInTurn = 10;
  g.m.intCurrentPlayer = 9;
  board.show();
  rt.advance(10);
  ASSERT_EQ(k().lblPlayer.caption(), u"Jugador 9");
  ASSERT_TRUE(k().lblPlayer.userClick());
  // Ten times the wait used for the other captions, so the old text is not just a refresh that has
  // yet to come. The turn itself does reach 10; the caption alone stays behind.
  rt.advance(100);
  EXPECT_EQ(g.m.intCurrentPlayer, 10);
  EXPECT_EQ(k().lblPlayer.caption(), u"Jugador 9");
}

TEST_F(BoardFlow, ReelegirJugadoresLeavesForThePlayerMenu) {
  board.show();
  // The click is accepted, but with no player menu registered there is nowhere to go and the board
  // is not unloaded.
  ASSERT_TRUE(k().mnuMenuBack.userClick());
  EXPECT_TRUE(board.isShown()) << "without the player menu the board stays";

  StandIn menu{rt, u"frmMenu"};
  g.w.frmMenu = &menu;
  ASSERT_TRUE(k().mnuMenuBack.userClick());
  EXPECT_TRUE(menu.isShown());
  EXPECT_FALSE(board.isLoaded());
  EXPECT_FALSE(rt.ended());
  // The menu is local to this test and is destroyed before the fixture, so the shared state must
  // not keep a pointer to it.
  g.w.frmMenu = nullptr;
}

TEST_F(BoardFlow, SalirEndsTheProgram) {
  board.show();
  ASSERT_TRUE(k().mnuMenuExit.userClick());
  // The end is checked both in the runtime and in the host beneath it.
  EXPECT_TRUE(rt.ended());
  EXPECT_TRUE(host.ended);
}

}  // namespace
}  // namespace boardtest
