/*
 * Describes the guess window as constant design values: kWindow goes to the form's constructor,
 * and frmWTimeControls builds the controls as members that attach themselves to the set they are
 * given. The form's code then reaches each control by its member name to hook up handlers and
 * change text, colour or state. Several values here are only starting ones, replaced at load or by
 * the first timer tick.
 */
#pragma once
// The whole-phrase guess dialog's layout sheet: the window, then every
// control with its design look and state, back to front (the design lists
// them front to back). Places and sizes in twips.

#include "board/Fonts.h"
#include "board/Palette.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace zandrio {

namespace frmWTime_layout {

// The load replaces the caption before the window first shows.
inline constexpr forms::FormDesign kWindow = {.name = u"frmWTime",
                                              .caption = u"TEMA: (Ninguno)",
                                              .clientWidth = 9255,
                                              .clientHeight = 1455,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::FixedSingle,
                                              .controlBox = false,
                                              .minButton = false,
                                              .maxButton = false};

}  // namespace frmWTime_layout

// Members are constructed in the order they are declared, and that order is also the stacking
// order, so moving a control here can change what covers what.
struct frmWTimeControls : forms::ControlSet {
  explicit frmWTimeControls(forms::Form& f) : ControlSet(f) {}

  // The white fill spans the whole 9255 by 1455 client area, so this shape has to stay first,
  // behind the labels.
  forms::Shape Shape1{*this,
                      {.name = u"Shape1",
                       .at = {0, 0, 9255, 1455},
                       .borderColor = forms::sys::WindowText,
                       .filled = true,
                       .fillColor = palette::kWhite}};
  forms::Label Label1{*this,
                      {.name = u"Label1",
                       .at = {120, 105, 3615, 255},
                       .caption = u"LAS PALABRAS O FRASE ES:",
                       .font = fonts::rounded(12),
                       .transparent = true}};
  // Shown only until the first tick, when Timer1_Timer writes the real count. The 42 repeats
  // txtWord's maxLength, so the two must change together.
  forms::Label lblLettersLimit{*this,
                               {.name = u"lblLettersLimit",
                                .at = {120, 840, 2055, 255},
                                .caption = u"CARACTERES: 0/42",
                                .font = fonts::rounded(9.75),
                                .transparent = true}};
  // Starting at 120 and 9015 wide, the box ends at 9135, which leaves the same 120 margin on the
  // right. The lowest tabIndex puts it first in the tab order.
  forms::TextBox txtWord{*this,
                         {.name = u"txtWord",
                          .at = {120, 360, 9015, 405},
                          .font = fonts::rounded(11.25),
                          .foreColor = palette::kNavy,
                          .backColor = palette::kWhite,
                          .maxLength = 42,
                          .tabIndex = 0}};
  // Form_Load replaces this colour with blue. The button is not disabled here, so it can be
  // pressed before the first tick sets its state.
  forms::CommandButton cmdOk{*this,
                             {.name = u"cmdOk",
                              .at = {6720, 840, 2415, 375},
                              .caption = u"OK",
                              .font = fonts::rounded(12),
                              .backColor = forms::sys::Highlight,
                              .graphical = true,
                              .tabIndex = 1}};
  // Ends at 6615, 105 short of "OK". Its dark red also gives way to another colour in Form_Load.
  forms::CommandButton cmdCancel{*this,
                                 {.name = u"cmdCancel",
                                  .at = {4200, 840, 2415, 375},
                                  .caption = u"CANCELAR",
                                  .font = fonts::rounded(12),
                                  .backColor = palette::kDarkRed,
                                  .graphical = true,
                                  .tabIndex = 2}};
  // Never shown: it holds the capital copy that cmdOk_Click checks and passes on, so what the
  // player typed stays as it was if the guess is refused.
  forms::TextBox txtWord2{
      *this, {.name = u"txtWord2", .at = {120, 1080, 3975, 285}, .visible = false, .tabIndex = 3}};

  // Because the handler reads the box on each tick, typing and the double-click that clears it
  // both reach the counter without a change handler.
  forms::Timer Timer1{*this, {.name = u"Timer1", .interval = 10}};  // counter and "OK"
};

}  // namespace zandrio
