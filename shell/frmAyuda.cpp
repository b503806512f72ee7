#include "shell/frmAyuda.h"

#include "board/Pictures.h"

namespace zandrio {

frmAyuda::frmAyuda(Game& g) : FormOf(g.rt, frmAyuda_layout::kWindow) {}

void frmAyuda::wire() {
  auto& k = c();
  k.lblClick1.onClick = [this] { lblClick1_Click(); };
  k.lblClick2.onClick = [this] { lblClick2_Click(); };
}

// The window has no load routine of its own; its picture is part of its design.
void frmAyuda::Form_Load() { setPicture(pictures::helpBackground()); }

void frmAyuda::lblClick1_Click() { c().Frame1.setVisible(true); }

void frmAyuda::lblClick2_Click() { c().Frame1.setVisible(false); }

}  // namespace zandrio
