// The phrase box rules, which the friends' phrase dialog and the whole-phrase
// dialog share: each case runs on both boxes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Stage.h"

namespace {

using forms::String;
using forms::StringView;

class EntryRules : public wordstest::Stage {
 protected:
  // One of the two dialogs with a phrase box, opened as the board opens it.
  struct Box {
    const char* name;
    forms::Form& dialog;
    std::function<forms::TextBox&()> txtWord;
    std::function<forms::CommandButton&()> cmdOk;
    std::function<forms::Label&()> lblLettersLimit;
  };

  Box friends() {
    return {"frmWord", word, [this]() -> forms::TextBox& { return word.c().txtWord; },
            [this]() -> forms::CommandButton& { return word.c().cmdOk; },
            [this]() -> forms::Label& { return word.c().lblLettersLimit; }};
  }
  Box guess() {
    return {"frmWTime", wtime, [this]() -> forms::TextBox& { return wtime.c().txtWord; },
            [this]() -> forms::CommandButton& { return wtime.c().cmdOk; },
            [this]() -> forms::Label& { return wtime.c().lblLettersLimit; }};
  }

  template <class F>
  void onBothBoxes(F check) {
    for (Box box : {friends(), guess()}) {
      SCOPED_TRACE(box.name);
      open(box.dialog);
      check(box);
    }
  }
};

TEST_F(EntryRules, TheKeyFilterTakesLettersDigitsAndBlanksAfterText) {
  const struct {
    StringView keys;
    StringView text;
  } cases[] = {
      {u"hola mundo", u"hola mundo"},
      {u" hola", u"hola"},     // a blank into the empty box is dropped
      {u"a  b ", u"a  b "},    // after text, double and trailing blanks are taken
      {u"ñÑWw09", u"ñÑWw09"},  // Ñ and ñ are letters of the set
      {u"áéüÁ-.,;¿?@", u""},   // accents and signs are dropped
      {u"x-y.z", u"xyz"},      // and only they
      {u"ab\bc", u"ac"},       // backspace always works
      {u"\b\t", u""},
  };
  onBothBoxes([&](Box& box) {
    for (const auto& tc : cases) {
      SCOPED_TRACE(forms::toUtf8(tc.keys));
      ASSERT_TRUE(box.txtWord().userDblClick());
      box.txtWord().userType(tc.keys);
      EXPECT_EQ(box.txtWord().text(), tc.text);
    }
  });
}

TEST_F(EntryRules, ABlankAtTheStartOfTextIsTakenButDisablesOk) {
  onBothBoxes([&](Box& box) {
    box.txtWord().userType(u"hola");
    rt.advance(10);
    EXPECT_TRUE(box.cmdOk().enabled());
    box.txtWord().userSetCaret(0);
    box.txtWord().userType(u" ");
    EXPECT_EQ(box.txtWord().text(), u" hola");
    rt.advance(10);
    EXPECT_FALSE(box.cmdOk().enabled());
    EXPECT_FALSE(box.cmdOk().userClick());

    // Enter is dropped like any other key while "OK" is disabled.
    EXPECT_TRUE(box.txtWord().userKey(13));
    EXPECT_TRUE(box.dialog.isShown());
    EXPECT_EQ(box.txtWord().text(), u" hola");
    EXPECT_TRUE(host.boxes.empty());
  });
}

// "OK" is enabled from the load to the first tick; in that instant neither a click nor Enter posts
// an empty phrase (a win at the first letter) or an empty guess (a death).
TEST_F(EntryRules, AnEmptyBoxIsNeverPostedHoweverOkRuns) {
  const struct {
    const char* way;
    std::function<bool(Box&)> press;
  } ways[] = {
      {"a click", [](Box& box) { return box.cmdOk().userClick(); }},
      {"Enter", [](Box& box) { return box.txtWord().userKey(13); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    onBothBoxes([&](Box& box) {
      ASSERT_TRUE(box.cmdOk().enabled());
      EXPECT_TRUE(way.press(box));
      EXPECT_TRUE(box.dialog.isShown());
      EXPECT_TRUE(host.boxes.empty());  // no confirmation asked either
      box.dialog.unload();
    });
  }
  EXPECT_EQ(g.m.strPhrase, u"");
  EXPECT_EQ(g.m.intPhraseLength, 0);
  EXPECT_FALSE(g.m.blnPhraseGuessPending);
  EXPECT_FALSE(board.enabled());
}

// A guess that begins with a blank cannot be offered, even in the instant before a tick disables "OK".
TEST_F(EntryRules, AGuessBeginningWithABlankIsNotStakedBeforeTheTick) {
  open(wtime);
  auto& w = wtime.c();
  w.txtWord.userType(u"sol");
  rt.advance(10);
  w.txtWord.userSetCaret(0);
  w.txtWord.userType(u" ");
  ASSERT_TRUE(w.cmdOk.enabled());
  EXPECT_TRUE(w.txtWord.userKey(13));
  EXPECT_TRUE(wtime.isShown());
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_FALSE(g.m.blnPhraseGuessPending);
}

TEST_F(EntryRules, TheCounterAndOkFollowTheBoxWithinOneTick) {
  onBothBoxes([&](Box& box) {
    EXPECT_TRUE(box.cmdOk().enabled());  // as designed, until the first tick
    rt.advance(10);
    EXPECT_EQ(box.lblLettersLimit().caption(), u"CARACTERES: 0/42");
    EXPECT_FALSE(box.cmdOk().enabled());

    box.txtWord().userType(u"abc de");
    box.txtWord().userType(u"f");
    EXPECT_EQ(box.lblLettersLimit().caption(), u"CARACTERES: 0/42");
    rt.advance(10);
    EXPECT_EQ(box.lblLettersLimit().caption(), u"CARACTERES: 7/42");
    EXPECT_TRUE(box.cmdOk().enabled());

    box.txtWord().userDblClick();
    EXPECT_EQ(box.txtWord().text(), u"");
    rt.advance(10);
    EXPECT_EQ(box.lblLettersLimit().caption(), u"CARACTERES: 0/42");
    EXPECT_FALSE(box.cmdOk().enabled());

    box.txtWord().userPaste(String(50, u'a'));
    box.txtWord().userType(u"b");
    rt.advance(10);
    EXPECT_EQ(box.txtWord().text(), String(42, u'a'));
    EXPECT_EQ(box.lblLettersLimit().caption(), u"CARACTERES: 42/42");
  });
}

TEST_F(EntryRules, ASymbolAnywhereIsRefusedWithTheMessage) {
  const StringView pasted[] = {u"-hola", u"ho-la", u"hola-", u"holá", u"HOLA\u00A0MUNDO", u"ÑANDÚ"};
  onBothBoxes([&](Box& box) {
    for (StringView text : pasted) {
      SCOPED_TRACE(forms::toUtf8(text));
      host.boxes.clear();
      box.txtWord().userDblClick();
      box.txtWord().userPaste(text);
      rt.advance(10);
      host.answer(forms::MsgResult::Ok);
      ASSERT_TRUE(box.cmdOk().userClick());
      ASSERT_EQ(host.boxes.size(), 1u);
      EXPECT_EQ(host.boxes[0].text, u"Espere, hay mínimo un símbolo, revise si los hay y quítelos.");
      EXPECT_EQ(host.boxes[0].icon, forms::MsgIcon::Exclamation);
      EXPECT_EQ(host.boxes[0].buttons, forms::MsgButtons::Ok);
      EXPECT_EQ(host.boxes[0].title, u"ZANDRIO");
      EXPECT_TRUE(box.dialog.isShown());
      EXPECT_EQ(box.txtWord().text(), text);
    }
  });
  EXPECT_EQ(g.m.strPhrase, u"");
  EXPECT_EQ(g.m.intPhraseLength, 0);
  EXPECT_FALSE(g.m.blnPhraseGuessPending);
  EXPECT_FALSE(board.enabled());
}

TEST_F(EntryRules, OkTakesTheUpperCaseCopy) {
  // The friends' dialog hands the phrase over at once.
  const struct {
    StringView typed;
    StringView phrase;
    int length, lettersToFind;
  } cases[] = {
      {u"hola mundo", u"HOLA MUNDO", 10, 9},
      {u"123", u"123", 3, 3},
      {u"año  2 ", u"AÑO  2 ", 7, 4},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(forms::toUtf8(tc.typed));
    open(word);
    word.c().txtWord.userType(tc.typed);
    rt.advance(10);
    ASSERT_TRUE(word.c().cmdOk.userClick());
    EXPECT_FALSE(word.isLoaded());
    EXPECT_TRUE(boardGivenBack());
    EXPECT_EQ(g.m.strPhrase, tc.phrase);
    EXPECT_EQ(g.m.intPhraseLength, tc.length);
    EXPECT_EQ(g.m.intLettersToFind, tc.lettersToFind);
    EXPECT_FALSE(g.m.blnAutoConfirmTheme);  // a typed phrase's theme is the players' to type
  }
}

TEST_F(EntryRules, EnterRunsOkWhileItIsEnabled) {
  open(word);
  word.c().txtWord.userType(u"sol");
  rt.advance(10);
  ASSERT_TRUE(word.c().txtWord.userKey(13));
  EXPECT_FALSE(word.isLoaded());
  EXPECT_EQ(g.m.strPhrase, u"SOL");
  EXPECT_TRUE(boardGivenBack());

  open(wtime);
  wtime.c().txtWord.userType(u"sol");
  rt.advance(10);
  host.answer(forms::MsgResult::Yes);
  ASSERT_TRUE(wtime.c().txtWord.userKey(13));
  EXPECT_FALSE(wtime.isLoaded());
  EXPECT_EQ(g.m.strPhraseGuess, u"SOL");
}

}  // namespace
