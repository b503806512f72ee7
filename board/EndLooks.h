#pragma once
// How a game ends on the board, as data: the win and the death are two rows
// of one table of looks that one routine of the board paints
// (frmZandrio::endGame), and beside them is the pose the death drops the
// figure into. The tests read the same rows.

#include <array>
#include <cstdint>
#include <optional>

#include "board/Palette.h"
#include "board/frmZandrio_layout.h"
#include "forms/Colour.h"
#include "forms/Controls.h"
#include "forms/Text.h"

namespace zandrio {

struct EndLook {
  forms::StringView status;   // the status caption lblGame
  forms::StringView face;     // the figure's face prt7
  std::int16_t step;          // where the step hints point (intStep)
  forms::Colour strikeBoxes;  // lblStrike1 to lblStrike8
  // lblPlayer and lblPlayer2, lblGame's text, the frame lines Line1 and Line2, the step hints shpPaso1 to
  // shpPaso4, "!" and "+" (cmdMore, cmdMore2), the letter "OK" cmdOk and the theme "OK" cmdConfirm.
  forms::Colour board;
  forms::Colour themeBar;   // txtTheme and lblShape
  forms::Colour letterBox;  // txtLetter
};

inline constexpr EndLook kWinLook = {.status = u"¡SALVADO!",
                                     .face = u"- -",
                                     .step = 1,
                                     .strikeBoxes = palette::kGreen,
                                     .board = palette::kPureGreen,
                                     .themeBar = forms::RGB(128, 255, 128),
                                     .letterBox = forms::RGB(192, 255, 192)};

inline constexpr EndLook kDeathLook = {.status = u"¡MUERTO!",
                                       .face = u"x x",
                                       .step = 5,
                                       .strikeBoxes = palette::kRed,
                                       .board = palette::kPureRed,
                                       .themeBar = forms::RGB(237, 28, 36),
                                       .letterBox = forms::RGB(255, 192, 192)};

// The figure after the death: 120 twips lower (the face 180), the hands 120
// nearer the body's line, the feet 120 below the top of the stool it has lost.
struct DroppedLine {
  forms::Line frmZandrioControls::*line;
  int y1;
  int y2;
  std::optional<int> x2 = std::nullopt;  // moved for the arms only
};

struct DroppedPose {
  int headTop;  // prt1
  int faceTop;  // prt7
  std::array<DroppedLine, 6> lines;
};

inline constexpr DroppedPose kDroppedPose = {.headTop = 1800,
                                             .faceTop = 1980,
                                             .lines = {{{&frmZandrioControls::LnSoga2, 2400, 2400},
                                                        {&frmZandrioControls::prt2, 2400, 3240},
                                                        {&frmZandrioControls::prt3, 2400, 3360, 1800},
                                                        {&frmZandrioControls::prt4, 2400, 3360, 2040},
                                                        {&frmZandrioControls::prt5, 3240, 4440},
                                                        {&frmZandrioControls::prt6, 3240, 4440}}}};

}  // namespace zandrio
