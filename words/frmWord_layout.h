/*
 * Describes a taller dialog in which the phrase can be typed or, with the other mode button, drawn
 * at random. As in the solo sheet, the controls are created in declaration order on the form given
 * to the constructor, and that order decides which one lies in front. The opening state is the
 * free mode: the phrase box accepts typing, while the draw-again button, the theme name and its
 * two arrows start disabled. Later changes of state are left to code that uses the set, helped by
 * two timers declared at the end.
 */
#pragma once
// The friends' phrase dialog's layout sheet: the window, then every control
// with its design look and state, back to front. Places and sizes in twips.

#include "board/Fonts.h"
#include "board/Palette.h"
#include "board/Pictures.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace zandrio {

namespace frmWord_layout {

// Same width as the solo dialog but 945 twips taller, 2775 against 1830, to make room for a second
// row in the lower panels. The panels end exactly at this height (1320 + 1455), so a new row means
// changing the window and both panels together.
inline constexpr forms::FormDesign kWindow = {.name = u"frmWord",
                                              .caption = u"Tema: (Ninguno)",
                                              .clientWidth = 9255,
                                              .clientHeight = 2775,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::FixedSingle,
                                              .controlBox = false,
                                              .minButton = false,
                                              .maxButton = false};

}  // namespace frmWord_layout

// Tab indexes run from 0 to 11 without repeats and do not follow the declaration order: typing
// comes first, then "VISIBLE", "OK" and the mode buttons. Give an added control an unused index,
// and place it in the list by what it should cover.
struct frmWordControls : forms::ControlSet {
  // The form goes to the base first; each control below then attaches itself through *this.
  explicit frmWordControls(forms::Form& f) : ControlSet(f) {}

  // Upper band: the phrase box, its counter and the check boxes.
  forms::Shape Shape1{*this,
                      {.name = u"Shape1",
                       .at = {0, 0, 9255, 1335},
                       .borderColor = forms::sys::WindowText,
                       .filled = true,
                       .fillColor = forms::sys::Window}};
  forms::Label Label1{*this,
                      {.name = u"Label1",
                       .at = {120, 105, 4455, 255},
                       .caption = u"ESCRIBA SUS PALABRAS O FRASE:",
                       .font = fonts::rounded(12),
                       .transparent = true}};
  // Enabled and unmasked, unlike its solo counterpart, and first in the tab order. The limit of 42
  // is repeated in the text of lblLettersLimit, so the two must change together.
  forms::TextBox txtWord{*this,
                         {.name = u"txtWord",
                          .at = {120, 360, 9015, 405},
                          .font = fonts::rounded(11.25),
                          .foreColor = palette::kNavy,
                          .backColor = palette::kWhite,
                          .maxLength = 42,
                          .tabIndex = 0}};
  // Opening text for an empty box. The 42 is written out here, not taken from txtWord.maxLength.
  forms::Label lblLettersLimit{*this,
                               {.name = u"lblLettersLimit",
                                .at = {120, 840, 2055, 255},
                                .caption = u"CARACTERES: 0/42",
                                .font = fonts::rounded(9.75),
                                .transparent = true}};
  // Hidden, yet it keeps its slot in the row: 2280 to 6255, between the counter, which ends at
  // 2175, and the check boxes at 6360.
  forms::TextBox txtWord2{
      *this, {.name = u"txtWord2", .at = {2280, 840, 3975, 375}, .visible = false, .tabIndex = 10}};
  // Shares its place, size and caption with Check3, but is disabled. Being declared earlier it
  // lies behind, so at the start the user sees and clicks Check3. Moving or resizing one of the
  // pair means doing the same to the other.
  forms::CheckBox Check2{*this,
                         {.name = u"Check2",
                          .at = {6360, 840, 1575, 375},
                          .caption = u"PARTICIPAR",
                          .font = fonts::rounded(9.75),
                          .backColor = palette::kWhite,
                          .enabled = false,
                          .tabIndex = 8}};
  // The live one of the pair, in front of Check2. Swapping the two declarations would put the
  // disabled box on top.
  forms::CheckBox Check3{*this,
                         {.name = u"Check3",
                          .at = {6360, 840, 1575, 375},
                          .caption = u"PARTICIPAR",
                          .font = fonts::rounded(9.75),
                          .backColor = palette::kWhite,
                          .tabIndex = 9}};
  // Starts ticked but disabled, so the user cannot untick it until code enables it. The value is a
  // number here, whereas the option buttons take a bool.
  forms::CheckBox Check1{*this,
                         {.name = u"Check1",
                          .at = {8040, 840, 1095, 375},
                          .caption = u"VISIBLE",
                          .font = fonts::rounded(9.75),
                          .backColor = palette::kWhite,
                          .value = 1,
                          .enabled = false,
                          .tabIndex = 1}};
  // Out of reach twice over: not visible, and at 9360 to the right of the 9255-wide client area.
  forms::CommandButton cmdTema{*this,
                               {.name = u"cmdTema",
                                .at = {9360, 840, 615, 255},
                                .caption = u"Tema",
                                .visible = false,
                                .tabIndex = 11}};

