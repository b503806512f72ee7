#pragma once
// The splash's layout sheet: the window, then every control with its design
// look and state, back to front. Places and sizes in twips.

#include "board/Numbered.h"
#include "board/Palette.h"
#include "board/Pictures.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace zandrio {

namespace frmInicio_layout {

// No border, so its caption is never seen.
inline constexpr forms::FormDesign kWindow = {.name = u"frmInicio",
                                              .caption = u"Inicio",
                                              .clientWidth = 6615,
                                              .clientHeight = 4695,
                                              .backColor = palette::kWhite,
                                              .border = forms::BorderStyle::None,
                                              .controlBox = false,
                                              .minButton = false,
                                              .maxButton = false,
                                              .icon = forms::FormIcon::Program,
                                              .centred = true,
                                              .showInTaskbar = false};

// Image k of the hidden store holds frame picture k.
inline forms::ImageDesign storeImage(const char16_t* name, forms::Frame* store, int k) {
  return {.name = name,
          .parent = store,
          .at = {120 + 240 * (k - 1), 120, 255, 255},
          .picture = pictures::splashFrame(k)};
}

}  // namespace frmInicio_layout

struct frmInicioControls : forms::ControlSet {
  explicit frmInicioControls(forms::Form& f) : ControlSet(f) {}

  forms::Label lblLogo{*this,
                       {.name = u"lblLogo",
                        .at = {240, 120, 6135, 855},
                        .caption = u"ZANDRIO",
                        .font = {forms::fonts::ComicSans, 32.25, true},
                        .foreColor = palette::kBlack,
                        .transparent = true}};
  forms::Image ImageLogo{*this,
                         {.name = u"ImageLogo", .at = {240, 1080, 3495, 3255}, .picture = pictures::logo()}};
  forms::Shape Shape2{*this, {.name = u"Shape2", .at = {240, 1080, 3495, 3255}, .borderWidth = 2}};
  // 169 x 217 pixels at 15 twips each: the frames show unscaled.
  forms::Image imgLoad{
      *this, {.name = u"imgLoad", .at = {3840, 1080, 2535, 3255}, .picture = pictures::splashFrame(1)}};
  // The edge of a window without a border.
  forms::Shape Shape1{*this, {.name = u"Shape1", .at = {0, 0, 6615, 4695}}};

  // The store of the frame pictures, never seen.
  forms::Frame Frame1{*this, {.name = u"Frame1", .at = {0, 4800, 4695, 495}, .visible = false}};
  forms::Image Image1{*this, frmInicio_layout::storeImage(u"Image1", &Frame1, 1)};
  forms::Image Image2{*this, frmInicio_layout::storeImage(u"Image2", &Frame1, 2)};
  forms::Image Image3{*this, frmInicio_layout::storeImage(u"Image3", &Frame1, 3)};
  forms::Image Image4{*this, frmInicio_layout::storeImage(u"Image4", &Frame1, 4)};
  forms::Image Image5{*this, frmInicio_layout::storeImage(u"Image5", &Frame1, 5)};
  forms::Image Image6{*this, frmInicio_layout::storeImage(u"Image6", &Frame1, 6)};
  forms::Image Image7{*this, frmInicio_layout::storeImage(u"Image7", &Frame1, 7)};
  forms::Image& storedFrame(int k) {
    return numbered(k, Image1, Image2, Image3, Image4, Image5, Image6, Image7);
  }

  forms::Timer Timer1{*this, {.name = u"Timer1", .interval = 75}};
};

}  // namespace zandrio
