#pragma once

#include <QImage>

namespace assets::draw {

// The help window's background, 831 x 529: the board drawn small, in its own colours, with nine parts
// named in Spanish. The help text covers the top of it and the window shows about 745 x 441, so the
// drawing keeps below the text and inside that corner.
QImage drawHelpBackground();

}  // namespace assets::draw
