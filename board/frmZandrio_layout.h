/*
 * Declares the board's window and builds its controls as members of one struct, each from a design
 * that gives its place, look and starting state. The functions ahead of the struct compute the
 * designs of repeated pieces, so that strike boxes, letter cells, underlines and limbs each follow
 * one formula. Constructing the struct on a form creates the controls in declaration order, which
 * is also their drawing order, so moving a member changes what covers what. Two lookup methods
 * turn a number into one of the separately named strike boxes or step hints. Nothing here reacts
 * to events; the designs only fix how the controls start.
 */
#pragma once
// The board's layout sheet: the window, then every control with its design
// look and state, back to front. Places and sizes in twips.

#include "board/Fonts.h"
#include "board/Numbered.h"
#include "board/Palette.h"
#include "forms/Colour.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/Form.h"

namespace zandrio {

namespace frmZandrio_layout {

using forms::RGB;

// The client height is the design's: the load sets the outer height, menu bar included.
inline constexpr forms::FormDesign kWindow = {.name = u"frmZandrio",
                                              .caption = u"ZANDRIO",
                                              .clientWidth = 12255,
                                              .clientHeight = 5925,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::Sizable,
                                              .controlBox = true,
                                              .minButton = true,
                                              .maxButton = false,
                                              .icon = forms::FormIcon::Program,
                                              .centred = true,
                                              .keepsPlace = true};

// Shared by the post, the beam and the brace, so that the three read as one piece of timber. The
// platform has a lighter brown of its own.
constexpr forms::Colour kGallowsWood = RGB(64, 0, 0);
// Used for the hanging rope and for the short knot at the neck, which starts hidden.
constexpr forms::Colour kRope = RGB(192, 192, 0);

// Three full rows of 14. A 43rd cell would open a fourth row at 2160 + 720 * 3 = 4320 and run into
// the status caption at 4340.
constexpr int kCells = 42;
// The 14th column starts at 3600 + 600 * 13 = 11400 and ends at 11895, inside the panel's right
// edge of 12135. A 15th would end at 12495, past the client width of 12255.
constexpr int kCellsPerRow = 14;

// Strike box k (1 to 8) and the frame drawn over it.
constexpr forms::LabelDesign strikeBox(const char16_t* name, int k) {
  // Box 1 starts at 3360 and box 8 at 3360 + 720 * 7 = 8400, ending at 9015, just short of the
  // player panel at 9120. A step of 720 leaves 105 twips between boxes 615 wide. The named fields
  // must keep the order of the design struct, and those left out take its defaults.
  return {.name = name,
          .at = {3360 + 720 * (k - 1), 120, 615, 735},
          .font = fonts::calibri(27.75),
          .foreColor = palette::kWhite,
          .backColor = forms::sys::Highlight,
          .align = forms::Align::Center};
}
// Repeats the rectangle of strikeBox, so a change of place in one has to be made in the other too.
// Frames 1 to 4 are navy, 5 to 8 black.
constexpr forms::ShapeDesign strikeFrame(const char16_t* name, int k) {
  return {.name = name,
          .at = {3360 + 720 * (k - 1), 120, 615, 735},
          .borderColor = k <= 4 ? palette::kNavy : palette::kBlack};
}

// Letter cell i (1 to 42) and its underline, three rows of 14.
constexpr int cellLeft(int i) { return 3600 + 600 * ((i - 1) % kCellsPerRow); }
// Integer division picks the row: cell 14 gives 13 / 14 = 0 and top 2160, cell 15 gives 1 and
// 2880, cell 42 gives 2 and 3600. Both functions count cells from 1; an index of 0 would leave a
// remainder of -1 and put the cell at 3000, left of the panel.
constexpr int cellTop(int i) { return 2160 + 720 * ((i - 1) / kCellsPerRow); }

// The cells share one name and are told apart by index, while each underline gets a name of its
// own. They start hidden, so the grid looks empty until cells are shown.
constexpr forms::LabelDesign letterCell(int i) {
  return {.name = u"lblLetter",
          .at = {cellLeft(i), cellTop(i), 495, 495},
          .font = fonts::rounded(20.25),
          .backColor = palette::kWhite,
          .align = forms::Align::Center,
          .visible = false};
}

// "lnLetter1" to "lnLetter42", kept for the life of the program.
struct UnderlineNames {
  // Eight letters of stem, up to two digits and the closing zero need 11 units. The braces zero
  // the whole table first, so the constructor writes no terminators.
  char16_t text[kCells][11] = {};
  constexpr UnderlineNames() {
    for (int i = 1; i <= kCells; ++i) {
      const char16_t stem[] = u"lnLetter";
      int n = 0;
      for (; stem[n] != 0; ++n) text[i - 1][n] = stem[n];
      // The tens digit is written from 10 on, and n moves past it so that the units digit lands
      // behind. Cell 7 becomes lnLetter7; cell 42 gets 4 and then 2. This handles two digits at
      // most, enough for kCells.
      if (i >= 10) text[i - 1][n++] = static_cast<char16_t>(u'0' + i / 10);
      text[i - 1][n] = static_cast<char16_t>(u'0' + i % 10);
    }
  }
};
// Has static storage because the designs keep only a pointer to the name; a table local to
// letterUnderline would be gone by the time the pointer was read.
inline constexpr UnderlineNames kUnderlineNames{};

// For cell 16, second in the second row, the left is 4200 and the top 2880, so the line runs from
// 4200 to 4680 at height 3360. That is 15 twips above the cell's bottom edge of 3375, inside the
// cell, which is why the underlines must be drawn after the cells.
constexpr forms::LineDesign letterUnderline(int i) {
  return {.name = kUnderlineNames.text[i - 1],
          .x1 = cellLeft(i),
          .y1 = cellTop(i) + 480,
          .x2 = cellLeft(i) + 480,
          .y2 = cellTop(i) + 480,
          .width = 2,
          .visible = false};
}

// The thickness of 3 matches the border of the head, so the figure looks drawn with one pen.
constexpr forms::LineDesign limb(const char16_t* name, int x1, int y1, int x2, int y2) {
  return {.name = name, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .width = 3, .visible = false};
}
// A vertical stroke, with x serving both ends. The ends may come in either order: Line4 runs up
// from 1800 to 1560, Line5 down from 1620 to 1860.
constexpr forms::LineDesign mark(const char16_t* name, int x, int y1, int y2) {
  return {.name = name,
          .x1 = x,
          .y1 = y1,
          .x2 = x,
          .y2 = y2,
          .color = RGB(0, 0, 128),
          .width = 2,
          .visible = false};
}

// Three buttons share this one rectangle, so only one should show at a time. At the start that is
// cmdGame; code that shows another has to hide the one before it.
inline forms::CommandButtonDesign gameButton(const char16_t* name, const char16_t* caption, bool visible) {
  return {.name = name,
          .at = {8940, 4500, 3015, 420},
          .caption = caption,
          .font = fonts::rounded(12),
          .backColor = palette::kWhite,
          .graphical = true,
          .visible = visible};
}

// Fixes the row and size inside the frame and leaves only the left edge to the caller. Buttons
// made here are hidden unless the caller asks otherwise.
inline forms::CommandButtonDesign internalButton(const char16_t* name, const char16_t* caption, int left,
                                                 forms::Frame* frame, bool visible = false) {
  return {.name = name, .parent = frame, .at = {left, 120, 735, 255}, .caption = caption, .visible = visible};
}

}  // namespace frmZandrio_layout

// Members are built from top to bottom and destroyed in reverse, so a container has to stand above
// the controls that take its address as parent: fraHidden above List1, mnuMenu above mnuMenuNew.
// The name string in each design is separate from the member's name, and renaming one leaves the
// other as it was.
struct frmZandrioControls : forms::ControlSet {
  // The base set is complete before the first member's initialiser runs, which is what lets every
  // control below receive *this as its set.
  explicit frmZandrioControls(forms::Form& f) : ControlSet(f) {}

