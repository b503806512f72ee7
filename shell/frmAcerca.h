#pragma once
// The about window: the logo, the product name, the version and the credit.
// Its layout is frmAcerca_layout.h; it has no handlers.

#include "board/Game.h"
#include "forms/Form.h"
#include "shell/frmAcerca_layout.h"

namespace zandrio {

class frmAcerca : public forms::FormOf<frmAcercaControls> {
 public:
  explicit frmAcerca(Game& g);
};

}  // namespace zandrio
