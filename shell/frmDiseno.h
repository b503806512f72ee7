#pragma once
// The design dialog: the letter design of the board's cells, whether they are
// transparent, and the board's background picture, all applied at once.
// "GUARDAR" keeps the background in the background-path file. Its layout is
// frmDiseno_layout.h; here are its handlers.

#include "board/Game.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "shell/frmDiseno_layout.h"

namespace zandrio {

class frmDiseño : public forms::FormOf<frmDiseñoControls> {
 public:
  explicit frmDiseño(Game& g);

 protected:
  void wire() override;
  void Form_Load() override;
  void Form_MouseMove() override;

 private:
  void Dir1_Change();
  void File1_Click();
  void cmdNormal_Click();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void cmdTrans_Click();
  void tmrStyle_Timer();
  void cmdOk_Click();
  void cmdOk_MouseMove();

  Game& g;
};

}  // namespace zandrio
