#pragma once
// What the three dialogs share with the board around them.

#include "board/Game.h"
#include "forms/Text.h"

namespace zandrio {

// Every dialog's way out, once it has unloaded itself: the board, disabled
// while the dialog was open, takes input again and comes to the front.
inline void giveBoardBack(Game& g) {
  if (g.w.frmZandrio == nullptr) return;
  g.w.frmZandrio->setEnabled(true);
  g.w.frmZandrio->show();
}

// "Tema: " and the theme, or "Tema: (Ninguno)" without one.
inline forms::String themeCaption(forms::StringView theme) {
  return forms::String(u"Tema: ") + forms::String(theme.empty() ? forms::StringView(u"(Ninguno)") : theme);
}

}  // namespace zandrio
