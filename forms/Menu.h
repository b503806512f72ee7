#pragma once

#include <cstdint>
#include <functional>

#include "forms/Control.h"

namespace forms {

enum class Shortcut : std::uint8_t { None, F1, F2, F3, F4 };

class MenuItem;

struct MenuDesign {
  const char16_t* name = u"";
  MenuItem* parent = nullptr;  // nullptr: a menu of the window's menu bar
  StringView caption = {};     // "-" is a separator line
  Shortcut shortcut = Shortcut::None;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

class MenuItem : public Control {
 public:
  MenuItem(ControlSet& set, const MenuDesign& d);

  MenuItem* menuParent() const { return menuParent_; }
  const String& caption() const { return caption_; }
  bool separator() const { return caption_ == u"-"; }
  bool checked() const { return checked_; }
  void setChecked(bool c);
  Shortcut shortcut() const { return shortcut_; }

  std::function<void()> onClick;

  bool userClick();  // by the mouse or its shortcut key

 private:
  MenuItem* menuParent_;
  String caption_;
  Shortcut shortcut_;
  bool checked_;
};

}  // namespace forms