  // --- Top row: letter entry, strike boxes, player panel
  forms::TextBox txtLetter{*this,
                           {.name = u"txtLetter",
                            .at = {130, 120, 920, 735},
                            .font = fonts::rounded(32.25),
                            .backColor = palette::kWhite,
                            .align = forms::Align::Center,
                            .border = false,
                            .maxLength = 1,
                            .enabled = false}};
  // Stands on the right edge of the letter box, 130 + 920 = 1050, since that box has no border of
  // its own.
  forms::Line Line8{
      *this, {.name = u"Line8", .x1 = 1050, .y1 = 120, .x2 = 1050, .y2 = 860, .color = palette::kNavy}};
  // Stacked with cmdMore to make one column: this label covers 120 to 240 and the other 240 to
  // 855, together the height of the letter box. Both are labels, not buttons, and both start
  // disabled.
  forms::Label cmdMore2{*this,
                        {.name = u"cmdMore2",
                         .at = {1070, 120, 255, 120},
                         .caption = u"+",
                         .font = fonts::calibri(20.25),
                         .backColor = forms::sys::Highlight,
                         .align = forms::Align::Center,
                         .enabled = false}};
  forms::Label cmdMore{*this,
                       {.name = u"cmdMore",
                        .at = {1070, 240, 255, 615},
                        .caption = u"!",
                        .font = fonts::rounded(18),
                        .foreColor = palette::kWhite,
                        .backColor = forms::sys::Highlight,
                        .align = forms::Align::Center,
                        .enabled = false}};
  // One outline for the letter box and the two labels beside it, declared after them so that their
  // fill does not cover it.
  forms::Shape Shape12{*this, {.name = u"Shape12", .at = {120, 110, 1195, 765}}};
  // The ring for step 3. It starts 30 twips left of and above Shape12, so outline and ring can
  // show together.
  forms::Shape shpPaso3{*this,
                        {.name = u"shpPaso3",
                         .at = {90, 80, 1260, 825},
                         .borderColor = palette::kPureBlue,
                         .borderWidth = 3,
                         .visible = false}};
  // Disabled at design, as the empty letter box leaves it from the first tick of the permit on.
  forms::FormsButton cmdOk{*this,
                           {.name = u"cmdOk",
                            .at = {1430, 120, 1695, 735},
                            .caption = u"OK",
                            .font = fonts::rounded(15.75),
                            .foreColor = palette::kWhite,
                            .backColor = forms::sys::Highlight,
                            .enabled = false}};
  forms::Shape Shape13{*this, {.name = u"Shape13", .at = {1410, 110, 1730, 765}}};
  // The ring for step 4, round the OK button. Its right edge, 1380 + 1785 = 3165, stays clear of
  // the divider at 3240.
  forms::Shape shpPaso4{*this,
                        {.name = u"shpPaso4",
                         .at = {1380, 80, 1785, 825},
                         .borderColor = palette::kPureBlue,
                         .borderWidth = 3,
                         .visible = false}};
  // The number passed decides the place, so member, name string and number have to agree;
  // lblStrike finds the boxes by member.
  forms::Label lblStrike1{*this, frmZandrio_layout::strikeBox(u"lblStrike1", 1)};
  forms::Label lblStrike2{*this, frmZandrio_layout::strikeBox(u"lblStrike2", 2)};
  forms::Label lblStrike3{*this, frmZandrio_layout::strikeBox(u"lblStrike3", 3)};
  forms::Label lblStrike4{*this, frmZandrio_layout::strikeBox(u"lblStrike4", 4)};
  forms::Label lblStrike5{*this, frmZandrio_layout::strikeBox(u"lblStrike5", 5)};
  forms::Label lblStrike6{*this, frmZandrio_layout::strikeBox(u"lblStrike6", 6)};
  forms::Label lblStrike7{*this, frmZandrio_layout::strikeBox(u"lblStrike7", 7)};
  forms::Label lblStrike8{*this, frmZandrio_layout::strikeBox(u"lblStrike8", 8)};
  // Returns the member itself by reference, so changes made through it reach the box on the sheet.
  // Expects k from 1 to 8, and the list has to stay in number order: lblStrike(3) is the box at
  // 3360 + 720 * 2 = 4800.
  forms::Label& lblStrike(int k) {
    return numbered(k, lblStrike1, lblStrike2, lblStrike3, lblStrike4, lblStrike5, lblStrike6, lblStrike7,
                    lblStrike8);
  }
  // The frames follow all eight labels because they fill the same rectangles; declared earlier,
  // they would lie under the coloured boxes.
  forms::Shape Shape1{*this, frmZandrio_layout::strikeFrame(u"Shape1", 1)};
  forms::Shape Shape2{*this, frmZandrio_layout::strikeFrame(u"Shape2", 2)};
  forms::Shape Shape3{*this, frmZandrio_layout::strikeFrame(u"Shape3", 3)};
  forms::Shape Shape4{*this, frmZandrio_layout::strikeFrame(u"Shape4", 4)};
  forms::Shape Shape5{*this, frmZandrio_layout::strikeFrame(u"Shape5", 5)};
  forms::Shape Shape6{*this, frmZandrio_layout::strikeFrame(u"Shape6", 6)};
  forms::Shape Shape7{*this, frmZandrio_layout::strikeFrame(u"Shape7", 7)};
  forms::Shape Shape8{*this, frmZandrio_layout::strikeFrame(u"Shape8", 8)};
  forms::Label lblPlayer{*this,
                         {.name = u"lblPlayer",
                          .at = {9120, 240, 3015, 615},
                          .caption = u"Jugador 1",
                          .font = fonts::rounded(21.75),
                          .foreColor = palette::kWhite,
                          .backColor = forms::sys::Highlight,
                          .align = forms::Align::Center}};
  // A strip over the player's name, from 120 to 255. It overlaps lblPlayer, which starts at 240,
  // by 15 twips, so the two make one unbroken band of the height of Shape11.
  forms::Label lblPlayer2{
      *this, {.name = u"lblPlayer2", .at = {9120, 120, 3015, 135}, .backColor = forms::sys::Highlight}};
  forms::Shape Shape11{*this,
                       {.name = u"Shape11", .at = {9120, 120, 3015, 735}, .borderColor = palette::kNavy}};

