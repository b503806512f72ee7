/*
 * Describes the about window as constant design data plus a set of controls built from it. The
 * window's own values stand apart from the controls, so they can be handed to the form base before
 * any control is needed. The three text lines share one helper and differ in name, place, caption
 * and size.
 */
#pragma once
// The about window's layout sheet: the window, then every control with its
// design look and state, back to front. Places and sizes in twips.

#include "board/Fonts.h"
#include "board/Palette.h"
#include "board/Pictures.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/Form.h"

namespace zandrio {

namespace frmAcerca_layout {

inline constexpr forms::FormDesign kWindow = {.name = u"frmAcerca",
                                              .caption = u"",
                                              .clientWidth = 5295,
                                              .clientHeight = 3135,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::FixedSingle,
                                              .controlBox = true,
                                              .minButton = false,
                                              .maxButton = false};

constexpr forms::LabelDesign centredLine(const char16_t* name, forms::Place at, forms::StringView caption,
                                         double size) {
  return {.name = name,
          .at = at,
          .caption = caption,
          .font = fonts::calibri(size),
          .foreColor = palette::kBlack,
          .transparent = true,
          .align = forms::Align::Center};
}

}  // namespace frmAcerca_layout

// Members are constructed in the order declared, after the ControlSet base they are given, so
// moving a declaration changes the back-to-front order.
struct frmAcercaControls : forms::ControlSet {
  explicit frmAcercaControls(forms::Form& f) : ControlSet(f) {}

  // Centred across the window: 2040 + 1215 / 2 = 2647.5, half of 5295.
  forms::Image Image1{
      *this,
      {.name = u"Image1", .at = {2040, 360, 1215, 1200}, .picture = pictures::logo(), .stretch = true}};
  forms::Shape Shape1{*this, {.name = u"Shape1", .at = {2040, 360, 1215, 1215}}};
  forms::Label Label1{*this, frmAcerca_layout::centredLine(u"Label1", {0, 1800, 5295, 375}, u"Zandrio", 12)};
  forms::Label Label2{
      *this, frmAcerca_layout::centredLine(u"Label2", {0, 2160, 5295, 255}, u"Versión Nimbral 3.1", 9.75)};
  // Runs from -120 to 5295, so its centre is 2587.5, 60 twips left of the other lines.
  forms::Label Label3{*this, frmAcerca_layout::centredLine(u"Label3", {-120, 2520, 5415, 255},
                                                           u"Hecho por el equipo de Zandrio", 9.75)};
};

}  // namespace zandrio
