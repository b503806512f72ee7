#pragma once
// The help window: the help text over a picture of the board, and a panel,
// hidden until asked for, of the causes of a background that was not kept.

#include "board/Game.h"
#include "forms/Colour.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/Form.h"
#include "forms/Picture.h"
#include "shell/HelpTexts.h"

namespace zandrio {

namespace help_design {
constexpr forms::Font calibri12 = {forms::fonts::Calibri, 12};
}

struct frmAyudaControls : forms::ControlSet {
  explicit frmAyudaControls(forms::Form& f) : ControlSet(f) {}

  forms::TextBox Text1{*this,
                       {.name = u"Text1",
                        .at = {240, 120, 10815, 975},
                        .text = kHelpText,
                        .font = help_design::calibri12,
                        .border = false,
                        .multiLine = true,
                        .scrollBar = true,
                        .locked = true,
                        .tabIndex = 0}};
  forms::Shape Shape1{*this, {.name = u"Shape1", .at = {105, 105, 10960, 1005}}};
  forms::Label lblClick1{*this,
                         {.name = u"lblClick1",
                          .at = {5520, 6240, 5535, 375},
                          .caption = u"VER: CAUSA(S) DEL PORQUE NO SE GUARDA EL FONDO.",
                          .font = {forms::fonts::Calibri, 12, false, false, true},
                          .foreColor = forms::RGB(0, 0, 192),
                          .transparent = true}};

  // The panel of causes.
  forms::Frame Frame1{*this,
                      {.name = u"Frame1",
                       .at = {2760, 2160, 6255, 3135},
                       .backColor = forms::RGB(128, 128, 255),
                       .border = false,
                       .visible = false}};
  forms::Shape Shape3{*this, {.name = u"Shape3", .parent = &Frame1, .at = {0, 0, 6255, 3135}}};
  forms::Label Label1{*this,
                      {.name = u"Label1",
                       .parent = &Frame1,
                       .at = {120, 120, 2295, 375},
                       .caption = u"+POSIBLES CAUSAS:",
                       .font = help_design::calibri12,
                       .foreColor = forms::colours::White,
                       .transparent = true}};
  forms::Label lblClick2{*this,
                         {.name = u"lblClick2",
                          .parent = &Frame1,
                          .at = {5880, 120, 255, 255},
                          .caption = u"X",
                          .font = help_design::calibri12,
                          .backColor = forms::sys::InactiveTitleBar,
                          .align = forms::Align::Center}};
  forms::Shape Shape2{*this,
                      {.name = u"Shape2",
                       .parent = &Frame1,
                       .at = {120, 480, 6015, 2415},
                       .filled = true,
                       .fillColor = forms::sys::Highlight}};
  forms::TextBox Text2{*this,
                       {.name = u"Text2",
                        .parent = &Frame1,
                        .at = {230, 490, 5895, 2385},
                        .text = kCausesText,
                        .font = help_design::calibri12,
                        .backColor = forms::sys::Highlight,
                        .border = false,
                        .multiLine = true,
                        .scrollBar = true,
                        .locked = true,
                        .tabIndex = 1}};
};

class frmAyuda : public forms::FormOf<frmAyudaControls> {
 public:
  explicit frmAyuda(Game& g);

 protected:
  void wire() override;
  void Form_Load() override;

 private:
  void lblClick1_Click();
  void lblClick2_Click();

  forms::Picture background_;  // the design's picture, built once
};

}  // namespace zandrio
