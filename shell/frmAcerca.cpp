/*
 * Builds the about window from its design on the game's g.rt.
 */
#include "shell/frmAcerca.h"

namespace zandrio {

frmAcerca::frmAcerca(Game& g) : FormOf(g.rt, frmAcerca_layout::kWindow) {}

}  // namespace zandrio
