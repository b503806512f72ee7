// The friends' phrase dialog: "LIBRE", "AL AZAR" with its draws and the
// theme wheel, "VISIBLE", "PARTICIPAR", the automatic press and the rest of "OK".

#include <gtest/gtest.h>

#include <initializer_list>

#include "Stage.h"
#include "board/Palette.h"
#include "words/WordBank.h"

namespace {

using forms::String;
using forms::StringView;
using wordstest::entryDraw;
using wordstest::themeDraw;
using zandrio::BankCopy;
using zandrio::bankPhrase;
using zandrio::palette::kBlue;
using zandrio::palette::kGreen;
using zandrio::palette::kRed;

const String kMasked7(7, u'•');

// Each test sets the game state first and then opens the dialog, because loading reads that state:
// the theme index, the automatic-word flag and whether the setter plays. Random values are queued
// before the action that draws them.
class FriendsDialog : public wordstest::Stage {
 protected:
  zandrio::frmWordControls& k() { return word.c(); }
  // "AL AZAR" with the wheel on a theme: one number, for the entry.
  void drawEntry(int entry) {
    // The value lies in the middle of the entry's range: entry 11 gives 11.5 / 20 = 0.575, and 20
    // times that is cut back to 11. With the wheel on 0 this would be one number short, since the
    // theme is drawn too.
    random->push(entryDraw(entry));
    ASSERT_TRUE(k().Option2.userClick());
  }
};

TEST_F(FriendsDialog, OpensInLibreModeWithTheBoardDisabled) {
  g.m.strTheme = u"DEPORTES";  // typed on the board in the last game
  g.m.blnThemeFromBank = true;
  open(word);
  EXPECT_FALSE(board.enabled());
  EXPECT_EQ(word.caption(), u"Tema: DEPORTES");
  EXPECT_EQ(g.m.strTheme, u"DEPORTES");
  // The old theme's text survives the opening but its bank flag does not: until a draw, the theme
  // counts as typed.
  EXPECT_FALSE(g.m.blnThemeFromBank);
  EXPECT_TRUE(k().Option1.value());
  EXPECT_TRUE(k().txtWord.hasFocus());
  EXPECT_EQ(k().txtWord.passwordChar(), 0);
  EXPECT_EQ(k().Check1.value(), 1);
  EXPECT_FALSE(k().Check1.enabled());
  EXPECT_EQ(k().lblTheme.caption(), u"COMIDA MEXICANA");
  EXPECT_FALSE(k().lblTheme.enabled());
  // A click on a disabled button returns false and runs nothing.
  EXPECT_FALSE(k().cmdOther.userClick());
  EXPECT_FALSE(k().cmdIzq.userClick());
  EXPECT_FALSE(k().cmdDer.userClick());
  EXPECT_EQ(k().cmdOk.backColor(), kRed);
  EXPECT_EQ(k().Shape3.fillColor(), kBlue);
  EXPECT_FALSE(word.userClose());  // no close box

  // Which of Check2 and Check3 shows is settled by the dialog's tick, not by the load, so the
  // clock must move before they are looked at.
  rt.advance(10);
  EXPECT_TRUE(k().Check2.visible());
  EXPECT_FALSE(k().Check2.enabled());
  EXPECT_FALSE(k().Check3.visible());
  EXPECT_EQ(g.m.intPlayersInTurn, 2);
}

TEST_F(FriendsDialog, AlAzarDrawsAMaskedPhraseOfTheWheelsTheme) {
  g.m.intThemeIndex = 4;
  open(word);
  k().txtWord.userType(u"mi frase");  // a draw replaces whatever the box held
  drawEntry(11);
  EXPECT_EQ(k().txtWord.text(), u"LA FOTOGRAFIA  Y  EL CINE");
  EXPECT_EQ(k().txtWord.displayText(), String(25, u'•'));
  EXPECT_TRUE(k().txtWord.hasFocus());
  EXPECT_EQ(k().Check1.value(), 0);
  EXPECT_TRUE(k().Check1.enabled());
  EXPECT_TRUE(k().cmdOther.enabled());
  EXPECT_TRUE(k().cmdIzq.enabled());
  EXPECT_TRUE(k().cmdDer.enabled());
  EXPECT_TRUE(k().lblTheme.enabled());
  EXPECT_EQ(g.m.strTheme, u"INVENTO IMPORTANTE");
  EXPECT_EQ(word.caption(), u"Tema: INVENTO IMPORTANTE");
  EXPECT_TRUE(g.m.blnThemeUpdated);
  EXPECT_TRUE(g.m.blnThemeFromBank);
  EXPECT_EQ(g.m.intThemeIndex, 4);
  EXPECT_EQ(g.m.intEntryIndex, 11);
  // One number was drawn, for the entry, so there was one reseed; a hidden theme costs two.
  EXPECT_EQ(random->reseeds, 1);

  rt.advance(10);
  ASSERT_TRUE(k().cmdOk.userClick());
  EXPECT_TRUE(boardGivenBack());
  EXPECT_EQ(g.m.strPhrase, u"LA FOTOGRAFIA  Y  EL CINE");
  // All 25 characters count towards the length, but the 6 blanks are not to be found: 25 - 6 = 19
  // letters.
  EXPECT_EQ(g.m.intPhraseLength, 25);
  EXPECT_EQ(g.m.intLettersToFind, 19);
  EXPECT_TRUE(g.m.blnAutoConfirmTheme);
  EXPECT_EQ(g.m.strDrawTheme, u"INVENTO IMPORTANTE");
  EXPECT_EQ(g.m.strLastDrawTheme, u"INVENTO IMPORTANTE");
  EXPECT_FALSE(g.m.blnAutoWord);
  EXPECT_EQ(g.m.intCurrentPlayer, 1);
  EXPECT_EQ(g.m.intPlayersInTurn, 2);
}

TEST_F(FriendsDialog, OnlyTheFirstDrawAfterOpeningOrLibreMasks) {
  g.m.intThemeIndex = 9;
  open(word);
  drawEntry(1);
  EXPECT_EQ(k().txtWord.displayText(), u"••••");  // VACA
  // Ticking Check1 uncovers the phrase, and it stays ticked, so the draws that follow show theirs
  // at once.
  ASSERT_TRUE(k().Check1.userClick());
  EXPECT_EQ(k().txtWord.displayText(), u"VACA");

  // Draw again: the wheel stays, the focus stays on the button, the phrase shows.
  random->push(entryDraw(2));
  ASSERT_TRUE(k().cmdOther.userClick());
  EXPECT_EQ(k().txtWord.displayText(), u"PUERCO");
  EXPECT_TRUE(k().cmdOther.hasFocus());
  EXPECT_EQ(g.m.intThemeIndex, 9);
  EXPECT_EQ(k().lblTheme.caption(), u"ANIMAL O INSECTO");

  random->push(entryDraw(0));
  // The arrow turns the wheel and draws in one click, so a single number, the entry, is queued.
  // Unlike the draw-again button it hands the focus to the phrase box.
  ASSERT_TRUE(k().cmdDer.userClick());
  EXPECT_EQ(k().txtWord.displayText(), u"ALAMO");
  EXPECT_TRUE(k().txtWord.hasFocus());

  // "LIBRE" empties the box and the theme, greys the wheel and keeps its text.
  g.m.blnThemeUpdated = false;  // as the board's theme copy leaves it
  // Besides emptying the box, this arms the mask again: the next "AL AZAR" hides its phrase
  // although the draws just before it were shown.
  ASSERT_TRUE(k().Option1.userClick());
  EXPECT_EQ(k().txtWord.text(), u"");
  EXPECT_EQ(k().Check1.value(), 1);
  EXPECT_FALSE(k().Check1.enabled());
  EXPECT_FALSE(k().lblTheme.enabled());
  EXPECT_EQ(k().lblTheme.caption(), u"PLANTA O FLOR");
  EXPECT_FALSE(k().cmdDer.enabled());
  EXPECT_EQ(word.caption(), u"Tema: (Ninguno)");
  EXPECT_EQ(g.m.strTheme, u"");
  EXPECT_TRUE(g.m.blnThemeUpdated);
  EXPECT_FALSE(g.m.blnThemeFromBank);
  EXPECT_TRUE(k().txtWord.hasFocus());

  // The greyed wheel kept its place, so entry 3 comes from "PLANTA O FLOR" without the theme being
  // chosen again.
  random->push(entryDraw(3));
  ASSERT_TRUE(k().Option2.userClick());
  EXPECT_EQ(k().txtWord.displayText(), u"••••••");  // ENCINA
  EXPECT_EQ(g.m.strTheme, u"PLANTA O FLOR");

  // A phrase drawn and then typed over was still drawn.
  k().txtWord.userSetCaret(6);
  // The caret stands after the six letters of ENCINA, so the s is added at the end and "OK" makes
  // it ENCINAS. The edit leaves the draw's theme in force.
  k().txtWord.userType(u"s");
  rt.advance(10);
  ASSERT_TRUE(k().cmdOk.userClick());
  EXPECT_EQ(g.m.strPhrase, u"ENCINAS");
  EXPECT_TRUE(g.m.blnAutoConfirmTheme);
  EXPECT_EQ(g.m.strLastDrawTheme, u"PLANTA O FLOR");
}

TEST_F(FriendsDialog, OnHiddenThemesTheDrawPicksTheThemeAndKeepsItHidden) {
  g.m.intThemeIndex = 0;
  open(word);
  EXPECT_EQ(k().lblTheme.caption(), u"????");
  EXPECT_TRUE(g.m.blnRandomTheme);

  // Int(15 r) and Int(20 r), with 0 standing for theme 15 and 15 never reached.
  const struct {
    // The pairs sit on both sides of the cuts: 15 x 0.0666 = 0.999 gives 0, hence theme 15, while
    // 15 x 0.0667 = 1.0005 gives 1. For entries, 20 x 0.0499 = 0.998 gives 0 and 20 x 0.05 gives
    // 1. The value just below 1 gives the highest results, 14 and 19.
    float themeR, entryR;
    int theme, entry;
  } draws[] = {
      {0.0f, 0.0f, 15, 0}, {0.0666f, 0.0499f, 15, 0},          {0.0667f, 0.05f, 1, 1},
      {0.5f, 0.5f, 7, 10}, {0.99999994f, 0.99999994f, 14, 19}, {themeDraw(12), entryDraw(12), 12, 12},
  };
  bool first = true;
  for (const auto& d : draws) {
    SCOPED_TRACE(d.themeR);
    const int reseeds = random->reseeds;
    // The theme's number is taken before the entry's, so the order of these two pushes matters.
    random->push(d.themeR);
    random->push(d.entryR);
    ASSERT_TRUE(first ? k().Option2.userClick() : k().cmdOther.userClick());
    first = false;
    EXPECT_EQ(random->reseeds, reseeds + 2);  // one before each number
    // The index now holds the drawn theme instead of 0, yet the next pass must draw a theme again.
    // The hidden mode therefore has to outlast the index, which is what blnRandomTheme is checked
    // for below.
    EXPECT_EQ(g.m.intThemeIndex, d.theme);
    EXPECT_EQ(g.m.intEntryIndex, d.entry);
    EXPECT_EQ(k().txtWord.text(), bankPhrase(BankCopy::First, d.theme, d.entry));
    EXPECT_EQ(k().lblTheme.caption(), u"????");
    EXPECT_EQ(g.m.strTheme, u"????");
    EXPECT_EQ(word.caption(), u"Tema: ????");
    EXPECT_TRUE(g.m.blnRandomTheme);
  }
  // The loop compares the box with the bank itself; this literal ties theme 12, entry 12 to a
  // known phrase.
  EXPECT_EQ(k().txtWord.text(), u"AZOTEA");
}

TEST_F(FriendsDialog, ParticiparCountsTheSetterOnlyInAlAzar) {
  open(word);
  drawEntry(0);
  rt.advance(10);
  EXPECT_TRUE(k().Check3.visible());
  EXPECT_FALSE(k().Check2.visible());
  ASSERT_TRUE(k().Check3.userClick());
  // The click alone changes no count; the next tick does, in either direction.
  EXPECT_EQ(g.m.intPlayersInTurn, 2);
  rt.advance(10);
  EXPECT_EQ(g.m.intPlayersInTurn, 3);
  EXPECT_TRUE(g.m.blnSetterPlays);
  ASSERT_TRUE(k().Check3.userClick());
  rt.advance(10);
  EXPECT_EQ(g.m.intPlayersInTurn, 2);
  EXPECT_FALSE(g.m.blnSetterPlays);

  ASSERT_TRUE(k().Check3.userClick());
  rt.advance(10);
  ASSERT_TRUE(k().Option1.userClick());
  // Going back to "LIBRE" drops the setter from the count at once, without waiting for a tick, and
  // the tick after it must not put the setter back.
  EXPECT_EQ(g.m.intPlayersInTurn, 2);
  rt.advance(10);
  EXPECT_FALSE(k().Check3.visible());
  EXPECT_FALSE(k().Check3.userClick());
  EXPECT_EQ(g.m.intPlayersInTurn, 2);
  EXPECT_TRUE(g.m.blnSetterPlays);  // the hidden box is still ticked
}

TEST_F(FriendsDialog, ParticiparIsRememberedButCountsOnlyInAlAzar) {
  g.m.blnSetterPlays = true;
  open(word);
  rt.advance(10);
  EXPECT_EQ(k().Check3.value(), 1);
  EXPECT_FALSE(k().Check3.visible());
  EXPECT_TRUE(k().Check2.visible());
  // The box shown in "LIBRE" stays unticked even though the remembered choice is on; the tick
  // lives in the hidden Check3.
  EXPECT_EQ(k().Check2.value(), 0);
  EXPECT_TRUE(g.m.blnSetterPlays);
  EXPECT_EQ(g.m.intPlayersInTurn, 2);

  drawEntry(0);
  rt.advance(10);
  // The remembered choice takes effect with the draw, with no click on the box: 3 is the count
  // with the setter that Stage sets up.
  EXPECT_EQ(g.m.intPlayersInTurn, 3);
}

TEST_F(FriendsDialog, TabStopsOnceOnTheSelectedModeButton) {
  open(word);
  drawEntry(0);
  rt.advance(10);
  // The steps below are relative, each starting where the last one ended, so the walk relies on
  // the focus being here.
  ASSERT_TRUE(k().txtWord.hasFocus());
  struct Step {
    bool forward;
    const forms::Control* to;
  };
  // Walks the given steps and checks the focus after each one; true goes forward, false back.
  auto tab = [&](std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
      ASSERT_TRUE(word.userTab(s.forward));
      EXPECT_EQ(word.activeControl(), s.to) << forms::toUtf8(s.to->name());
    }
  };
  // "AL AZAR" selected: the pair is one stop, at "AL AZAR"; the hidden "PARTICIPAR" and boxes are none.
  tab({{true, &k().Check1},
       {true, &k().cmdOk},
       {true, &k().Option2},
       {true, &k().cmdOther},
       {true, &k().cmdIzq},
       {true, &k().cmdDer},
       {true, &k().Check3},
       {true, &k().txtWord},
       {false, &k().Check3},
       {false, &k().cmdDer},
       {false, &k().cmdIzq},
       {false, &k().cmdOther},
       {false, &k().Option2},
       {false, &k().cmdOk}});
  // Tab passed over the pair in both directions, and the chosen mode must be the same as before.
  EXPECT_TRUE(k().Option2.value()) << "Tab selects nothing";