  // --- Frame lines
  forms::Line Line2{*this,
                    {.name = u"Line2",
                     .x1 = 90,
                     .y1 = 960,
                     .x2 = 12120,
                     .y2 = 960,
                     .color = forms::sys::Highlight,
                     .width = 5}};
  // Divides the sheet at 3240: the blocks on the left end by 3165 at the latest, and those on the
  // right begin at 3360.
  forms::Line Line1{*this,
                    {.name = u"Line1",
                     .x1 = 3240,
                     .y1 = 90,
                     .x2 = 3240,
                     .y2 = 5040,
                     .color = forms::sys::Highlight,
                     .width = 5}};

  // --- Gallows panel: the scenery, then the figure (rope and limbs under the head, the face on top)
  forms::Shape Shape16{*this,
                       {.name = u"Shape16", .at = {120, 1080, 3015, 3975}, .borderColor = palette::kNavy}};
  // The post and the block under the figure both end at 4695, 15 twips below this top edge of
  // 4680, so no gap shows between them and the platform.
  forms::Shape Plataforma{*this,
                          {.name = u"Plataforma",
                           .at = {240, 4680, 2775, 255},
                           .borderWidth = 2,
                           .filled = true,
                           .fillColor = forms::RGB(128, 64, 0)}};
  forms::Shape Palo1{*this,
                     {.name = u"Palo1",
                      .at = {840, 1320, 135, 3375},
                      .borderWidth = 2,
                      .filled = true,
                      .fillColor = frmZandrio_layout::kGallowsWood}};
  // Covers 1200 to 1335 and so overlaps the top of the post, at 1320, by 15 twips. Both start at
  // 840, which keeps the corner flush.
  forms::Shape Palo2{*this,
                     {.name = u"Palo2",
                      .at = {840, 1200, 1575, 135},
                      .borderWidth = 2,
                      .filled = true,
                      .fillColor = frmZandrio_layout::kGallowsWood}};
  // A brace at 45 degrees: 480 across and 480 up, with one end inside the post and the other
  // inside the beam.
  forms::Line lnPalo1{*this,
                      {.name = u"lnPalo1",
                       .x1 = 960,
                       .y1 = 1800,
                       .x2 = 1440,
                       .y2 = 1320,
                       .color = frmZandrio_layout::kGallowsWood,
                       .width = 7}};
  // Hangs from the beam and ends at 1920, inside the head's box of 1680 to 2295. The filled head
  // is declared later, so showing it covers the rope's end.
  forms::Line LnSoga1{*this,
                      {.name = u"LnSoga1",
                       .x1 = 1920,
                       .y1 = 1200,
                       .x2 = 1920,
                       .y2 = 1920,
                       .color = frmZandrio_layout::kRope,
                       .width = 5}};
  // Its top, 4320, is where both legs end, so the figure stands on it. It is the one prt control
  // whose design does not hide it at the start.
  forms::Shape prt8{*this,
                    {.name = u"prt8",
                     .at = {1680, 4320, 495, 375},
                     .borderWidth = 2,
                     .filled = true,
                     .fillColor = forms::RGB(192, 64, 0)}};
  // Centred on 1920, the line of rope and trunk, at the height of 2280 where the trunk and arms
  // begin.
  forms::Line LnSoga2{*this,
                      {.name = u"LnSoga2",
                       .x1 = 1845,
                       .y1 = 2280,
                       .x2 = 1995,
                       .y2 = 2280,
                       .color = frmZandrio_layout::kRope,
                       .width = 7,
                       .visible = false}};
  // The figure is built round x = 1920. The trunk runs from 2280 to 3120, the arms leave from its
  // top and the legs from its bottom, reaching 240 and 120 to either side. Moving a joint means
  // changing each line that meets there.
  forms::Line prt2{*this, frmZandrio_layout::limb(u"prt2", 1920, 2280, 1920, 3120)};
  forms::Line prt3{*this, frmZandrio_layout::limb(u"prt3", 1920, 2280, 1680, 3240)};
  forms::Line prt4{*this, frmZandrio_layout::limb(u"prt4", 1920, 2280, 2160, 3240)};
  forms::Line prt5{*this, frmZandrio_layout::limb(u"prt5", 1920, 3120, 1800, 4320)};
  forms::Line prt6{*this, frmZandrio_layout::limb(u"prt6", 1920, 3120, 2040, 4320)};
  // Comes after the rope and limbs because its white fill has to cover their ends: the trunk and
  // arms start at 2280, 15 twips above the lower edge of this box.
  forms::Shape prt1{*this,
                    {.name = u"prt1",
                     .at = {1560, 1680, 735, 615},
                     .shape = forms::ShapeKind::Circle,
                     .borderWidth = 3,
                     .filled = true,
                     .fillColor = palette::kWhite,
                     .visible = false}};
  // Lies on the head, so it has to follow prt1 or the fill would hide it. It is transparent to
  // keep the circle whole behind the text.
  forms::Label prt7{*this,
                    {.name = u"prt7",
                     .at = {1680, 1800, 495, 375},
                     .caption = u"- -",
                     .font = {forms::fonts::ComicSans, 12, true},
                     .transparent = true,
                     .align = forms::Align::Center,
                     .visible = false}};
  // The three strokes are each 240 long and 60 apart, at staggered heights over the right half of
  // the head.
  forms::Line Line4{*this, frmZandrio_layout::mark(u"Line4", 2040, 1800, 1560)};
  forms::Line Line5{*this, frmZandrio_layout::mark(u"Line5", 2100, 1620, 1860)};
  forms::Line Line6{*this, frmZandrio_layout::mark(u"Line6", 2160, 1920, 1680)};

