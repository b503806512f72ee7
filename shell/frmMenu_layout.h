#pragma once
// The player-count menu's layout sheet: the window, then every control with
// its design look and state, back to front (the design lists them front to
// back). Places and sizes in twips.

#include "board/Fonts.h"
#include "board/Palette.h"
#include "forms/Colour.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/Form.h"

namespace zandrio {

namespace frmMenu_layout {

inline constexpr forms::FormDesign kWindow = {.name = u"frmMenu",
                                              .caption = u"ZANDRIO",
                                              .clientWidth = 5175,
                                              .clientHeight = 2535,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::Sizable,
                                              .controlBox = true,
                                              .minButton = true,
                                              .maxButton = false,
                                              .icon = forms::FormIcon::Program,
                                              .centred = true};

// One of the four squares; the window's load gives each its own colour.
constexpr forms::LabelDesign square(const char16_t* name, int left, const char16_t* caption) {
  return {.name = name,
          .at = {left, 600, 1095, 1095},
          .caption = caption,
          .font = fonts::rounded(45),
          .foreColor = palette::kWhite,
          .backColor = forms::sys::Highlight,
          .align = forms::Align::Center};
}

}  // namespace frmMenu_layout

struct frmMenuControls : forms::ControlSet {
  explicit frmMenuControls(forms::Form& f) : ControlSet(f) {}

  forms::Label lblMenu{*this,
                       {.name = u"lblMenu",
                        .at = {240, 120, 4695, 495},
                        .caption = u"¿Cuántos jugadores jugarán?",
                        .font = fonts::rounded(15.75),
                        .transparent = true,
                        .align = forms::Align::Center}};
  forms::Label lblLeyend{*this,
                         {.name = u"lblLeyend",
                          .at = {240, 1800, 4695, 375},
                          .caption = u"BIENVENIDOS",
                          .font = fonts::rounded(14.25),
                          .foreColor = palette::kWhite,
                          .backColor = forms::sys::Highlight,
                          .align = forms::Align::Center}};
  forms::Label cmdOption1{*this, frmMenu_layout::square(u"cmdOption1", 240, u"1")};
  forms::Label cmdOption2{*this, frmMenu_layout::square(u"cmdOption2", 1440, u"2")};
  forms::Label cmdOption3{*this, frmMenu_layout::square(u"cmdOption3", 2640, u"3")};
  forms::Label lblMask{*this, frmMenu_layout::square(u"lblMask", 3840, u"+")};
  // The count of players in all, typed; it takes the place of "+" while the pointer is on it.
  forms::TextBox cmdOption4{*this,
                            {.name = u"cmdOption4",
                             .at = {3840, 600, 1095, 1095},
                             .font = fonts::rounded(45),
                             .foreColor = palette::kWhite,
                             .backColor = forms::sys::Highlight,
                             .align = forms::Align::Center,
                             .border = false,
                             .visible = false,
                             .tabIndex = 0}};
  // Never seen: its click routine starts the game.
  forms::CommandButton cmdOk{*this,
                             {.name = u"cmdOk",
                              .at = {4920, 0, 255, 495},
                              .font = fonts::rounded(12),
                              .backColor = forms::sys::Highlight,
                              .graphical = true,
                              .visible = false,
                              .enabled = false}};
};

}  // namespace zandrio