  // "LIBRE" selected, the wheel and the draw-again button disabled: from the pair on to the phrase box.
  ASSERT_TRUE(k().Option1.userClick());
  k().txtWord.userType(u"luna");
  // The tick enables "OK" for the typed phrase; a disabled button would be no stop. Check1 is
  // disabled too and "PARTICIPAR" hidden, which leaves three stops.
  rt.advance(10);
  tab({{true, &k().cmdOk}, {true, &k().Option1}, {true, &k().txtWord}});
}

TEST_F(FriendsDialog, OkPutsTheTurnBackOnlyWhenTheSetterLeftTheGame) {
  const struct {
    bool setterPlays;
    // Player 3 exists only when the setter plays: without the setter the turn goes from 3 to 1,
    // while player 2 keeps it. With the setter, 3 stays 3 although the dialog is in "LIBRE", where
    // the count in turn leaves the setter out.
    int currentPlayer, after;
  } cases[] = {{false, 3, 1}, {true, 3, 3}, {false, 2, 2}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.currentPlayer);
    g.m.blnSetterPlays = tc.setterPlays;
    g.m.intCurrentPlayer = static_cast<std::int16_t>(tc.currentPlayer);
    open(word);
    k().txtWord.userType(u"luna");
    rt.advance(10);
    ASSERT_TRUE(k().cmdOk.userClick());
    EXPECT_EQ(g.m.intCurrentPlayer, tc.after);
  }
}

