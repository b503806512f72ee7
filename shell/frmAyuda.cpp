#include "shell/frmAyuda.h"

#include "assets/Assets.h"

namespace zandrio {

namespace {
forms::Picture helpBackgroundPicture() {
  const assets::Pixels p = assets::helpBackground();
  return forms::Picture::fromPixels(p.width, p.height, p.argb);
}
}  // namespace

frmAyuda::frmAyuda(Game& g) : FormOf(g.rt, frmAyuda_layout::kWindow), background_(helpBackgroundPicture()) {}

void frmAyuda::wire() {
  auto& k = c();
  k.lblClick1.onClick = [this] { lblClick1_Click(); };
  k.lblClick2.onClick = [this] { lblClick2_Click(); };
}

// The window has no load routine of its own; its picture is part of its design.
void frmAyuda::Form_Load() { setPicture(background_); }

void frmAyuda::lblClick1_Click() { c().Frame1.setVisible(true); }

void frmAyuda::lblClick2_Click() { c().Frame1.setVisible(false); }

}  // namespace zandrio
