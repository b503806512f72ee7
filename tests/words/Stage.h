#pragma once
// The three dialogs of word and theme entry on a virtual clock, with the game
// state as the player menu leaves it and the board behind them.

#include <cstdint>

#include "board/Game.h"
#include "board/frmZandrio.h"
#include "forms/Form.h"
#include "tests/support/Headless.h"
#include "words/frmWTime.h"
#include "words/frmWord.h"
#include "words/frmWord2.h"

namespace wordstest {

// The random value that makes a draw pick this entry (0 to 19) or this theme (1 to 15).
constexpr float entryDraw(int entry) { return (static_cast<float>(entry) + 0.5f) / 20.0f; }
constexpr float themeDraw(int theme) {
  return theme == 15 ? 0.0f : (static_cast<float>(theme) + 0.5f) / 15.0f;
}

class Stage : public testsupport::Headless {
 protected:
  Stage() {
    g.w.frmZandrio = &board;
    g.w.frmWord = &word;
    g.w.frmWord2 = &word2;
    g.w.frmWTime = &wtime;
    // As a choice of two players in the player menu leaves it.
    g.m.blnFriendsMode = true;
    g.m.intPlayersInTurn = 2;
    g.m.intPlayersWithoutSetter = 2;
    g.m.intPlayersWithSetter = 3;
    g.m.intCurrentPlayer = 1;
    g.m.intThemeIndex = 1;
    board.show();
  }

  // What "JUGAR" or "!" does to the board before it shows a dialog.
  void open(forms::Form& dialog) {
    board.setEnabled(false);
    dialog.show();
  }

  bool boardGivenBack() { return board.isShown() && board.enabled() && rt.activeForm() == &board; }

  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};
  zandrio::frmWord word{g};
  zandrio::frmWord2 word2{g};
  zandrio::frmWTime wtime{g};
};

}  // namespace wordstest
