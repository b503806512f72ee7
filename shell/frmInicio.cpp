#include "shell/frmInicio.h"

namespace zandrio {

frmInicio::frmInicio(Game& game) : FormOf(game.rt, frmInicio_layout::kWindow), g(game) {}

void frmInicio::wire() {
  c().Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmInicio::Form_Load() {
  // The options' defaults, written before any other window exists.
  g.m.blnShowAnimation = false;
  g.m.blnTransparentLetters = true;
  g.m.blnShowSteps = true;
  intFrame = 1;
  intCycles = 0;
}

void frmInicio::Timer1_Timer() {
  if (intFrame == 8) intFrame = 1;
  // Backwards through the store: each shade moves one bar down.
  c().imgLoad.setPicture(c().storedFrame(8 - intFrame).picture());
  if (intFrame == 7) ++intCycles;
  if (intCycles == 4) {
    // The menu is up before the splash goes, so the run always has a window.
    if (g.w.frmMenu != nullptr) g.w.frmMenu->show();
    unload();
  }
  ++intFrame;
}

}  // namespace zandrio
