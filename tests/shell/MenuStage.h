#pragma once
// The start of a run on a virtual clock: the splash, the player menu and the
// real board with its phrase dialogs, wired as the program wires them.

#include <cstdint>

#include "board/Game.h"
#include "board/Palette.h"
#include "board/frmZandrio.h"
#include "shell/frmInicio.h"
#include "shell/frmMenu.h"
#include "tests/support/Headless.h"
#include "words/frmWTime.h"
#include "words/frmWord.h"
#include "words/frmWord2.h"

namespace shelltest {

using zandrio::palette::kBlue;
using zandrio::palette::kGreen;
using zandrio::palette::kRed;

class MenuStage : public testsupport::Headless {
 protected:
  MenuStage() {
    g.w.frmZandrio = &board;
    g.w.frmWord = &word;
    g.w.frmWord2 = &word2;
    g.w.frmWTime = &wtime;
    g.w.frmMenu = &menu;
    g.w.frmInicio = &splash;
  }

  zandrio::frmMenuControls& k() { return menu.c(); }

  // The pointer onto "+", then onto the count box that takes its place.
  void pointAtCountBox() {
    ASSERT_TRUE(k().lblMask.userMouseMove());
    ASSERT_TRUE(k().cmdOption4.userMouseMove());
  }

  // A count typed over what the box holds, then a click into it. Deleting the
  // text leaves the pointer where it was, so no hover fills the box again.
  void typeCountAndClick(forms::StringView count) {
    pointAtCountBox();
    ASSERT_TRUE(k().cmdOption4.userSetCaret(0, static_cast<int>(k().cmdOption4.text().size())));
    if (count.empty()) {
      ASSERT_TRUE(k().cmdOption4.userDelete());
    } else {
      ASSERT_TRUE(k().cmdOption4.userType(count));
    }
    ASSERT_EQ(k().cmdOption4.text(), count);
    ASSERT_TRUE(k().cmdOption4.userClick());
  }

  // The menu gone and the board up, loaded afresh, in front.
  bool boardOpened() {
    return !menu.isLoaded() && board.isShown() && rt.activeForm() == &board &&
           board.c().lblGame.caption() == u"NUEVO JUEGO >>>";
  }

  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};
  zandrio::frmWord word{g};
  zandrio::frmWord2 word2{g};
  zandrio::frmWTime wtime{g};
  zandrio::frmMenu menu{g};
  zandrio::frmInicio splash{g};
};

}  // namespace shelltest