TEST_F(FriendsDialog, WithAutomaticWordsItDrawsAndPressesOkItself) {
  g.m.blnAutoWord = true;
  g.m.intThemeIndex = 6;
  // The draw happens while the dialog loads, so its number must be queued before the opening.
  random->push(entryDraw(19));
  open(word);
  EXPECT_EQ(k().txtWord.displayText(), String(14, u'•'));  // SACO Y CHALECO
  // The automatic draw masks its phrase like "AL AZAR" but leaves "LIBRE" selected, so after the
  // tick Check2 is the box that shows.
  EXPECT_TRUE(k().Option1.value());
  EXPECT_TRUE(k().txtWord.hasFocus());
  rt.advance(10);
  EXPECT_TRUE(k().Check2.visible());
  EXPECT_FALSE(k().Check2.enabled());
  // The press comes at 300: the dialog is still open at 10 + 280 = 290 and gone 10 later.
  rt.advance(280);
  EXPECT_TRUE(word.isShown());
  rt.advance(10);
  EXPECT_FALSE(word.isLoaded());
  EXPECT_TRUE(boardGivenBack());
  EXPECT_EQ(g.m.strPhrase, u"SACO Y CHALECO");
  // The board confirmed the drawn theme by itself.
  rt.advance(10);
  EXPECT_TRUE(g.m.blnGuessingOpen);
  EXPECT_EQ(g.m.strTheme, u"ROPA O ACCESORIO");
}