  // --- Theme bar and answer line
  forms::Shape Shape10{*this,
                       {.name = u"Shape10", .at = {3360, 1080, 8775, 3975}, .borderColor = palette::kNavy}};
  // Supplies the bar's colour from 1080 to 1620. The labels declared after it are transparent and
  // let it through, and Line3 closes the bar at 1620.
  forms::Label lblShape{
      *this, {.name = u"lblShape", .at = {3360, 1080, 8775, 540}, .backColor = forms::sys::Highlight}};
  forms::Label lblTema{*this,
                       {.name = u"lblTema",
                        .at = {3480, 1160, 1095, 390},
                        .caption = u" Tema:",
                        .font = fonts::rounded(15.75),
                        .foreColor = palette::kWhite,
                        .transparent = true}};
  // Shares its place with txtTheme, which starts hidden. Font and text colour are the same in
  // both, so the theme keeps its look when one takes over from the other.
  forms::Label lblTheme{*this,
                        {.name = u"lblTheme",
                         .at = {4560, 1155, 6735, 390},
                         .font = fonts::rounded(15.75),
                         .foreColor = palette::kWhite,
                         .transparent = true}};
  // Paints its own back in the bar's colour and has no border, so it blends in without being
  // transparent. It ends at 4560 + 6795 = 11355, short of the confirm button at 11370.
  forms::TextBox txtTheme{*this,
                          {.name = u"txtTheme",
                           .at = {4560, 1160, 6795, 390},
                           .font = fonts::rounded(15.75),
                           .foreColor = palette::kWhite,
                           .backColor = forms::sys::Highlight,
                           .border = false,
                           .visible = false}};
  // The graphical style is needed for the pale back colour to show.
  forms::CommandButton cmdConfirm{*this,
                                  {.name = u"cmdConfirm",
                                   .at = {11370, 1160, 685, 390},
                                   .caption = u"OK",
                                   .font = fonts::rounded(12),
                                   .backColor = forms::RGB(192, 192, 255),
                                   .graphical = true,
                                   .enabled = false}};
  forms::Shape Shape9{*this, {.name = u"Shape9", .at = {11360, 1140, 725, 415}}};
  // The ring for step 2 stays 30 twips inside the bar at top and bottom, and its right edge of
  // 12085 takes in the confirm button.
  forms::Shape shpPaso2{*this,
                        {.name = u"shpPaso2",
                         .at = {3400, 1110, 8685, 480},
                         .borderColor = palette::kPureBlue,
                         .borderWidth = 5,
                         .visible = false}};
  forms::Line Line3{
      *this, {.name = u"Line3", .x1 = 3360, .y1 = 1620, .x2 = 12120, .y2 = 1620, .color = palette::kNavy}};
  // Hidden at the start together with lblWords, which continues the same line. Both end at 1680 +
  // 375 = 2055, above the first row of cells at 2160.
  forms::Label lblRe{*this,
                     {.name = u"lblRe",
                      .at = {3480, 1680, 1575, 375},
                      .caption = u"RESPUESTA:",
                      .font = fonts::rounded(12),
                      .foreColor = palette::kDarkRed,
                      .transparent = true,
                      .visible = false}};
  forms::Label lblWords{*this,
                        {.name = u"lblWords",
                         .at = {5160, 1680, 6855, 375},
                         .font = fonts::rounded(12),
                         .foreColor = palette::kDarkRed,
                         .transparent = true,
                         .visible = false}};

