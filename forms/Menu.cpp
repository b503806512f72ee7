/*
 * Builds menu items and passes a click to onClick only when the window and the item's whole menu
 * chain allow it.
 */
#include "forms/Menu.h"

#include "forms/Form.h"
#include "forms/Runtime.h"

namespace forms {

MenuItem::MenuItem(ControlSet& set, const MenuDesign& d)
    : Control(set, Kind::Menu, d.name, nullptr, {}, d.visible, d.enabled, -1),
      menuParent_(d.parent),
      caption_(d.caption),
      shortcut_(d.shortcut),
      checked_(d.checked) {}

void MenuItem::setChecked(bool c) { assign(checked_, c, change::Value); }

bool MenuItem::userClick() {
  if (!form().isShown() || !form().enabled() || !visible() || !enabled() || separator()) return false;
  // An item under a hidden or disabled menu refuses the click, even from its shortcut key.
  for (const MenuItem* m = menuParent_; m != nullptr; m = m->menuParent())
    if (!m->visible() || !m->enabled()) return false;
  runtime().dispatch([this] { call(onClick); });
  return true;
}

}  // namespace forms