TEST_F(FriendsDialog, TheAutomaticPressWaitsForAPhraseAfterLibre) {
  g.m.blnAutoWord = true;
  random->push(entryDraw(0));
  open(word);
  ASSERT_TRUE(k().Option1.userClick());
  // Twice the 300 of the automatic press passes over an empty box: it must neither post nothing
  // nor give up, since the phrase typed afterwards is still handed over.
  rt.advance(600);
  EXPECT_TRUE(word.isShown());
  EXPECT_EQ(g.m.strPhrase, u"");
  k().txtWord.userType(u"gato");
  rt.advance(300);
  EXPECT_FALSE(word.isLoaded());
  EXPECT_EQ(g.m.strPhrase, u"GATO");
  // "LIBRE" discarded the draw made at the opening, so this phrase counts as typed and its theme
  // is not confirmed automatically.
  EXPECT_FALSE(g.m.blnAutoConfirmTheme);
}

TEST_F(FriendsDialog, TheAutomaticPressHandsOverAPhraseThatBeginsWithABlank) {
  g.m.blnAutoWord = true;
  random->push(entryDraw(0));
  open(word);
  ASSERT_TRUE(k().Option1.userClick());
  k().txtWord.userType(u"gato");
  ASSERT_TRUE(k().txtWord.userSetCaret(0));
  k().txtWord.userType(u" ");
  rt.advance(10);
  // The leading blank disables "OK" for the player, but the automatic press does not depend on the
  // button being enabled. The blank stays in the phrase: length 5, letters to find 4.
  EXPECT_FALSE(k().cmdOk.enabled());
  rt.advance(300);
  EXPECT_FALSE(word.isLoaded());
  EXPECT_TRUE(boardGivenBack());
  EXPECT_EQ(g.m.strPhrase, u" GATO");
  EXPECT_EQ(g.m.intPhraseLength, 5);
  EXPECT_EQ(g.m.intLettersToFind, 4);
}

