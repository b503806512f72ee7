// "!" and "+", and the settling of a whole-phrase guess posted by its dialog.

#include "BoardFixture.h"

namespace boardtest {
namespace {

// Covers the whole-phrase guess from opening to verdict. The fixture puts a StandIn window where
// the board looks for its guess dialog, and stake() plays that dialog's part: it opens it, posts
// the phrase, closes it and gives the board back. The tests then advance the clock and find the
// guess settled, either as a win or as eight filled boxes that lead to the death.
class BoardVerdict : public Board {
 protected:
  void SetUp() override {
    g.w.frmWTime = &guessDialog;
    g.m.intPlayersInTurn = 2;
  }
  // "!", the phrase typed and confirmed in the dialog, the board given back.
  void stake(StringView phrase) {
    ASSERT_TRUE(k().cmdMore.userClick());
    ASSERT_TRUE(guessDialog.isShown());
    postWholeGuess(phrase);
    guessDialog.unload();
    board.setEnabled(true);
  }
  StandIn guessDialog{rt, u"frmWTime"};
};

TEST_F(BoardVerdict, ExclamationAndPlusOpenTheGuessDialogAndDropTheTypedLetter) {
  playTyped(u"SOL");
  for (forms::Label* opener : {&k().cmdMore, &k().cmdMore2}) {
    SCOPED_TRACE(forms::toUtf8(opener->caption()));
    ASSERT_TRUE(k().txtLetter.userType(u"s"));
    ASSERT_TRUE(opener->userClick());
    EXPECT_EQ(k().txtLetter.text(), u"");
    EXPECT_FALSE(board.enabled());
    EXPECT_TRUE(guessDialog.isShown());
    guessDialog.unload();
    board.setEnabled(true);
  }
  // The typed s was cleared without being guessed, so it is not listed.
  EXPECT_EQ(k().txtAlfa.text(), u"");
}

TEST_F(BoardVerdict, RightGuessShowsThePhraseAndWins) {
  playTyped(u"LA LUNA  AZUL");
  guess(u"L");
  for (StringView l : {u"B", u"C", u"D", u"E", u"F", u"G", u"H"}) guess(l);
  rt.advance(100);
  ASSERT_EQ(k().prt7.caption(), u"o o");
  // Eight guesses, the hit on L included, have each passed the turn, which brings two players back
  // to 1.
  ASSERT_EQ(g.m.intCurrentPlayer, 1);

  stake(u"LA LUNA  AZUL");
  rt.advance(100);
  EXPECT_FALSE(g.m.blnPhraseGuessPending);
  EXPECT_EQ(strikes(), u"________");
  EXPECT_EQ(shownCells(13), u"LA_LUNA__AZUL");
  EXPECT_EQ(board.intLettersFound, g.m.intLettersToFind);
  EXPECT_EQ(g.m.intCurrentPlayer, 2);
  expectEndLook(kWinLook);
  rt.advance(10);
  EXPECT_EQ(k().lblPlayer.caption(), u"Jugador 2");
  rt.advance(90);
  EXPECT_FALSE(k().prt1.visible()) << "the emptied boxes empty the gallows";
  EXPECT_FALSE(k().prt6.visible());
  EXPECT_FALSE(k().prt7.visible());
  EXPECT_FALSE(k().LnSoga2.visible());
}

TEST_F(BoardVerdict, WrongGuessFillsTheBoxesAndTheDeathFollows) {
  playTyped(u"SOL");
  for (StringView l : {u"B", u"C", u"D"}) guess(l);
  // Ends the flash of the third miss, so that blue lines below show the verdict starts none.
  rt.advance(400);
  const std::int16_t player = g.m.intCurrentPlayer;

  stake(u"SAL");
  // The first 100 ms fill the boxes and clear the pending flag; the next turn the full boxes into
  // a death.
  rt.advance(100);
  EXPECT_EQ(strikes(), u"-MUERTO-");
  EXPECT_FALSE(g.m.blnPhraseGuessPending);
  EXPECT_EQ(g.m.intCurrentPlayer, player) << "the turn stays";
  EXPECT_EQ(k().Line1.borderColor(), kBlue) << "no flash";
  EXPECT_EQ(shownCells(3), u"___");
  EXPECT_EQ(k().txtAlfa.text(), u"BCD");
  rt.advance(100);
  expectEndLook(kDeathLook);
  EXPECT_TRUE(k().prt6.visible());
  EXPECT_TRUE(k().lblWords.visible());
  EXPECT_EQ(k().lblWords.caption(), u"SOL");
}

TEST_F(BoardVerdict, GuessDifferingOnlyInBlanksIsWrong) {
  for (StringView wrong : {u"SOL  Y LUNA", u"SOL Y LUNA ", u"SOLY LUNA", u" SOL Y LUNA"}) {
    SCOPED_TRACE(forms::toUtf8(wrong));
    board.unload();
    playTyped(u"SOL Y LUNA");
    stake(wrong);
    rt.advance(100);
    EXPECT_EQ(strikes(), u"-MUERTO-");
  }
}

}  // namespace
}  // namespace boardtest