  // --- Letter grid: the cells, their underlines over them
  forms::ControlArray<forms::Label> lblLetter{*this, frmZandrio_layout::kCells,
                                              frmZandrio_layout::letterCell};
  // Uses the same count as lblLetter, so underline i belongs to cell i. The index given to the
  // design function has to start at 1, since 0 would read in front of the name table.
  forms::ControlArray<forms::Line> lnLetter{*this, frmZandrio_layout::kCells,
                                            frmZandrio_layout::letterUnderline};

  // --- Status caption and game buttons
  forms::Label lblGame{*this,
                       {.name = u"lblGame",
                        .at = {3600, 4340, 4335, 615},
                        .caption = u"NUEVO JUEGO >>>",
                        .font = {forms::fonts::Calibri, 27.75, false, true},
                        .foreColor = palette::kDarkBlue,
                        .transparent = true}};
  forms::CommandButton cmdGame{*this, frmZandrio_layout::gameButton(u"cmdGame", u"JUGAR", true)};
  forms::CommandButton cmdNewGame{*this, frmZandrio_layout::gameButton(u"cmdNewGame", u"NUEVO JUEGO", false)};
  forms::CommandButton cmdImitacion{*this,
                                    frmZandrio_layout::gameButton(u"cmdImitacion", u"NUEVO JUEGO", false)};
  // Lies 15 twips outside the shared button rectangle on every side, so it fits whichever of the
  // three game buttons is showing.
  forms::Shape Shape15{*this, {.name = u"Shape15", .at = {8925, 4485, 3045, 450}}};
  // The ring for step 1, 60 twips outside the button. The rings are numbered by step and not by
  // position: they are declared in the order 3, 4, 2, 1.
  forms::Shape shpPaso1{*this,
                        {.name = u"shpPaso1",
                         .at = {8880, 4440, 3135, 540},
                         .borderColor = palette::kPureBlue,
                         .borderWidth = 5,
                         .visible = false}};

