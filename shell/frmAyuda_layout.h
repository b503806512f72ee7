/*
 * Describes the help window as data and builds its controls from that data. The window has two
 * layers: a help text along the top with a clickable caption at the bottom, and over them a panel
 * listing the causes of a background that was not saved. The panel starts hidden, and its controls
 * with it. Only the starting state is set here, no behaviour. Controls are members built in
 * declaration order, so a parent must stand before the controls that take its address.
 */
#pragma once
// The help window's layout sheet: the window, then every control with its
// design look and state, back to front. Places and sizes in twips; inside
// the panel of causes, from the panel's corner.

#include "board/Fonts.h"
#include "board/Palette.h"
#include "forms/Colour.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/Form.h"
#include "shell/HelpTexts.h"

namespace zandrio {

namespace frmAyuda_layout {

// Its picture, pictures::helpBackground(), is part of the design too: the load sets it.
inline constexpr forms::FormDesign kWindow = {.name = u"frmAyuda",
                                              .caption = u"Ayuda-ZANDRIO",
                                              .clientWidth = 11175,
                                              .clientHeight = 6615,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::Sizable,
                                              .controlBox = true,
                                              .minButton = true,
                                              .maxButton = false,
                                              .icon = forms::FormIcon::Help};

}  // namespace frmAyuda_layout

// The designated initialisers must name the fields in the order the design types declare them, or
// the sheet does not compile.
struct frmAyudaControls : forms::ControlSet {
  explicit frmAyudaControls(forms::Form& f) : ControlSet(f) {}

  // Locked against typing; the scroll bar reaches the text that does not fit in the 975 twips of
  // height.
  forms::TextBox Text1{*this,
                       {.name = u"Text1",
                        .at = {240, 120, 10815, 975},
                        .text = kHelpText,
                        .font = fonts::calibri(12),
                        .border = false,
                        .multiLine = true,
                        .scrollBar = true,
                        .locked = true,
                        .tabIndex = 0}};
  // Replaces the border Text1 lacks: the outline runs from 105 to 11065 across, the text from 240
  // to 11055, which leaves a margin on the left.
  forms::Shape Shape1{*this, {.name = u"Shape1", .at = {105, 105, 10960, 1005}}};
  // Ends at 5520 + 5535 = 11055, the right edge of Text1, and at 6240 + 375 = 6615, the full
  // client height, so a lower window would cut it off.
  forms::Label lblClick1{*this,
                         {.name = u"lblClick1",
                          .at = {5520, 6240, 5535, 375},
                          .caption = u"VER: CAUSA(S) DEL PORQUE NO SE GUARDA EL FONDO.",
                          .font = {forms::fonts::Calibri, 12, false, false, true},
                          .foreColor = palette::kDarkBlue,
                          .transparent = true}};

  // The panel of causes.
  forms::Frame Frame1{*this,
                      {.name = u"Frame1",
                       .at = {2760, 2160, 6255, 3135},
                       .backColor = forms::RGB(128, 128, 255),
                       .border = false,
                       .visible = false}};
  // Draws the edge Frame1 lacks, so its size must follow the frame's.
  forms::Shape Shape3{*this, {.name = u"Shape3", .parent = &Frame1, .at = {0, 0, 6255, 3135}}};
  forms::Label Label1{*this,
                      {.name = u"Label1",
                       .parent = &Frame1,
                       .at = {120, 120, 2295, 375},
                       .caption = u"+POSIBLES CAUSAS:",
                       .font = fonts::calibri(12),
                       .foreColor = palette::kWhite,
                       .transparent = true}};
  // Its right edge, 5880 + 255 = 6135, lines up with that of Shape2, 120 + 6015.
  forms::Label lblClick2{*this,
                         {.name = u"lblClick2",
                          .parent = &Frame1,
                          .at = {5880, 120, 255, 255},
                          .caption = u"X",
                          .font = fonts::calibri(12),
                          .backColor = forms::sys::InactiveTitleBar,
                          .align = forms::Align::Center}};
  // Backdrop in the same colour as Text2, so the two look like one block; it must stay declared
  // before the text to lie behind it.
  forms::Shape Shape2{*this,
                      {.name = u"Shape2",
                       .parent = &Frame1,
                       .at = {120, 480, 6015, 2415},
                       .filled = true,
                       .fillColor = forms::sys::Highlight}};
  // Fits inside Shape2: 230 + 5895 = 6125 against 6135 across, 490 + 2385 = 2875 against 2895
  // down.
  forms::TextBox Text2{*this,
                       {.name = u"Text2",
                        .parent = &Frame1,
                        .at = {230, 490, 5895, 2385},
                        .text = kCausesText,
                        .font = fonts::calibri(12),
                        .backColor = forms::sys::Highlight,
                        .border = false,
                        .multiLine = true,
                        .scrollBar = true,
                        .locked = true,
                        .tabIndex = 1}};
};

}  // namespace zandrio