// Blanks alone are no phrase: the automatic press waits, as for an empty box.
TEST_F(FriendsDialog, TheAutomaticPressNeverHandsOverBlanksAlone) {
  g.m.blnAutoWord = true;
  random->push(entryDraw(0));
  open(word);
  ASSERT_TRUE(k().Option1.userClick());
  // The key filter drops a blank typed into an empty box, so a lone blank is reached by typing a
  // letter before it and then deleting that letter with backspace (8).
  k().txtWord.userType(u"a ");
  ASSERT_TRUE(k().txtWord.userSetCaret(1));
  ASSERT_TRUE(k().txtWord.userKey(8));
  ASSERT_EQ(k().txtWord.text(), u" ");
  rt.advance(600);
  EXPECT_TRUE(word.isShown());
  EXPECT_FALSE(board.enabled());
  EXPECT_EQ(g.m.strPhrase, u"");
  k().txtWord.userType(u"sol");  // typed before the blank, where the caret stands
  rt.advance(300);
  EXPECT_FALSE(word.isLoaded());
  EXPECT_EQ(g.m.strPhrase, u"SOL ");
}

TEST_F(FriendsDialog, OkTurnsGreenUnderThePointerAndRedOffIt) {
  open(word);
  ASSERT_TRUE(k().cmdOk.userMouseMove());
  EXPECT_EQ(k().cmdOk.backColor(), kGreen);
  // "LIBRE" greys the theme label and the arrows: over them nothing happens, not even the window's move.
  ASSERT_FALSE(k().lblTheme.enabled());
  EXPECT_FALSE(word.userMouseMove(k().lblTheme));
  EXPECT_FALSE(word.userMouseMove(k().cmdIzq));
  // The move reaches the phrase box but leaves the colour alone; it takes a move over the
  // background to turn "OK" red again.
  ASSERT_TRUE(word.userMouseMove(k().txtWord));
  EXPECT_EQ(k().cmdOk.backColor(), kGreen);
  ASSERT_TRUE(word.userMouseMove(k().Shape3));  // the right panel is the dialog's background
  EXPECT_EQ(k().cmdOk.backColor(), kRed);
}

}  // namespace
