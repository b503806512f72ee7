/*
 * Builds the dialog from data alone: a window record and a control set whose members carry their
 * own designs, with no event code. Constructing frmWord2Controls on a form hands that form to the
 * ControlSet base, then creates the controls in declaration order, each one receiving *this. That
 * order is also the stacking order, so moving a member changes what covers what. The phrase box is
 * both masked and disabled, so its text has to be set from code, while the working buttons sit in
 * the band below.
 */
#pragma once
// The solo phrase dialog's layout sheet: the window, then every control with
// its design look and state, back to front (the design lists them front to
// back). Places and sizes in twips.

#include "board/Fonts.h"
#include "board/Palette.h"
#include "board/Pictures.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace zandrio {

namespace frmWord2_layout {

// The namespace of its own lets another dialog's sheet define a kWindow as well without a clash.
// At 96 dpi a pixel is 15 twips, so the client area of 9255 by 1830 is 617 by 122 pixels. With
// controlBox off the title bar offers no close button, so closing is left to the dialog's own
// controls and code.
inline constexpr forms::FormDesign kWindow = {.name = u"frmWord2",
                                              .caption = u"Tema: (Ninguno)",
                                              .clientWidth = 9255,
                                              .clientHeight = 1830,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::FixedSingle,
                                              .controlBox = false,
                                              .minButton = false,
                                              .maxButton = false};

}  // namespace frmWord2_layout

// Designated initialisers must follow the field order of the design struct, so a new setting goes
// in its proper slot, not at the end. A field left out keeps the struct's default.
struct frmWord2Controls : forms::ControlSet {
  // Bases are initialised before members, so the ControlSet part already exists when the controls
  // below are handed *this.
  explicit frmWord2Controls(forms::Form& f) : ControlSet(f) {}

  // Top band: the heading and the masked phrase box.
  forms::Shape Shape1{*this,
                      {.name = u"Shape1",
                       .at = {0, 0, 9255, 1095},
                       .borderColor = forms::sys::WindowText,
                       .filled = true,
                       .fillColor = forms::sys::Window}};
  forms::Label Label1{*this,
                      {.name = u"Label1",
                       .at = {120, 105, 4335, 255},
                       .caption = u"ESCOJA SUS PALABRAS O FRASE:",
                       .font = fonts::rounded(12),
                       .transparent = true}};

  // Bottom band: the legend on the left, the theme wheel and "OK" on the right.
  forms::Shape Shape2{*this,
                      {.name = u"Shape2",
                       .at = {0, 1080, 2175, 735},
                       .borderColor = forms::sys::WindowText,
                       .filled = true,
                       .fillColor = palette::kBlack}};
  // White text is needed here: the label is transparent and Shape2 behind it is black.
  forms::Label Label3{*this,
                      {.name = u"Label3",
                       .at = {120, 1200, 1935, 495},
                       .caption = u"DESEA QUE EL TEMA SEA SOBRE:",
                       .font = fonts::rounded(9),
                       .foreColor = palette::kWhite,
                       .transparent = true}};
  // Starts at 2160 while Shape2 ends at 2175, so the two panels share a 15-twip edge and their
  // borders fall on one line. The right side, 2160 + 7095, meets the client width of 9255.
  forms::Shape Shape3{*this,
                      {.name = u"Shape3",
                       .at = {2160, 1080, 7095, 735},
                       .borderColor = forms::sys::WindowText,
                       .filled = true,
                       .fillColor = forms::sys::Highlight}};
  // White backing for the theme name. It has to stay ahead of lblTheme in this list, or it would
  // cover the text.
  forms::Shape Shape5{*this,
                      {.name = u"Shape5",
                       .at = {2640, 1200, 4470, 495},
                       .borderColor = palette::kDarkGrey,
                       .filled = true,
                       .fillColor = forms::sys::Window}};
  // Begins 120 twips below the top of Shape5 and ends level with it at 1695, which brings the
  // single line of text near the middle of the box.
  forms::Label lblTheme{*this,
                        {.name = u"lblTheme",
                         .at = {2640, 1320, 4455, 375},
                         .caption = u"COMIDA MEXICANA",
                         .font = fonts::rounded(12),
                         .transparent = true,
                         .align = forms::Align::Center}};
  forms::CommandButton cmdOk{*this,
                             {.name = u"cmdOk",
                              .at = {8400, 1200, 735, 495},
                              .caption = u"OK",
                              .font = fonts::rounded(12),
                              .backColor = palette::kDarkRed,
                              .graphical = true,
                              .tabIndex = 0}};
  // Shows a picture instead of a caption. Like the other visible buttons here, it sets graphical
  // along with its back colour.
  forms::CommandButton cmdOther{*this,
                                {.name = u"cmdOther",
                                 .at = {7560, 1200, 735, 495},
                                 .backColor = palette::kWhite,
                                 .graphical = true,
                                 .picture = pictures::redrawArrow(),
                                 .tabIndex = 1}};
  // The letter is only a code for a glyph in fonts::kArrows; with a text font the button would
  // read "t". Its right edge, 2655, laps 15 twips over Shape5 so no gap shows.
  forms::CommandButton cmdIzq{*this,
                              {.name = u"cmdIzq",
                               .at = {2280, 1200, 375, 495},
                               .caption = u"t",
                               .font = fonts::kArrows,
                               .backColor = palette::kWhite,
                               .graphical = true,
                               .tabIndex = 2}};
  forms::CommandButton cmdDer{*this,
                              {.name = u"cmdDer",
                               .at = {7080, 1200, 375, 495},
                               .caption = u"u",
                               .font = fonts::kArrows,
                               .backColor = palette::kWhite,
                               .graphical = true,
                               .tabIndex = 3}};
  // The 42-character limit matches the one on the friends' phrase dialog, so change both together.
  forms::TextBox txtWord{*this,
                         {.name = u"txtWord",
                          .at = {120, 360, 9015, 405},
                          .font = fonts::rounded(11.25),
                          .foreColor = palette::kNavy,
                          .backColor = palette::kWhite,
                          .maxLength = 42,
                          .passwordChar = u'•',
                          .enabled = false,
                          .tabIndex = 4}};
  // Hidden, and also placed past the right edge: 9360 is beyond the client width of 9255.
  forms::CommandButton cmdTema{
      *this,
      {.name = u"cmdTema", .at = {9360, 840, 615, 255}, .caption = u"Tema", .visible = false, .tabIndex = 5}};

  forms::Timer Timer2{*this, {.name = u"Timer2", .interval = 300}};  // the automatic press
};

}  // namespace zandrio