  // The step hints by their step: shpPaso1 to shpPaso4 lie apart on the sheet.
  forms::Shape& shpPaso(int step) { return numbered(step, shpPaso1, shpPaso2, shpPaso3, shpPaso4); }

  // --- Internal controls, never seen
  forms::Label lblComillas{*this,
                           {.name = u"lblComillas",
                            .at = {2760, 1200, 255, 255},
                            .caption = u"\"\"",
                            .align = forms::Align::Center,
                            .visible = false}};
  // Hiding this frame is what keeps its contents out of sight, whatever their own visible flags
  // say. It reaches down to 5160 + 1335 = 6495, below the client height of 5925, so showing it
  // would not reveal it whole.
  forms::Frame fraHidden{
      *this,
      {.name = u"fraHidden", .at = {120, 5160, 4935, 1335}, .backColor = palette::kWhite, .visible = false}};
  forms::ListBox List1{
      *this,
      {.name = u"List1", .parent = &fraHidden, .at = {120, 120, 1575, 285}, .font = fonts::calibri(9.75)}};
  forms::TextBox txtAlfa{
      *this, {.name = u"txtAlfa", .parent = &fraHidden, .at = {120, 960, 4695, 285}, .visible = false}};
  forms::CommandButton cmdReLetra{
      *this, frmZandrio_layout::internalButton(u"cmdReLetra", u"ReLetra", 4080, &fraHidden)};
  // Written out in full because internalButton takes no back colour; top and size follow the same
  // row.
  forms::CommandButton cmdWin{*this,
                              {.name = u"cmdWin",
                               .parent = &fraHidden,
                               .at = {3360, 120, 735, 255},
                               .caption = u"Win",
                               .backColor = palette::kPureGreen,
                               .visible = false}};
  forms::CommandButton cmdStrikes{
      *this, frmZandrio_layout::internalButton(u"cmdStrikes", u"Strkes", 2640, &fraHidden)};
  // The one button here that passes true for visible; only the hidden frame keeps it off the
  // sheet.
  forms::CommandButton cmdLoad{
      *this, frmZandrio_layout::internalButton(u"cmdLoad", u"Load", 1800, &fraHidden, true)};

