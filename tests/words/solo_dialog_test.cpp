// The solo phrase dialog, the differences of the two copies as the dialogs
// draw them, and the same-theme check that both dialogs share.

#include <gtest/gtest.h>

#include "Stage.h"
#include "board/Palette.h"

namespace {

using forms::String;
using forms::StringView;
using wordstest::entryDraw;
using wordstest::themeDraw;
using zandrio::palette::kBlue;
using zandrio::palette::kGreen;
using zandrio::palette::kRed;

class SoloDialog : public wordstest::Stage {
 protected:
  zandrio::frmWord2Controls& k() { return word2.c(); }

  // A whole solo game's dialog: opened on the wheel's theme, drawn, accepted.
  void soloGame(int entry) {
    // The number must be waiting before open, because this dialog makes its draw while it loads.
    random->push(entryDraw(entry));
    open(word2);
    ASSERT_TRUE(word2.c().cmdOk.userClick());
  }
  // The same in the friends' dialog, drawn or typed.
  void friendsDrawnGame(int entry) {
    open(word);
    // Queued after opening, since with automatic words off it is the Option2 click that draws.
    random->push(entryDraw(entry));
    ASSERT_TRUE(word.c().Option2.userClick());
    rt.advance(10);
    ASSERT_TRUE(word.c().cmdOk.userClick());
  }
  void friendsTypedGame() {
    open(word);
    word.c().txtWord.userType(u"perro");
    rt.advance(10);
    ASSERT_TRUE(word.c().cmdOk.userClick());
  }
};

TEST_F(SoloDialog, OpensWithAMaskedDrawThePlayerCannotTouch) {
  // Theme 12, entry 12 is a place where the copies differ (AZOTEA in the first), so reading SOTEA
  // also shows that the second copy was used.
  g.m.intThemeIndex = 12;
  random->push(entryDraw(12));
  open(word2);
  EXPECT_FALSE(board.enabled());
  EXPECT_EQ(k().txtWord.text(), u"SOTEA");
  EXPECT_EQ(k().txtWord.displayText(), u"•••••");
  EXPECT_FALSE(k().txtWord.userType(u"x"));
  EXPECT_FALSE(k().txtWord.userDblClick());
  EXPECT_EQ(k().txtWord.text(), u"SOTEA");
  EXPECT_EQ(word2.caption(), u"Tema: ELEMENTOS O PARTE DE LA CASA");
  EXPECT_EQ(g.m.strTheme, u"ELEMENTOS O PARTE DE LA CASA");
  EXPECT_TRUE(g.m.blnThemeFromBank);
  EXPECT_TRUE(g.m.blnThemeUpdated);
  EXPECT_TRUE(k().cmdOk.hasFocus());
  EXPECT_EQ(k().cmdOk.backColor(), kRed);
  EXPECT_EQ(k().Shape3.fillColor(), kBlue);
  EXPECT_FALSE(word2.userClose());
}

TEST_F(SoloDialog, EachDialogDrawsFromItsOwnCopy) {
  const struct {
    int theme, entry;
    StringView friends, solo;
  } differences[] = {
      {1, 18, u"POZOLE ROJO", u"POZOLE"},
      {12, 12, u"AZOTEA", u"SOTEA"},
      {15, 17, u"ABSCISA Y ORDENADA", u"ABSISA Y ORDENADA"},
      {14, 12, u"MUÑECAS Y TOBILLOS", u"MUÑECAS Y TOBILLOS"},  // and the rest alike
  };
  for (const auto& d : differences) {
    SCOPED_TRACE(forms::toUtf8(d.friends));
    g.m.intThemeIndex = static_cast<std::int16_t>(d.theme);
    friendsDrawnGame(d.entry);
    EXPECT_EQ(g.m.strPhrase, d.friends);
    g.m.blnAutoWord = false;  // the repeated theme switched it on
    soloGame(d.entry);
    EXPECT_EQ(g.m.strPhrase, d.solo);
    // The solo game has just repeated the friends' theme, so its OK set the flag. Left on, the
    // friends' dialog of the next round would draw while loading, before friendsDrawnGame has
    // queued its number.
    g.m.blnAutoWord = false;
  }
}

TEST_F(SoloDialog, OkPostsThePhraseAndAsksForTheThemeConfirmation) {
  g.m.intThemeIndex = 4;
  g.m.intPlayersInTurn = 1;
  g.m.intCurrentPlayer = 1;
  random->push(entryDraw(3));
  open(word2);
  // Entry 3 went to the opening draw; this number is for the redraw, which keeps theme 4 and
  // changes the phrase alone.
  random->push(entryDraw(11));
  ASSERT_TRUE(k().cmdOther.userClick());
  EXPECT_EQ(g.m.intThemeIndex, 4);
  EXPECT_TRUE(k().cmdOther.hasFocus());
  ASSERT_TRUE(k().cmdOk.userClick());
  EXPECT_FALSE(word2.isLoaded());
  EXPECT_TRUE(boardGivenBack());
  EXPECT_EQ(g.m.strPhrase, u"LA FOTOGRAFIA  Y  EL CINE");
  // The phrase has two blanks on either side of the Y: 19 letters and 6 blanks make 25, and blanks
  // are not letters to find.
  EXPECT_EQ(g.m.intPhraseLength, 25);
  EXPECT_EQ(g.m.intLettersToFind, 19);
  EXPECT_TRUE(g.m.blnAutoConfirmTheme);
  EXPECT_EQ(g.m.strDrawTheme, u"INVENTO IMPORTANTE");
  EXPECT_EQ(g.m.intPlayersInTurn, 1);
  EXPECT_EQ(g.m.intCurrentPlayer, 1);
}

TEST_F(SoloDialog, WithAutomaticWordsOkComesAbout300MsAfterOpening) {
  g.m.blnAutoWord = true;
  g.m.intThemeIndex = 2;
  random->push(entryDraw(0));
  open(word2);
  // The wait runs from the opening, and a draw in between does not restart it: 200 + 90 = 290 ms
  // leaves the dialog shown, and 10 more reach 300 and press OK. The click also steps the wheel
  // from theme 2 to 3, whose entry 17 is AUDITORIO.
  rt.advance(200);
  random->push(entryDraw(17));
  ASSERT_TRUE(k().cmdDer.userClick());  // a draw before the press replaces the first
  rt.advance(90);
  EXPECT_TRUE(word2.isShown());
  rt.advance(10);
  EXPECT_FALSE(word2.isLoaded());
  EXPECT_TRUE(boardGivenBack());
  EXPECT_EQ(g.m.strPhrase, u"AUDITORIO");
}

TEST_F(SoloDialog, OkTurnsGreenUnderThePointerAndRedOffIt) {
  random->push(entryDraw(0));
  open(word2);
  ASSERT_TRUE(k().cmdOk.userMouseMove());
  EXPECT_EQ(k().cmdOk.backColor(), kGreen);
  // The labels, the phrase box (disabled) and the other buttons change no colour.
  for (forms::Control* over : std::initializer_list<forms::Control*>{&k().lblTheme, &k().Label1, &k().txtWord,
                                                                     &k().cmdOther, &k().cmdDer}) {
    word2.userMouseMove(*over);
    EXPECT_EQ(k().cmdOk.backColor(), kGreen) << forms::toUtf8(over->name());
  }
  ASSERT_TRUE(word2.userMouseMove(k().Shape3));
  EXPECT_EQ(k().cmdOk.backColor(), kRed);
}

// The same-theme check, whichever dialog drew the two phrases.
TEST_F(SoloDialog, TheFirstDrawnGameNeverSwitchesAutomaticWordsOn) {
  soloGame(0);
  EXPECT_FALSE(g.m.blnAutoWord);
  EXPECT_EQ(g.m.strLastDrawTheme, u"COMIDA MEXICANA");
}

TEST_F(SoloDialog, ARepeatedThemeAcrossTheDialogsSwitchesAutomaticWordsOn) {
  friendsDrawnGame(0);
  EXPECT_FALSE(g.m.blnAutoWord);
  friendsTypedGame();  // typed games do not count
  EXPECT_FALSE(g.m.blnAutoWord);
  EXPECT_EQ(g.m.strLastDrawTheme, u"COMIDA MEXICANA");
  // Entry 1 is another phrase than the friends' entry 0; the match is on the theme's text, so the
  // flag still goes on.
  soloGame(1);
  EXPECT_TRUE(g.m.blnAutoWord);
  EXPECT_EQ(g.m.strLastDrawTheme, u"COMIDA MEXICANA");

  // Switched off on the board, it comes back with the same theme.
  g.m.blnAutoWord = false;
  g.m.intThemeIndex = 3;
  soloGame(0);
  EXPECT_FALSE(g.m.blnAutoWord);
  EXPECT_EQ(g.m.strLastDrawTheme, u"ESCUELA U OBJETO DE S/CLASES");
  soloGame(1);
  EXPECT_TRUE(g.m.blnAutoWord);
}

TEST_F(SoloDialog, HiddenThemesTwiceCountAsTheSameTheme) {
  g.m.intThemeIndex = 0;
  // The theme number is queued ahead of the entry number that soloGame adds, the order in which
  // drawNumbers takes them.
  random->push(themeDraw(2));
  soloGame(0);
  EXPECT_FALSE(g.m.blnAutoWord);
  EXPECT_EQ(g.m.strLastDrawTheme, u"????");
  random->push(themeDraw(9));
  soloGame(0);
  EXPECT_TRUE(g.m.blnAutoWord);
  EXPECT_EQ(g.m.strLastDrawTheme, u"????");
}

}  // namespace
