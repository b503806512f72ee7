// The letter grid: the phrase laid one character per cell, the theme copied
// into the theme box, the automatic confirmation that waits for that copy,
// and the letter design.

#include <set>

#include "BoardFixture.h"

namespace boardtest {
namespace {

using BoardGrid = Board;

// Cells are numbered from 1. In the first phrase SOPA takes cells 1 to 4, so its first blank is
// cell 5. A blank holds a space, while a cell past the phrase's end holds an empty caption.
struct Laying {
  StringView phrase;
  std::set<int> blanks;  // cells holding " ", without an underline
};

TEST_F(BoardGrid, PhraseIsLaidOneCharacterPerCellWithoutWrapping) {
  for (const Laying& l :
       {Laying{u"SOPA DE FLOR DE CALABAZA", {5, 8, 13, 16}},
        Laying{u"LA FOTOGRAFIA  Y  EL CINE", {3, 14, 15, 17, 18, 21}},
        Laying{u"EL 7 DE JULIO SE COMEN 12 UVAS CON PAN OK", {3, 5, 8, 14, 17, 23, 26, 31, 35, 39}}}) {
    SCOPED_TRACE(forms::toUtf8(l.phrase));
    // Unloading gives the next phrase an empty grid; startTyped then shows the board again.
    board.unload();
    startTyped(l.phrase);
    const int n = static_cast<int>(l.phrase.size());
    EXPECT_EQ(k().lblWords.caption(), l.phrase);
    EXPECT_FALSE(k().lblWords.visible());
    // Checks the cells beyond the phrase as well. The longest phrase here has 41 characters, which
    // leaves cell 42 empty.
    for (int i = 1; i <= 42; ++i) {
      SCOPED_TRACE(i);
      const bool blank = l.blanks.count(i) > 0;
      if (i <= n) {
        EXPECT_EQ(k().lblLetter(i).caption(), forms::charAt(l.phrase, i));
        // Ties the hand-written blank positions to the captions, so a wrong number in the table
        // fails too.
        EXPECT_EQ(k().lblLetter(i).caption() == u" ", blank);
        EXPECT_EQ(k().lnLetter(i).visible(), !blank);
      } else {
        EXPECT_EQ(k().lblLetter(i).caption(), u"");
        EXPECT_FALSE(k().lnLetter(i).visible());
      }
      EXPECT_FALSE(k().lblLetter(i).visible()) << "cells wait for the guesses";
    }
  }
}

TEST_F(BoardGrid, RowsContinueMidWord) {
  startTyped(u"SOPA DE FLOR DE CALABAZA");
  // A row has 14 cells, so the word DE is split, with D closing the first row and E opening the
  // second.
  EXPECT_EQ(k().lblLetter(14).caption(), u"D");
  EXPECT_EQ(k().lblLetter(15).caption(), u"E");
  board.unload();
  startTyped(u"LA CALCULADORA Y EL ABANICO");
  String top, second;
  for (int i = 1; i <= 14; ++i) top += k().lblLetter(i).caption();
  // The first 14 characters fill the top row exactly, and the blank after them goes to cell 15
  // instead of being dropped at the row's start. The phrase has 27 characters, so cell 28 adds
  // nothing to the string.
  for (int i = 15; i <= 28; ++i) second += k().lblLetter(i).caption();
  EXPECT_EQ(top, u"LA CALCULADORA");
  EXPECT_EQ(second, u" Y EL ABANICO");
  EXPECT_FALSE(k().lnLetter(15).visible());
}

TEST_F(BoardGrid, FullPhraseOfFortyTwoFillsEveryCell) {
  // 27 letters counting Ñ, 10 digits and 5 more letters make 42. No blanks, so an underline is due
  // under each cell.
  const StringView phrase = u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789ABCDE";
  ASSERT_EQ(phrase.size(), 42u);
  startTyped(phrase);
  for (int i = 1; i <= 42; ++i) {
    EXPECT_EQ(k().lblLetter(i).caption(), forms::charAt(phrase, i));
    EXPECT_TRUE(k().lnLetter(i).visible());
  }
}

TEST_F(BoardGrid, NoPhraseLeavesTheGridAlone) {
  board.show();
  rt.advance(100);
  EXPECT_EQ(k().lblWords.caption(), u"");
  for (int i = 1; i <= 42; ++i) {
    EXPECT_EQ(k().lblLetter(i).caption(), u"");
    EXPECT_FALSE(k().lnLetter(i).visible());
  }
}

TEST_F(BoardGrid, PostedPhraseIsLaidWithinOneTickWhileTheBoardIsDisabled) {
  board.show();
  ASSERT_TRUE(k().cmdGame.userClick());
  ASSERT_FALSE(board.enabled());
  // Posting right after a tick gives the longest wait. The next tick comes at 200, so 99 more
  // milliseconds show nothing and the hundredth lays the phrase.
  rt.advance(100);  // the grid has ticked at 100
  postPhrase(u"MAR");
  rt.advance(99);
  EXPECT_FALSE(k().lnLetter(1).visible());
  rt.advance(1);
  EXPECT_TRUE(k().lnLetter(1).visible());
  EXPECT_EQ(k().lblLetter(3).caption(), u"R");
}

// --- The theme copy -------------------------------------------------------------------------------

TEST_F(BoardGrid, ThemeBoxGetsTheKeptThemeTenMillisecondsAfterTheLoad) {
  g.m.strTheme = u"Playa";
  board.show();
  // One millisecond short of the copy, the box must still be empty; the next step reaches it.
  rt.advance(9);
  EXPECT_EQ(k().txtTheme.text(), u"");
  rt.advance(1);
  EXPECT_EQ(k().txtTheme.text(), u"Playa");
}

TEST_F(BoardGrid, PostedThemeReachesTheBoxWithinOneHundredAndTenMilliseconds) {
  g.m.strTheme = u"Playa";
  board.show();
  ASSERT_TRUE(k().cmdGame.userClick());
  rt.advance(100);  // just after a tick of the grid
  int copies = 0;
  // Counts the changes of the box, which tells one copy of the latest theme from two copies in a
  // row.
  k().txtTheme.onChange = [&] { ++copies; };

  g.m.strTheme = u"ANIMALES";
  g.m.blnThemeUpdated = true;
  rt.advance(40);
  g.m.strTheme = u"DEPORTES";  // a second draw within the same period
  g.m.blnThemeUpdated = true;
  // The clock stands at 209 here. The grid ticks at 200 and the copy lands at 210, so the old
  // theme is still in the box and the flag is still up.
  rt.advance(69);
  EXPECT_EQ(k().txtTheme.text(), u"Playa");
  EXPECT_TRUE(g.m.blnThemeUpdated);
  rt.advance(1);
  EXPECT_EQ(k().txtTheme.text(), u"DEPORTES");
  EXPECT_FALSE(g.m.blnThemeUpdated);
  // The two draws at 100 and 140 share one copy, and the later one wins.
  EXPECT_EQ(copies, 1);

  g.m.strTheme = u"";  // "LIBRE" empties the theme
  g.m.blnThemeUpdated = true;
  // The longest wait again: up to 100 for the grid's tick and 10 for the copy.
  rt.advance(110);
  EXPECT_EQ(k().txtTheme.text(), u"");
}

TEST_F(BoardGrid, AutomaticConfirmationWaitsForTheThemeCopy) {
  g.m.strTheme = u"Playa";
  board.show();
  ASSERT_TRUE(k().cmdGame.userClick());
  rt.advance(100);
  // A draw and the dialog's "OK" in the same instant.
  g.m.strTheme = u"ANIMALES";
  g.m.blnThemeFromBank = true;
  g.m.blnThemeUpdated = true;
  postPhrase(u"EL PERRO");
  g.m.blnAutoConfirmTheme = true;
  board.setEnabled(true);

  // At 150 the box still holds "Playa". Confirming now would take that old text as the theme and
  // overwrite the drawn one, which the check of strTheme would reveal.
  rt.advance(50);
  EXPECT_FALSE(g.m.blnGuessingOpen) << "confirmed before the copy";
  EXPECT_EQ(g.m.strTheme, u"ANIMALES");
  // The clock reaches 220, past the copy due at 210. The confirmation must have followed within
  // those ten milliseconds and cleared its own request.
  rt.advance(70);
  EXPECT_TRUE(g.m.blnGuessingOpen);
  EXPECT_FALSE(g.m.blnAutoConfirmTheme);
  EXPECT_EQ(g.m.strTheme, u"ANIMALES");
  EXPECT_EQ(k().lblTheme.caption(), u"ANIMALES");
  EXPECT_FALSE(k().txtTheme.visible());
  EXPECT_FALSE(k().cmdConfirm.enabled());
  EXPECT_TRUE(k().txtLetter.enabled());
  EXPECT_TRUE(k().txtLetter.hasFocus());
  EXPECT_TRUE(k().cmdMore.enabled());
  EXPECT_TRUE(k().cmdMore2.enabled());
  // The hidden theme box takes no more input in this game.
  EXPECT_FALSE(k().txtTheme.userKey(13));
  EXPECT_FALSE(k().txtTheme.userDblClick());
}

// --- Letter design ----------------------------------------------------------------------------------

struct CellColours {
  int cell;
  forms::Colour back, text;
};

TEST_F(BoardGrid, LetterDesignsColourEveryCellHiddenOrShown) {
  using zandrio::palette::kOrange, zandrio::palette::kPureBlue, zandrio::palette::kYellow;
  // Design 1 repeats five colours by cell number and does not restart at a new row: cell 14 is (14
  // - 1) % 5 = 3, green, and cell 15 is blue. Cell 42 gives 41 % 5 = 1, orange. Designs 2 and 0
  // use one pair of colours throughout.
  struct Design {
    std::int16_t value;
    std::vector<CellColours> cells;
  };
  board.show();
  for (const Design& d : {Design{1,
                                 {{1, kPureRed, kBlack},
                                  {2, kOrange, kBlack},
                                  {3, kYellow, kBlack},
                                  {4, kPureGreen, kBlack},
                                  {5, kPureBlue, kBlack},
                                  {14, kPureGreen, kBlack},
                                  {15, kPureBlue, kBlack},
                                  {29, kPureGreen, kBlack},
                                  {42, kOrange, kBlack}}},
                          Design{2, {{1, kBlack, kWhite}, {42, kBlack, kWhite}}},
                          Design{0, {{1, kWhite, kBlack}, {23, kWhite, kBlack}, {42, kWhite, kBlack}}}}) {
    SCOPED_TRACE(d.value);
    g.m.intLetterDesign = d.value;
    // A changed design is picked up by the grid's tick, and 100 milliseconds contain one. No cell
    // has been revealed, so the colours must reach hidden cells too.
    rt.advance(100);
    for (const CellColours& c : d.cells) {
      SCOPED_TRACE(c.cell);
      EXPECT_EQ(k().lblLetter(c.cell).backColor(), c.back);
      EXPECT_EQ(k().lblLetter(c.cell).foreColor(), c.text);
    }
  }
}

TEST_F(BoardGrid, TransparencyAppliesWhateverTheDesign) {
  board.show();
  EXPECT_FALSE(k().lblLetter(1).transparent()) << "opaque at design";
  g.m.intLetterDesign = 1;
  g.m.blnTransparentLetters = true;
  // Fill and transparency are set in the same tick. Cells 1 and 42 stand for both ends of the
  // grid.
  rt.advance(100);
  EXPECT_TRUE(k().lblLetter(1).transparent());
  EXPECT_TRUE(k().lblLetter(42).transparent());
  EXPECT_EQ(k().lblLetter(1).backColor(), kPureRed) << "the fill is kept for when it shows again";
  g.m.blnTransparentLetters = false;
  rt.advance(100);
  EXPECT_FALSE(k().lblLetter(1).transparent());
  EXPECT_FALSE(k().lblLetter(42).transparent());
}

TEST_F(BoardGrid, UnknownDesignLeavesTheColoursOfTheLastTick) {
  board.show();
  g.m.intLetterDesign = 2;
  rt.advance(100);
  // 7 matches no design, so the tick leaves the black and white of design 2 as they are.
  g.m.intLetterDesign = 7;
  g.m.blnTransparentLetters = false;
  rt.advance(100);
  EXPECT_EQ(k().lblLetter(9).backColor(), kBlack);
  EXPECT_EQ(k().lblLetter(9).foreColor(), kWhite);
  EXPECT_FALSE(k().lblLetter(9).transparent());

  // From a fresh load: the design colours of the cells.
  board.unload();
  board.show();
  rt.advance(100);
  EXPECT_EQ(k().lblLetter(9).backColor(), kWhite);
  // The shared state still says 7 after the reload, so the tick sets no colours. ButtonText is
  // what the cells are loaded with; design 0 would have made it kBlack.
  EXPECT_EQ(k().lblLetter(9).foreColor(), forms::sys::ButtonText);
}

}  // namespace
}  // namespace boardtest
