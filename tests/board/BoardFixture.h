#pragma once
// A board on the virtual clock, with the game's shared state, and helpers
// that set a game up as the phrase dialogs would and play it as a person does.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/EndLooks.h"
#include "board/Game.h"
#include "board/Palette.h"
#include "board/frmZandrio.h"
#include "forms/Form.h"
#include "tests/support/Headless.h"

namespace boardtest {

using forms::RGB;
using forms::String;
using forms::StringView;

using zandrio::kDeathLook;
using zandrio::kWinLook;
using zandrio::palette::kBlack;
using zandrio::palette::kBlue;
using zandrio::palette::kGreen;
using zandrio::palette::kPureGreen;
using zandrio::palette::kPureRed;
using zandrio::palette::kRed;
using zandrio::palette::kWhite;

// Stands in for a window that these tests leave out: it can only be shown.
struct NoControls : forms::ControlSet {
  explicit NoControls(forms::Form& f) : ControlSet(f) {}
};
class StandIn : public forms::FormOf<NoControls> {
 public:
  StandIn(forms::Runtime& rt, const char16_t* name) : FormOf(rt, {.name = name, .caption = name}) {}
};

class Board : public testsupport::Headless {
 protected:
  Board() {
    g.w.frmZandrio = &board;
    g.m.intPlayersInTurn = 1;
    g.m.intPlayersWithoutSetter = 1;
    g.m.intPlayersWithSetter = 2;
    g.m.intCurrentPlayer = 1;
  }

  zandrio::frmZandrioControls& k() { return board.c(); }

  // The phrase as a phrase dialog's "OK" posts it.
  void postPhrase(StringView phrase) {
    g.m.strPhrase = String(phrase);
    g.m.intPhraseLength = static_cast<std::int16_t>(phrase.size());
    std::int16_t letters = 0;
    for (char16_t ch : phrase)
      if (ch != u' ') ++letters;
    g.m.intLettersToFind = letters;
  }

  // "JUGAR", the phrase typed in the dialog, the board given back and the
  // phrase laid; the theme is still to be confirmed.
  void startTyped(StringView phrase) {
    if (!board.isShown()) board.show();
    ASSERT_TRUE(k().cmdGame.userClick());
    postPhrase(phrase);
    board.setEnabled(true);
    rt.advance(100);
  }

  // A typed game with its theme confirmed by hand: guessing is open.
  void playTyped(StringView phrase, StringView theme = u"") {
    startTyped(phrase);
    if (!theme.empty()) {
      ASSERT_TRUE(k().txtTheme.userType(theme));
    }
    ASSERT_TRUE(k().txtTheme.userKey(13));
  }

  // A drawn phrase, confirmed by the board itself.
  void playDrawn(StringView phrase, StringView theme) {
    if (!board.isShown()) board.show();
    ASSERT_TRUE(k().cmdGame.userClick());
    g.m.strTheme = String(theme);
    g.m.blnThemeFromBank = true;
    g.m.blnThemeUpdated = true;
    postPhrase(phrase);
    g.m.blnAutoConfirmTheme = true;
    board.setEnabled(true);
    rt.advance(200);
  }

  // One letter typed, the permit's tick awaited, then "OK".
  void guess(StringView letter) {
    ASSERT_TRUE(k().txtLetter.userType(letter));
    rt.advance(100);
    ASSERT_TRUE(k().cmdOk.userClick()) << "OK refused for " << forms::toUtf8(letter);
  }

  // The whole phrase as the guess dialog posts it, then the board's next ticks.
  void postWholeGuess(StringView guess) {
    g.m.strPhraseGuess = String(guess);
    g.m.blnPhraseGuessPending = true;
  }

  String strikes() {
    String s;
    for (int box = 1; box <= 8; ++box) {
      const String& caption = k().lblStrike(box).caption();
      s += caption.empty() ? String(u"_") : caption;
    }
    return s;
  }

  // The board as a win or a death leaves it: every control its row of the end looks paints, the
  // letter entry closed and the focus on this game's "NUEVO JUEGO".
  void expectEndLook(const zandrio::EndLook& look) {
    auto& c = k();
    EXPECT_EQ(c.lblGame.caption(), look.status);
    EXPECT_EQ(c.prt7.caption(), look.face);
    EXPECT_EQ(board.intStep, look.step);
    for (int box = 1; box <= 8; ++box) EXPECT_EQ(c.lblStrike(box).backColor(), look.strikeBoxes) << box;
    for (const forms::Label* panel : {&c.lblPlayer, &c.lblPlayer2, &c.cmdMore, &c.cmdMore2})
      EXPECT_EQ(panel->backColor(), look.board) << forms::toUtf8(panel->name());
    EXPECT_EQ(c.lblGame.foreColor(), look.board);
    EXPECT_EQ(c.Line1.borderColor(), look.board);
    EXPECT_EQ(c.Line2.borderColor(), look.board);
    for (int step = 1; step <= 4; ++step) EXPECT_EQ(c.shpPaso(step).borderColor(), look.board) << step;
    EXPECT_EQ(c.cmdOk.backColor(), look.board);
    EXPECT_EQ(c.cmdConfirm.backColor(), look.board);
    EXPECT_EQ(c.txtTheme.backColor(), look.themeBar);
    EXPECT_EQ(c.lblShape.backColor(), look.themeBar);
    EXPECT_EQ(c.txtLetter.backColor(), look.letterBox);
    EXPECT_FALSE(c.Line4.visible() || c.Line5.visible() || c.Line6.visible()) << "the marks beside the head";
    EXPECT_FALSE(g.m.blnGuessingOpen);
    EXPECT_FALSE(c.cmdOk.enabled());
    EXPECT_FALSE(c.cmdMore.enabled());
    EXPECT_FALSE(c.cmdMore2.enabled());
    EXPECT_FALSE(c.txtLetter.enabled());
    EXPECT_TRUE((board.blnUseImitacion ? c.cmdImitacion : c.cmdNewGame).hasFocus());
  }

  // The cells shown, as the phrase reads with the hidden ones as "_".
  String shownCells(int count) {
    String s;
    for (int i = 1; i <= count; ++i)
      s += k().lblLetter(i).visible() ? k().lblLetter(i).caption() : String(u"_");
    return s;
  }

  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};
};

}  // namespace boardtest
