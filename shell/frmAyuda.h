#pragma once
// The help window: the help text over a picture of the board, and a panel,
// hidden until asked for, of the causes of a background that was not kept.
// Its layout is frmAyuda_layout.h; here are its handlers.

#include "board/Game.h"
#include "forms/Form.h"
#include "shell/frmAyuda_layout.h"

namespace zandrio {

class frmAyuda : public forms::FormOf<frmAyudaControls> {
 public:
  explicit frmAyuda(Game& g);

 protected:
  void wire() override;
  void Form_Load() override;

 private:
  void lblClick1_Click();
  void lblClick2_Click();
};

}  // namespace zandrio
