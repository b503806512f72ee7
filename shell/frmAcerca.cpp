#include "shell/frmAcerca.h"

#include "assets/Assets.h"

namespace zandrio {

forms::Picture frmAcerca_layout::logoPicture() {
  const assets::Pixels p = assets::logo();
  return forms::Picture::fromPixels(p.width, p.height, p.argb);
}

frmAcerca::frmAcerca(Game& g) : FormOf(g.rt, frmAcerca_layout::kWindow) {}

}  // namespace zandrio
