#pragma once
// The player-count menu: "1" plays alone, "2" and "3" with one or two
// friends, "+" turns into a box for a typed count of players in all. A choice
// opens the board and closes the menu; a legend names the square under the
// pointer. Its layout is frmMenu_layout.h; here are its handlers.

#include "board/Game.h"
#include "forms/Colour.h"
#include "forms/Form.h"
#include "shell/frmMenu_layout.h"

namespace zandrio {

class frmMenu : public forms::FormOf<frmMenuControls> {
 public:
  explicit frmMenu(Game& game);

 protected:
  void wire() override;
  void Form_Load() override;
  void Form_MouseMove() override;

 private:
  void cmdOption1_Click();
  void cmdOption2_Click();
  void cmdOption3_Click();
  void cmdOption4_Click();
  void cmdOk_Click();

  void lblMenu_MouseMove();
  void cmdOption1_MouseMove();
  void cmdOption2_MouseMove();
  void cmdOption3_MouseMove();
  void cmdOption4_MouseMove();
  void lblMask_MouseMove();

  // The squares "1", "2" and "3" in one go, as every hover but that of "+" sets them.
  void colourSquares(forms::Colour one, forms::Colour two, forms::Colour three);
  // "+" shown in its place and the count box hidden, keeping what was typed.
  void maskCountBox();

  Game& g;
};

}  // namespace zandrio
