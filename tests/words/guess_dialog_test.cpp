// The whole-phrase guess dialog: the confirmation, what a guess posts, and
// "CANCELAR".

#include <gtest/gtest.h>

#include "Stage.h"
#include "board/Palette.h"

namespace {

using forms::MsgResult;
using forms::StringView;
using zandrio::palette::kBlue;
using zandrio::palette::kGreen;
using zandrio::palette::kRed;

constexpr StringView kAreYouSure = u"¿Está seguro?, morirá si se equivoca.";

class GuessDialog : public wordstest::Stage {
 protected:
  zandrio::frmWTimeControls& k() { return wtime.c(); }

  // Typing adds at the caret, so a second call continues the text. The tick afterwards lets the
  // counter and cmdOk catch up with the box before a test clicks.
  void type(StringView guess) {
    k().txtWord.userType(guess);
    rt.advance(10);
  }
};

TEST_F(GuessDialog, EveryOpeningStartsEmptyWithTheThemeInTheCaption) {
  const struct {
    StringView theme, caption;
  } cases[] = {
      {u"", u"Tema: (Ninguno)"},
      {u"????", u"Tema: ????"},
      {u"PAÍS DEL MUNDO", u"Tema: PAÍS DEL MUNDO"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(forms::toUtf8(tc.theme));
    g.m.strTheme = tc.theme;
    open(wtime);
    EXPECT_EQ(wtime.caption(), tc.caption);
    EXPECT_EQ(k().txtWord.text(), u"");
    EXPECT_TRUE(k().txtWord.hasFocus());
    // No tick has run since the opening, so the counter and the colours read here come from the
    // load itself.
    EXPECT_EQ(k().lblLettersLimit.caption(), u"CARACTERES: 0/42");
    EXPECT_EQ(k().cmdOk.backColor(), kBlue);
    EXPECT_EQ(k().cmdCancel.backColor(), kRed);
    EXPECT_FALSE(wtime.userClose());
    // Text is left in the box on purpose: the next round then shows that it does not survive the
    // unloading.
    type(u"algo");
    ASSERT_TRUE(k().cmdCancel.userClick());  // so the next opening finds it unloaded
  }
}

TEST_F(GuessDialog, YesPostsTheGuessInCapitalsAndGivesTheBoardBack) {
  const struct {
    StringView typed, posted;
  } cases[] = {
      {u"pozole rojo", u"POZOLE ROJO"},
      {u"pozole rojo ", u"POZOLE ROJO "},  // nothing trimmed
      {u"Año 2000", u"AÑO 2000"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(forms::toUtf8(tc.typed));
    // Cleared by hand, since the round before leaves it true and that would hide a missing post.
    g.m.blnPhraseGuessPending = false;
    open(wtime);
    type(tc.typed);
    host.boxes.clear();
    // The question is asked inside the click, so its answer has to be queued first.
    host.answer(MsgResult::Yes);
    ASSERT_TRUE(k().cmdOk.userClick());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kAreYouSure);
    EXPECT_EQ(host.boxes[0].buttons, forms::MsgButtons::YesNo);
    EXPECT_EQ(host.boxes[0].icon, forms::MsgIcon::Question);
    EXPECT_EQ(host.boxes[0].title, u"ZANDRIO");
    EXPECT_FALSE(wtime.isLoaded());
    EXPECT_TRUE(boardGivenBack());
    EXPECT_EQ(g.m.strPhraseGuess, tc.posted);
    EXPECT_TRUE(g.m.blnPhraseGuessPending);
  }
  EXPECT_EQ(g.m.strPhrase, u"");  // a guess posts nothing else
  EXPECT_FALSE(g.m.blnAutoConfirmTheme);
}

TEST_F(GuessDialog, NoKeepsTheGuessAndOkAsksAgain) {
  open(wtime);
  type(u"pozole");
  host.answer(MsgResult::No);
  ASSERT_TRUE(k().cmdOk.userClick());
  EXPECT_TRUE(wtime.isShown());
  EXPECT_EQ(k().txtWord.text(), u"pozole");
  EXPECT_FALSE(board.enabled());
  EXPECT_FALSE(g.m.blnPhraseGuessPending);

  // This continues the kept text, giving "pozole verde". The list of boxes is not cleared in
  // between, so the second question brings it to two.
  type(u" verde");
  host.answer(MsgResult::No);
  ASSERT_TRUE(k().cmdOk.userClick());
  EXPECT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].text, kAreYouSure);

  // Cancelling asks nothing: no answer is queued for it, so a message box here would fail the
  // test.
  ASSERT_TRUE(k().cmdCancel.userClick());
  EXPECT_FALSE(wtime.isLoaded());
  EXPECT_TRUE(boardGivenBack());
  EXPECT_FALSE(g.m.blnPhraseGuessPending);
  EXPECT_EQ(g.m.strPhraseGuess, u"");
}

TEST_F(GuessDialog, HoverColoursFollowThePointer) {
  open(wtime);
  ASSERT_TRUE(k().cmdOk.userMouseMove());
  EXPECT_EQ(k().cmdOk.backColor(), kGreen);
  EXPECT_EQ(k().cmdCancel.backColor(), kRed);
  // Going straight from one button to the other leaves both green: entering a button does not
  // reset its neighbour. Only the move over the window itself, at the end, puts both back to their
  // colours from the load.
  ASSERT_TRUE(k().cmdCancel.userMouseMove());
  EXPECT_EQ(k().cmdOk.backColor(), kGreen);
  EXPECT_EQ(k().cmdCancel.backColor(), kGreen);
  k().txtWord.userMouseMove();
  k().Label1.userMouseMove();
  EXPECT_EQ(k().cmdCancel.backColor(), kGreen);
  ASSERT_TRUE(wtime.userMouseMove());
  EXPECT_EQ(k().cmdOk.backColor(), kBlue);
  EXPECT_EQ(k().cmdCancel.backColor(), kRed);
}

}  // namespace
