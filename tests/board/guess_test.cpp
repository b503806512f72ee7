// The letter guess: upper-casing, the repeat check with its message, the
// cells a guess reveals, and the OK permit that gates it.

#include "BoardFixture.h"

namespace boardtest {
namespace {

// Two players let the turn serve as a witness: an accepted guess changes the player, a refused one
// does not.
class BoardGuess : public Board {
 protected:
  void SetUp() override {
    g.m.intPlayersInTurn = 2;
    g.m.intCurrentPlayer = 1;
  }
};

TEST_F(BoardGuess, SmallLettersAreGuessedAsCapitalsAndCountAsTheSameGuess) {
  playTyped(u"EÑE ME");
  guess(u"ñ");
  EXPECT_EQ(shownCells(6), u"_Ñ____");
  guess(u"e");
  EXPECT_EQ(shownCells(6), u"EÑE__E");
  // Counts cells, not guesses: one for Ñ and three for E.
  EXPECT_EQ(board.intLettersFound, 4);
  EXPECT_EQ(k().txtAlfa.text(), u"ÑE");
  EXPECT_TRUE(k().txtLetter.hasFocus()) << "back to the letter box after the click on OK";
  // Two accepted guesses have brought the turn from 1 to 2 and back to 1.
  ASSERT_EQ(g.m.intCurrentPlayer, 1);

  // The answer is set up before the guess, because the message box opens inside the click on OK.
  host.answer(forms::MsgResult::Ok);
  guess(u"E");
  ASSERT_EQ(host.boxes.size(), 1u);
  const forms::MessageBoxRequest& box = host.boxes[0];
  EXPECT_EQ(box.text, u"YA SE ESCRIBIÓ, INTENTE OTRO.");
  EXPECT_EQ(box.icon, forms::MsgIcon::Information);
  EXPECT_EQ(box.buttons, forms::MsgButtons::Ok);
  EXPECT_EQ(box.title, u"ZANDRIO");
  // A refused repeat costs nothing.
  EXPECT_EQ(strikes(), u"________");
  EXPECT_EQ(g.m.intCurrentPlayer, 1);
  EXPECT_EQ(k().txtAlfa.text(), u"ÑE");
  EXPECT_EQ(k().txtLetter.text(), u"");
  EXPECT_TRUE(k().cmdOk.hasFocus()) << "the refusal leaves the focus where the click put it";
  EXPECT_EQ(board.intStep, 3);
  EXPECT_EQ(board.intLettersFound, 4);
  EXPECT_FALSE(board.blnLetterRepeated);

  // The next new letter is taken as usual.
  guess(u"m");
  EXPECT_EQ(shownCells(6), u"EÑE_ME");
  EXPECT_EQ(g.m.intCurrentPlayer, 2);
}

TEST_F(BoardGuess, DigitIsGuessedLikeALetter) {
  playTyped(u"AGENTE 007");
  guess(u"7");
  EXPECT_EQ(shownCells(10), u"_________7");
  guess(u"0");
  EXPECT_EQ(shownCells(10), u"_______007");
  // One cell for 7 and two for 0. The repeated 7 below must leave this at 3.
  EXPECT_EQ(board.intLettersFound, 3);
  host.answer(forms::MsgResult::Ok);
  guess(u"7");
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(board.intLettersFound, 3);
}

TEST_F(BoardGuess, LetterInSeveralCellsRevealsThemAllAtOnce) {
  playTyped(u"CALABAZA");
  guess(u"a");
  EXPECT_EQ(shownCells(8), u"_A_A_A_A");
  // Four cells found by one guess, while intGuessHit stays at 1.
  EXPECT_EQ(board.intLettersFound, 4);
  EXPECT_EQ(board.intGuessHit, 1);
  EXPECT_EQ(strikes(), u"________");
  EXPECT_EQ(g.m.intCurrentPlayer, 2) << "a hit passes the turn too";
  rt.advance(10);
  EXPECT_EQ(k().lblPlayer.caption(), u"Jugador 2");
}

TEST_F(BoardGuess, BlanksAreNeverRevealed) {
  playTyped(u"A  B");
  // The space gets into the box, but the permit does not accept it, so OK stays disabled and the
  // click is refused.
  ASSERT_TRUE(k().txtLetter.userPaste(u" "));
  rt.advance(100);
  EXPECT_FALSE(k().cmdOk.enabled());
  EXPECT_FALSE(k().cmdOk.userClick());
  EXPECT_FALSE(k().lblLetter(2).visible());
  EXPECT_EQ(k().txtAlfa.text(), u"");
}

TEST_F(BoardGuess, SecondOkBeforeThePermitsNextTickDoesNothing) {
  playTyped(u"MAR");
  guess(u"Z");
  ASSERT_EQ(strikes(), u"Z_______");
  ASSERT_EQ(g.m.intCurrentPlayer, 2);
  ASSERT_TRUE(k().cmdOk.enabled()) << "the permit has not looked again yet";

  // The button is still enabled, so it accepts the click, and Enter reaches the box as well. The
  // first guess has already emptied the letter box, so neither repeats the strike nor passes the
  // turn again.
  EXPECT_TRUE(k().cmdOk.userClick());
  EXPECT_TRUE(k().txtLetter.userKey(13));
  EXPECT_EQ(strikes(), u"Z_______");
  EXPECT_EQ(g.m.intCurrentPlayer, 2);
  EXPECT_EQ(k().txtAlfa.text(), u"Z");
  rt.advance(100);
  EXPECT_FALSE(k().cmdOk.enabled());
}

TEST_F(BoardGuess, EnterGuessesOnlyWhileOkIsEnabled) {
  playTyped(u"MAR");
  ASSERT_TRUE(k().txtLetter.userType(u"m"));
  // The box takes the key, but OK is not enabled until the permit's tick. The letter must stay in
  // place, so that the same Enter works 100 milliseconds later.
  ASSERT_TRUE(k().txtLetter.userKey(13));
  EXPECT_EQ(shownCells(3), u"___") << "Enter before the permit's tick";
  EXPECT_EQ(k().txtLetter.text(), u"m");
  rt.advance(100);
  ASSERT_TRUE(k().txtLetter.userKey(13));
  EXPECT_EQ(shownCells(3), u"M__");
  EXPECT_EQ(k().txtLetter.text(), u"");
  EXPECT_EQ(k().txtAlfa.text(), u"M");
}

TEST_F(BoardGuess, PermitEnablesOkForOneLetterOrDigitOnly) {
  playTyped(u"MAR");
  struct Typed {
    StringView text;
    bool enables;
  };
  // Ñ counts as a letter of its own and is accepted in both cases, while accented vowels and ü are
  // refused along with blanks and signs.
  for (const Typed& t : {Typed{u"a", true}, Typed{u"A", true}, Typed{u"ñ", true}, Typed{u"Ñ", true},
                         Typed{u"7", true}, Typed{u"z", true}, Typed{u"é", false}, Typed{u"Á", false},
                         Typed{u"ü", false}, Typed{u" ", false}, Typed{u"?", false}}) {
    SCOPED_TRACE(forms::toUtf8(t.text));
    ASSERT_TRUE(k().txtLetter.userPaste(t.text));
    ASSERT_EQ(k().txtLetter.text(), t.text);
    rt.advance(100);
    EXPECT_EQ(k().cmdOk.enabled(), t.enables);
    // Emptying the box must also close OK at the next tick; otherwise a permit left over from one
    // row could hide a failure in the next.
    ASSERT_TRUE(k().txtLetter.userKey(8));  // backspace
    rt.advance(100);
    EXPECT_FALSE(k().cmdOk.enabled());
  }
  EXPECT_EQ(k().txtAlfa.text(), u"") << "the permit alone guesses nothing";
}

TEST_F(BoardGuess, LetterBoxHoldsOneCharacter) {
  playTyped(u"MAR");
  // The second character is dropped; it does not replace the first.
  ASSERT_TRUE(k().txtLetter.userType(u"ab"));
  EXPECT_EQ(k().txtLetter.text(), u"a");
}

}  // namespace
}  // namespace boardtest
