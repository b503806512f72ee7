#pragma once
// The player-count menu: "1" plays alone, "2" and "3" with one or two
// friends, "+" turns into a box for a typed count of players in all. A choice
// opens the board and closes the menu; a legend names the square under the
// pointer.

#include "board/Game.h"
#include "board/Palette.h"
#include "forms/Colour.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/Form.h"

namespace zandrio {

namespace menu_design {

constexpr forms::Colour kRed = palette::Red;
constexpr forms::Colour kBlue = palette::Blue;
constexpr forms::Colour kGreen = palette::Green;  // under the pointer

constexpr forms::Font rounded(double size) { return {forms::fonts::ArialRounded, size}; }

// One of the four squares; the window's load gives each its own colour.
constexpr forms::LabelDesign square(const char16_t* name, int left, const char16_t* caption) {
  return {.name = name,
          .at = {left, 600, 1095, 1095},
          .caption = caption,
          .font = rounded(45),
          .foreColor = forms::colours::White,
          .backColor = forms::sys::Highlight,
          .align = forms::Align::Center};
}

}  // namespace menu_design

struct frmMenuControls : forms::ControlSet {
  explicit frmMenuControls(forms::Form& f) : ControlSet(f) {}

  forms::Label lblMenu{*this,
                       {.name = u"lblMenu",
                        .at = {240, 120, 4695, 495},
                        .caption = u"¿Cuántos jugadores jugarán?",
                        .font = menu_design::rounded(15.75),
                        .transparent = true,
                        .align = forms::Align::Center}};
  forms::Label lblLeyend{*this,
                         {.name = u"lblLeyend",
                          .at = {240, 1800, 4695, 375},
                          .caption = u"BIENVENIDOS",
                          .font = menu_design::rounded(14.25),
                          .foreColor = forms::colours::White,
                          .backColor = forms::sys::Highlight,
                          .align = forms::Align::Center}};
  forms::Label cmdOption1{*this, menu_design::square(u"cmdOption1", 240, u"1")};
  forms::Label cmdOption2{*this, menu_design::square(u"cmdOption2", 1440, u"2")};
  forms::Label cmdOption3{*this, menu_design::square(u"cmdOption3", 2640, u"3")};
  forms::Label lblMask{*this, menu_design::square(u"lblMask", 3840, u"+")};
  // The count of players in all, typed; it takes the place of "+" while the pointer is on it.
  forms::TextBox cmdOption4{*this,
                            {.name = u"cmdOption4",
                             .at = {3840, 600, 1095, 1095},
                             .font = menu_design::rounded(45),
                             .foreColor = forms::colours::White,
                             .backColor = forms::sys::Highlight,
                             .align = forms::Align::Center,
                             .border = false,
                             .visible = false,
                             .tabIndex = 0}};
  // Never seen: its click routine starts the game.
  forms::CommandButton cmdOk{*this,
                             {.name = u"cmdOk",
                              .at = {4920, 0, 255, 495},
                              .font = menu_design::rounded(12),
                              .backColor = forms::sys::Highlight,
                              .graphical = true,
                              .visible = false,
                              .enabled = false}};
};

class frmMenu : public forms::FormOf<frmMenuControls> {
 public:
  explicit frmMenu(Game& game);

 protected:
  void wire() override;
  void Form_Load() override;
  void Form_MouseMove() override;

 private:
  void cmdOption1_Click();
  void cmdOption2_Click();
  void cmdOption3_Click();
  void cmdOption4_Click();
  void cmdOk_Click();

  void lblMenu_MouseMove();
  void cmdOption1_MouseMove();
  void cmdOption2_MouseMove();
  void cmdOption3_MouseMove();
  void cmdOption4_MouseMove();
  void lblMask_MouseMove();

  // The squares "1", "2" and "3" in one go, as every hover but that of "+" sets them.
  void colourSquares(forms::Colour one, forms::Colour two, forms::Colour three);
  // "+" shown in its place and the count box hidden, keeping what was typed.
  void maskCountBox();

  Game& g;
};

}  // namespace zandrio