  // Left panel: the legends.
  forms::Shape Shape2{*this,
                      {.name = u"Shape2",
                       .at = {0, 1320, 2295, 1455},
                       .borderColor = forms::sys::WindowText,
                       .filled = true,
                       .fillColor = palette::kBlack}};
  // Ends at 2055, 15 twips below the dividing line at 2040. Line2 is declared after it and so is
  // drawn in front, and the transparent background leaves the black panel visible.
  forms::Label Label2{*this,
                      {.name = u"Label2",
                       .at = {120, 1440, 2055, 615},
                       .caption = u"DESEA QUE SU FRASE O PALABRA SEA:",
                       .font = fonts::rounded(9),
                       .foreColor = palette::kWhite,
                       .transparent = true}};
  // Divides the black panel into two rows. Line1 carries on at the same height across the right
  // panel, so both y values have to move together.
  forms::Line Line2{
      *this, {.name = u"Line2", .x1 = 0, .y1 = 2040, .x2 = 2280, .y2 = 2040, .color = palette::kWhite}};
  forms::Label Label3{*this,
                      {.name = u"Label3",
                       .at = {120, 2160, 2055, 495},
                       .caption = u"DESEA QUE EL TEMA SEA SOBRE:",
                       .font = fonts::rounded(9),
                       .foreColor = palette::kWhite,
                       .transparent = true}};

  // Right panel: the mode buttons, the draw-again button, the theme wheel and "OK".
  forms::Shape Shape3{*this,
                      {.name = u"Shape3",
                       .at = {2280, 1320, 6975, 1455},
                       .borderColor = forms::sys::WindowText,
                       .filled = true,
                       .fillColor = forms::sys::Highlight}};
  // Selected at the start, which fits the disabled draw-again button and theme controls below. If
  // the opening choice changes, their enabled flags need to change with it.
  forms::OptionButton Option1{*this,
                              {.name = u"Option1",
                               .at = {2400, 1440, 2895, 495},
                               .caption = u"LIBRE",
                               .font = fonts::rounded(12),
                               .backColor = palette::kWhite,
                               .graphical = true,
                               .value = true,
                               .tabIndex = 3}};
  // The row is spaced evenly: Option1 ends at 5295, this one runs from 5400 to 8295 and cmdOther
  // starts at 8400, leaving 105 twips between neighbours.
  forms::OptionButton Option2{*this,
                              {.name = u"Option2",
                               .at = {5400, 1440, 2895, 495},
                               .caption = u"AL AZAR",
                               .font = fonts::rounded(12),
                               .backColor = palette::kWhite,
                               .graphical = true,
                               .tabIndex = 4}};
  forms::CommandButton cmdOther{*this,
                                {.name = u"cmdOther",
                                 .at = {8400, 1440, 735, 495},
                                 .backColor = palette::kWhite,
                                 .graphical = true,
                                 .picture = pictures::redrawArrow(),
                                 .enabled = false,
                                 .tabIndex = 5}};
  // Drawn from right to left, from x 9240 to 2280, where it meets the end of Line2. At 2040 it
  // passes between the mode row, which ends at 1935, and the theme row, which starts at 2160.
  forms::Line Line1{
      *this,
      {.name = u"Line1", .x1 = 9240, .y1 = 2040, .x2 = 2280, .y2 = 2040, .color = forms::sys::WindowText}};
  // Declared before Shape5, so the theme box lies over the 15 twips they share, from 2760 to 2775.
  // On the other side cmdDer comes later and lies over the box instead.
  forms::CommandButton cmdIzq{*this,
                              {.name = u"cmdIzq",
                               .at = {2400, 2160, 375, 495},
                               .caption = u"t",
                               .font = fonts::kArrows,
                               .backColor = palette::kWhite,
                               .graphical = true,
                               .enabled = false,
                               .tabIndex = 6}};
  forms::Shape Shape5{*this,
                      {.name = u"Shape5",
                       .at = {2760, 2160, 4455, 495},
                       .borderColor = palette::kDarkGrey,
                       .filled = true,
                       .fillColor = forms::sys::Window}};
  // Disabled together with both arrows and cmdOther, so the whole theme choice looks inactive in
  // the opening mode. Code that enables one of them should treat the four as a group.
  forms::Label lblTheme{*this,
                        {.name = u"lblTheme",
                         .at = {2760, 2280, 4455, 375},
                         .caption = u"COMIDA MEXICANA",
                         .font = fonts::rounded(12),
                         .transparent = true,
                         .align = forms::Align::Center,
                         .enabled = false}};
  forms::CommandButton cmdDer{*this,
                              {.name = u"cmdDer",
                               .at = {7200, 2160, 375, 495},
                               .caption = u"u",
                               .font = fonts::kArrows,
                               .backColor = palette::kWhite,
                               .graphical = true,
                               .enabled = false,
                               .tabIndex = 7}};
  // Fills the rest of the row, from 7680 to 9135, which leaves the same 120-twip right margin as
  // the phrase box and cmdOther.
  forms::CommandButton cmdOk{*this,
                             {.name = u"cmdOk",
                              .at = {7680, 2160, 1455, 495},
                              .caption = u"OK",
                              .font = fonts::rounded(12),
                              .backColor = palette::kDarkRed,
                              .graphical = true,
                              .tabIndex = 2}};

  // Ticks far more often than Timer2, with an interval of 10 against 300, so whatever its handler
  // does should stay light.
  forms::Timer Timer1{*this, {.name = u"Timer1", .interval = 10}};   // counter, "OK", "PARTICIPAR"
  forms::Timer Timer2{*this, {.name = u"Timer2", .interval = 300}};  // the automatic press
};

}  // namespace zandrio
