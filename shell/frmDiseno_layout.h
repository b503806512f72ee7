/*
 * Fixes how the design dialog looks when it opens and gives its handlers the controls to work on.
 * The six sample cells and their underlines come from two small functions that share one formula
 * for the left edge, so a cell and its line move together. Handlers reach the cells by number
 * through sample(), while the other controls are used by name. Several values are only starting
 * points that the dialog's load or its option handlers replace, such as the button's colour and
 * the cells' colours.
 */
#pragma once
// The design dialog's layout sheet: the window, then every control with its
// design look and state, back to front. Places and sizes in twips.

#include "board/Fonts.h"
#include "board/Numbered.h"
#include "board/Palette.h"
#include "forms/Colour.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/Form.h"
#include "forms/Text.h"

namespace zandrio {

namespace frmDiseno_layout {

// With no control box there is no close button in the title bar; cmdOk, whose handler unloads the
// dialog, is the way out.
inline constexpr forms::FormDesign kWindow = {.name = u"frmDiseño",
                                              .caption = u"ESCOJA UN DISEÑO:",
                                              .clientWidth = 8895,
                                              .clientHeight = 5175,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::FixedSingle,
                                              .controlBox = false,
                                              .minButton = false,
                                              .maxButton = false};

// Sample cell k (1 to 6) of the word "DISEÑO" and its underline.
constexpr int sampleLeft(int k) { return 3000 + 960 * (k - 1); }
// Cells step by 960 and are 735 wide, which leaves gaps of 225: cell 1 starts at 3000, cell 6 at
// 3000 + 960 * 5 = 7800 and ends at 8535, inside Shape1, whose right edge is 8775. White and
// transparent is also the look Option1 stands for.
constexpr forms::LabelDesign sampleCell(const char16_t* name, int k, forms::StringView letter) {
  return {.name = name,
          .at = {sampleLeft(k), 3120, 735, 615},
          .caption = letter,
          .font = fonts::rounded(26.25),
          .backColor = palette::kWhite,
          .transparent = true,
          .align = forms::Align::Center};
}
// Lies 15 twips above the cell's bottom edge, 3120 + 615 = 3735, and stops 15 short of its right
// edge: for k = 2 it runs from 3960 to 4680, in a cell that ends at 4695.
constexpr forms::LineDesign sampleUnderline(const char16_t* name, int k) {
  return {.name = name, .x1 = sampleLeft(k), .y1 = 3720, .x2 = sampleLeft(k) + 720, .y2 = 3720, .width = 2};
}

}  // namespace frmDiseno_layout

// Declaration order is stacking order here, so moving a member can hide one control behind
// another.
struct frmDiseñoControls : forms::ControlSet {
  explicit frmDiseñoControls(forms::Form& f) : ControlSet(f) {}

  // The picture: folder, file and preview.
  forms::DirListBox Dir1{*this,
                         {.name = u"Dir1",
                          .at = {120, 120, 2535, 1350},
                          .font = fonts::rounded(8.25),
                          .backColor = palette::kWhite,
                          .tabIndex = 1}};
  // Lists only names that match the pattern. It does not follow Dir1 by itself: Dir1_Change hands
  // it the folder.
  forms::FileListBox File1{*this,
                           {.name = u"File1",
                            .at = {120, 1440, 2535, 1290},
                            .font = fonts::rounded(8.25),
                            .backColor = palette::kWhite,
                            .pattern = u"*.jpg",
                            .tabIndex = 2}};
  // Stretched to this fixed area, so a picture of other proportions is distorted in the preview.
  forms::Image Image1{*this, {.name = u"Image1", .at = {2760, 120, 6015, 2655}, .stretch = true}};
  // Same rectangle as Image1 and declared after it, so the outline stays visible over the picture.
  forms::Shape Shape2{*this, {.name = u"Shape2", .at = {2760, 120, 6015, 2655}}};
  // A label that works as a button: its click removes the background. It sits over the preview's
  // upper right corner, 120 twips in from the top and from the right, and must stay declared after
  // Image1 to be seen.
  forms::Label cmdNormal{*this,
                         {.name = u"cmdNormal",
                          .at = {8280, 240, 375, 375},
                          .caption = u"X",
                          .font = fonts::rounded(15.75),
                          .backColor = palette::kWhite,
                          .align = forms::Align::Center}};
  forms::Shape shpNormal{*this, {.name = u"shpNormal", .at = {8280, 240, 375, 375}}};

