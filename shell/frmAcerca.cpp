#include "shell/frmAcerca.h"

#include "assets/Assets.h"

namespace zandrio {

forms::Picture about_design::logoPicture() {
  const assets::Pixels p = assets::logo();
  return forms::Picture::fromPixels(p.width, p.height, p.argb);
}

frmAcerca::frmAcerca(Game& g)
    : FormOf(g.rt, {.name = u"frmAcerca",
                    .caption = u"",
                    .clientWidth = 5295,
                    .clientHeight = 3135,
                    .backColor = forms::colours::White,
                    .border = forms::BorderStyle::FixedSingle,
                    .controlBox = true,
                    .minButton = false,
                    .maxButton = false}) {}

}  // namespace zandrio