  // --- Timers (periods in milliseconds)
  forms::Timer tmrAuto{*this, {.name = u"tmrAuto", .interval = 10}};
  forms::Timer tmrTheme{*this, {.name = u"tmrTheme", .interval = 10}};
  forms::Timer tmrPlay{*this, {.name = u"tmrPlay", .interval = 10}};
  forms::Timer tmrPasos{*this, {.name = u"tmrPasos", .interval = 100}};
  forms::Timer tmrWord{*this, {.name = u"tmrWord", .interval = 100}};
  // The ñ stands in the identifier as well as in the name string, so the source has to be saved
  // and compiled in an encoding that keeps it.
  forms::Timer tmrDiseño{*this, {.name = u"tmrDiseño", .interval = 100}};
  forms::Timer tmrZandrio{*this, {.name = u"tmrZandrio", .interval = 100}};
  forms::Timer tmrPermit{*this, {.name = u"tmrPermit", .interval = 100}};
  // The one timer whose design switches it off, so it does not tick until something enables it.
  forms::Timer tmrStrike{*this, {.name = u"tmrStrike", .interval = 400, .enabled = false}};
  forms::Timer tmrSusp{*this, {.name = u"tmrSusp", .interval = 500}};

  // --- Menus
  forms::MenuItem mnuMenu{*this, {.name = u"mnuMenu", .caption = u"Menu"}};
  // An item belongs to the menu named as its parent. The three without one, mnuMenu, mnuOptions
  // and mnuHelp, are the top-level entries.
  forms::MenuItem mnuMenuNew{*this,
                             {.name = u"mnuMenuNew",
                              .parent = &mnuMenu,
                              .caption = u"Nuevo juego",
                              .shortcut = forms::Shortcut::F2}};
  forms::MenuItem mnuMenuBack{*this,
                              {.name = u"mnuMenuBack", .parent = &mnuMenu, .caption = u"Reelegir jugadores"}};
  // A lone dash as caption makes a separator line, here and in Space2 and Space3.
  forms::MenuItem Space{*this, {.name = u"Space", .parent = &mnuMenu, .caption = u"-"}};
  forms::MenuItem mnuMenuExit{*this, {.name = u"mnuMenuExit", .parent = &mnuMenu, .caption = u"Salir"}};
  forms::MenuItem mnuOptions{*this, {.name = u"mnuOptions", .caption = u"Opciones"}};
  // Starts ticked, although all four step rings start hidden; the tick by itself shows none of
  // them.
  forms::MenuItem mnuMenuLessons{*this,
                                 {.name = u"mnuMenuLessons",
                                  .parent = &mnuOptions,
                                  .caption = u"Señalar pasos",
                                  .shortcut = forms::Shortcut::F3,
                                  .checked = true}};
  // The shortcuts F1 to F4 are each used once in these menus, so a new item needs another key.
  forms::MenuItem mnuMenuAuto{*this,
                              {.name = u"mnuMenuAuto",
                               .parent = &mnuOptions,
                               .caption = u"Palabra automática",
                               .shortcut = forms::Shortcut::F4}};
  forms::MenuItem mnuMenuTime{
      *this, {.name = u"mnuMenuTime", .parent = &mnuOptions, .caption = u"Mostrar animación"}};
  forms::MenuItem Space2{*this, {.name = u"Space2", .parent = &mnuOptions, .caption = u"-"}};
  forms::MenuItem mnuMenuColors{
      *this, {.name = u"mnuMenuColors", .parent = &mnuOptions, .caption = u"Cambiar diseño"}};
  forms::MenuItem mnuHelp{*this, {.name = u"mnuHelp", .caption = u"Ayuda"}};
  forms::MenuItem mnuHelpAyuda{*this,
                               {.name = u"mnuHelpAyuda",
                                .parent = &mnuHelp,
                                .caption = u"Ver la Ayuda",
                                .shortcut = forms::Shortcut::F1}};
  forms::MenuItem Space3{*this, {.name = u"Space3", .parent = &mnuHelp, .caption = u"-"}};
  forms::MenuItem mnuHelpAbout{
      *this, {.name = u"mnuHelpAbout", .parent = &mnuHelp, .caption = u"Acerca de Zandrio"}};
};

}  // namespace zandrio
