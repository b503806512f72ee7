// The dialogs opened by the board's own buttons, and what the board makes of
// what they post.

#include <gtest/gtest.h>

#include "Stage.h"

namespace {

using forms::MsgResult;
using wordstest::entryDraw;
using wordstest::themeDraw;

class WithBoard : public wordstest::Stage {
 protected:
  zandrio::frmZandrioControls& b() { return board.c(); }
};

TEST_F(WithBoard, ADrawnThemeReachesTheBoardAndIsConfirmedByIt) {
  g.m.intThemeIndex = 0;
  ASSERT_TRUE(b().cmdGame.userClick());
  ASSERT_TRUE(word.isShown());
  EXPECT_FALSE(b().cmdConfirm.userClick());  // the board is disabled behind the dialog

  random->push(themeDraw(9));
  random->push(entryDraw(4));
  ASSERT_TRUE(word.c().Option2.userClick());
  rt.advance(110);
  EXPECT_EQ(b().txtTheme.text(), u"????");  // the drawn theme stays hidden

  ASSERT_TRUE(word.c().cmdOk.userClick());
  EXPECT_TRUE(boardGivenBack());
  rt.advance(100);
  EXPECT_TRUE(g.m.blnGuessingOpen);
  EXPECT_TRUE(b().txtLetter.enabled());
  EXPECT_EQ(b().lblTheme.caption(), u"????");
  EXPECT_EQ(g.m.strPhrase, u"PERRO");
}

TEST_F(WithBoard, OkRightAfterADrawStillBringsThatDrawsTheme) {
  g.m.intThemeIndex = 9;
  ASSERT_TRUE(b().cmdGame.userClick());
  random->push(entryDraw(4));
  ASSERT_TRUE(word.c().Option2.userClick());
  rt.advance(110);
  EXPECT_EQ(b().txtTheme.text(), u"ANIMAL O INSECTO");

  // Turn the wheel and accept at once, before the board has copied the new theme.
  random->push(entryDraw(0));
  ASSERT_TRUE(word.c().cmdDer.userClick());
  ASSERT_TRUE(word.c().cmdOk.userClick());
  EXPECT_TRUE(boardGivenBack());
  rt.advance(110);
  EXPECT_TRUE(g.m.blnGuessingOpen);
  EXPECT_EQ(g.m.strTheme, u"PLANTA O FLOR");
  EXPECT_EQ(b().lblTheme.caption(), u"PLANTA O FLOR");
  EXPECT_EQ(g.m.strPhrase, u"ALAMO");
}

TEST_F(WithBoard, ASoloGameWithAutomaticWordsNeedsOnlyJugar) {
  g.m.blnFriendsMode = false;
  g.m.blnAutoWord = true;
  g.m.intThemeIndex = 13;
  random->push(entryDraw(8));
  ASSERT_TRUE(b().cmdGame.userClick());
  ASSERT_TRUE(word2.isShown());
  rt.advance(300);
  EXPECT_FALSE(word2.isLoaded());
  EXPECT_TRUE(boardGivenBack());
  rt.advance(110);
  EXPECT_TRUE(g.m.blnGuessingOpen);
  EXPECT_EQ(b().lblTheme.caption(), u"INSTRUMENTO MUSICAL");
  EXPECT_EQ(g.m.strPhrase, u"PIANO");
}

TEST_F(WithBoard, APhraseBeginningWithABlankIsLaidOutAndPlayed) {
  g.m.blnAutoWord = true;
  random->push(entryDraw(0));
  ASSERT_TRUE(b().cmdGame.userClick());
  ASSERT_TRUE(word.c().Option1.userClick());  // "LIBRE", for a phrase of the setter's own
  word.c().txtWord.userType(u"sol");
  ASSERT_TRUE(word.c().txtWord.userSetCaret(0));
  word.c().txtWord.userType(u" ");
  rt.advance(300);  // the automatic press
  ASSERT_TRUE(boardGivenBack());
  EXPECT_EQ(g.m.strPhrase, u" SOL");
  rt.advance(100);
  ASSERT_TRUE(b().txtTheme.userKey(13));

  // The blank's cell has no underline; the three letters wait to be found.
  EXPECT_FALSE(b().lnLetter(1).visible());
  for (int i = 2; i <= 4; ++i) EXPECT_TRUE(b().lnLetter(i).visible()) << i;
  for (const char16_t* letter : {u"s", u"o", u"l"}) {
    ASSERT_TRUE(b().txtLetter.userType(letter));
    rt.advance(100);
    ASSERT_TRUE(b().cmdOk.userClick()) << forms::toUtf8(letter);
    rt.advance(100);
  }
  EXPECT_EQ(b().lblLetter(2).caption(), u"S");
  EXPECT_TRUE(b().lblLetter(4).visible());
  EXPECT_EQ(b().lblGame.caption(), u"¡SALVADO!");
}

TEST_F(WithBoard, AWholePhraseGuessIsSettledByTheBoard) {
  ASSERT_TRUE(b().cmdGame.userClick());
  word.c().txtWord.userType(u"sol y luna");
  rt.advance(10);
  ASSERT_TRUE(word.c().txtWord.userKey(13));
  rt.advance(100);
  ASSERT_TRUE(b().txtTheme.userKey(13));  // the players confirm an empty theme

  ASSERT_TRUE(b().cmdMore.userClick());
  ASSERT_TRUE(wtime.isShown());
  EXPECT_FALSE(board.enabled());
  wtime.c().txtWord.userType(u"sol y luna");
  rt.advance(10);
  host.answer(MsgResult::Yes);
  ASSERT_TRUE(wtime.c().cmdOk.userClick());
  EXPECT_TRUE(boardGivenBack());
  rt.advance(100);
  EXPECT_FALSE(g.m.blnPhraseGuessPending);
  EXPECT_EQ(b().lblGame.caption(), u"¡SALVADO!");
}

}  // namespace