  // The sample word, in the cells' design.
  forms::Shape Shape1{*this, {.name = u"Shape1", .at = {2760, 2880, 6015, 1095}}};
  forms::Label Label1{*this, frmDiseno_layout::sampleCell(u"Label1", 1, u"D")};
  forms::Label Label2{*this, frmDiseno_layout::sampleCell(u"Label2", 2, u"I")};
  forms::Label Label3{*this, frmDiseno_layout::sampleCell(u"Label3", 3, u"S")};
  forms::Label Label4{*this, frmDiseno_layout::sampleCell(u"Label4", 4, u"E")};
  forms::Label Label5{*this, frmDiseno_layout::sampleCell(u"Label5", 5, u"Ñ")};
  forms::Label Label6{*this, frmDiseno_layout::sampleCell(u"Label6", 6, u"O")};
  // k runs from 1 to 6, as in the handlers' loops, not from 0. The reference points into this set
  // and is valid only as long as the set is.
  forms::Label& sample(int k) { return numbered(k, Label1, Label2, Label3, Label4, Label5, Label6); }
  // The underlines come after the cells because they cross the cells' area; behind them, an opaque
  // cell would cover the line. The handlers never change them, so they look the same in each
  // design.
  forms::Line Line1{*this, frmDiseno_layout::sampleUnderline(u"Line1", 1)};
  forms::Line Line2{*this, frmDiseno_layout::sampleUnderline(u"Line2", 2)};
  forms::Line Line3{*this, frmDiseno_layout::sampleUnderline(u"Line3", 3)};
  forms::Line Line4{*this, frmDiseno_layout::sampleUnderline(u"Line4", 4)};
  forms::Line Line5{*this, frmDiseno_layout::sampleUnderline(u"Line5", 5)};
  forms::Line Line6{*this, frmDiseno_layout::sampleUnderline(u"Line6", 6)};

  // The three designs.
  forms::Shape Shape5{*this,
                      {.name = u"Shape5",
                       .at = {120, 2880, 2535, 2055},
                       .borderColor = forms::sys::WindowFrame,
                       .filled = true,
                       .fillColor = palette::kWhite}};
  // Stands for letter design 0. None of the three options is selected on the sheet; the load
  // selects one from the stored design. They are spaced 45 twips apart: this one ends at 3000 +
  // 555 = 3555 and the next starts at 3600.
  forms::OptionButton Option1{*this,
                              {.name = u"Option1",
                               .at = {240, 3000, 2295, 555},
                               .caption = u"Normal",
                               .font = fonts::rounded(12),
                               .backColor = palette::kWhite,
                               .graphical = true,
                               .tabIndex = 0}};
  // Stands for letter design 1. Its tabIndex is 4 and that of Option3 is 3, so the tab order
  // differs from the order on screen.
  forms::OptionButton Option2{*this,
                              {.name = u"Option2",
                               .at = {240, 3600, 2295, 555},
                               .caption = u"Colores",
                               .font = fonts::rounded(12),
                               .foreColor = palette::kBlack,
                               .backColor = palette::kPureGreen,
                               .graphical = true,
                               .tabIndex = 4}};
  // Stands for letter design 2; white on black, like the cells it produces. It ends at 4200 + 525
  // = 4725, within Shape5, which reaches 4935.
  forms::OptionButton Option3{*this,
                              {.name = u"Option3",
                               .at = {240, 4200, 2295, 525},
                               .caption = u"Sombrix",
                               .font = fonts::rounded(12),
                               .foreColor = palette::kWhite,
                               .backColor = palette::kBlack,
                               .graphical = true,
                               .tabIndex = 3}};

  // Transparency, and the way out.
  forms::Shape Shape3{
      *this,
      {.name = u"Shape3", .at = {2760, 3960, 6015, 375}, .filled = true, .fillColor = palette::kWhite}};
  // Starts checked, which the load relies on: it only ever unchecks the box. Option2 and Option3
  // uncheck and disable it, and Option1 enables and checks it again.
  forms::CheckBox cmdTrans{*this,
                           {.name = u"cmdTrans",
                            .at = {2880, 4020, 2295, 255},
                            .caption = u"Letras Transparentes",
                            .font = fonts::rounded(9),
                            .backColor = palette::kWhite,
                            .value = 1,
                            .tabIndex = 6}};
  // This colour lasts only until the load sets blue. The bottom edge, 4425 + 510 = 4935, lines up
  // with that of Shape5.
  forms::CommandButton cmdOk{*this,
                             {.name = u"cmdOk",
                              .at = {2760, 4425, 6015, 510},
                              .caption = u"GUARDAR",
                              .font = fonts::rounded(14.25),
                              .backColor = forms::sys::Highlight,
                              .graphical = true,
                              .tabIndex = 5}};

  // Each tick copies the flag to all six cells, so a change of the check box shows at the next
  // tick.
  forms::Timer tmrStyle{*this, {.name = u"tmrStyle", .interval = 100}};  // the sample's transparency
};

}  // namespace zandrio
