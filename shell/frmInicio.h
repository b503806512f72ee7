#pragma once
// The splash: the first window of every run. It sets the options' defaults,
// plays its bars of blue four times round and hands over to the player menu.
// Its layout is frmInicio_layout.h; here are its own variables and its handlers.

#include <cstdint>

#include "board/Game.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "shell/frmInicio_layout.h"

namespace zandrio {

class frmInicio : public forms::FormOf<frmInicioControls> {
 public:
  explicit frmInicio(Game& game);

  // The window's own variables.
  std::int16_t intFrame = 0;   // the step the next tick shows, 1 to 7 (8 turns back to 1)
  std::int16_t intCycles = 0;  // rounds of seven steps shown so far

 protected:
  void wire() override;
  void Form_Load() override;

 private:
  void Timer1_Timer();

  Game& g;
};

}  // namespace zandrio
