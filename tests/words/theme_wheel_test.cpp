// The theme wheel of both phrase dialogs: its ring, "????", and its position
// carried from one dialog and one game to the next.

#include <gtest/gtest.h>

#include "Stage.h"
#include "words/WordBank.h"

namespace {

using forms::StringView;
using wordstest::entryDraw;
using wordstest::themeDraw;
using zandrio::BankCopy;
using zandrio::bankPhrase;

class ThemeWheel : public wordstest::Stage {
 protected:
  enum class Arrow { Left, Right };

  // Every step draws at once: the entry, and the theme too when it lands on "????".
  template <class Dialog>
  void walk(Dialog& dialog, BankCopy copy) {
    const struct {
      Arrow arrow;
      int drawnTheme;  // 0: the wheel's own
      StringView label;
      int theme;
    } steps[] = {
        {Arrow::Right, 0, u"ELEMENTO DE MATEMÁTICAS", 15},
        {Arrow::Right, 7, u"????", 7},             // right of 15
        {Arrow::Right, 0, u"COMIDA MEXICANA", 1},  // off "????" whatever was drawn
        {Arrow::Left, 3, u"????", 3},              // left of 1
        {Arrow::Left, 0, u"ELEMENTO DE MATEMÁTICAS", 15},
        {Arrow::Left, 0, u"PARTES DEL CUERPO", 14},
    };
    auto& k = dialog.c();
    int entry = 0;
    for (const auto& s : steps) {
      SCOPED_TRACE(forms::toUtf8(s.label));
      if (s.drawnTheme != 0) random->push(themeDraw(s.drawnTheme));
      random->push(entryDraw(++entry));
      ASSERT_TRUE(s.arrow == Arrow::Right ? k.cmdDer.userClick() : k.cmdIzq.userClick());
      EXPECT_EQ(k.lblTheme.caption(), s.label);
      EXPECT_EQ(g.m.strTheme, s.label);
      EXPECT_EQ(g.m.intThemeIndex, s.theme);
      EXPECT_EQ(g.m.blnRandomTheme, s.drawnTheme != 0);
      EXPECT_EQ(k.txtWord.text(), bankPhrase(copy, s.theme, entry));
    }
  }
};

TEST_F(ThemeWheel, TheRingRunsThroughHiddenThemesAtBothEnds) {
  g.m.intThemeIndex = 14;
  open(word);
  random->push(entryDraw(0));
  ASSERT_TRUE(word.c().Option2.userClick());
  walk(word, BankCopy::First);
}

TEST_F(ThemeWheel, TheSoloDialogTurnsTheSameRing) {
  g.m.intThemeIndex = 14;
  random->push(entryDraw(0));
  open(word2);
  walk(word2, BankCopy::Second);
}

TEST_F(ThemeWheel, ThePositionCarriesOverToTheNextDialog) {
  g.m.intThemeIndex = 8;
  open(word);
  random->push(entryDraw(0));
  ASSERT_TRUE(word.c().Option2.userClick());
  random->push(entryDraw(0));
  ASSERT_TRUE(word.c().cmdDer.userClick());
  rt.advance(10);
  ASSERT_TRUE(word.c().cmdOk.userClick());

  random->push(entryDraw(0));
  open(word2);
  EXPECT_EQ(word2.c().lblTheme.caption(), u"ANIMAL O INSECTO");
  EXPECT_EQ(word2.c().txtWord.text(), u"GALLINA");
  EXPECT_EQ(word2.caption(), u"Tema: ANIMAL O INSECTO");
  ASSERT_TRUE(word2.c().cmdOk.userClick());

  // The theme repeated, so automatic words are on and the load draws.
  ASSERT_TRUE(g.m.blnAutoWord);
  random->push(entryDraw(1));
  open(word);
  EXPECT_EQ(word.c().lblTheme.caption(), u"ANIMAL O INSECTO");
  EXPECT_EQ(word.c().txtWord.text(), u"VACA");
}

TEST_F(ThemeWheel, HiddenThemesOutlastTheMenusResetToTheFirstTheme) {
  g.m.intThemeIndex = 0;
  random->push(themeDraw(5));
  random->push(entryDraw(0));
  open(word2);
  EXPECT_EQ(g.m.intThemeIndex, 5);
  ASSERT_TRUE(word2.c().cmdOk.userClick());

  g.m.intThemeIndex = 1;  // a new choice in the player menu
  open(word);
  EXPECT_EQ(word.c().lblTheme.caption(), u"????");
  EXPECT_EQ(g.m.intThemeIndex, 0);
  EXPECT_TRUE(g.m.blnRandomTheme);
}

}  // namespace
