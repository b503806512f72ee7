/*
 * Turns presses, mouse moves and arrow keys into focus changes, new values and handler calls. Each
 * user method runs its work through userEvent and returns that call's result. Option buttons and
 * check boxes route a changed value through setValue, so a click and a change from code run the
 * same handler.
 */
#include "forms/Buttons.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "forms/Form.h"

namespace forms {

CommandButton::CommandButton(ControlSet& set, const CommandButtonDesign& d)
    : Captioned(set, Kind::CommandButton, d, d.tabIndex, d.foreColor),
      graphical_(d.graphical),
      picture_(d.picture) {}

void CommandButton::setPicture(Picture p) { assign(picture_, std::move(p), change::Picture); }

bool CommandButton::userClick() {
  return userEvent([this] {
    setFocus();
    call(onClick);
  });
}
bool CommandButton::userMouseMove() {
  return userEvent([this] { call(onMouseMove); });
}

FormsButton::FormsButton(ControlSet& set, const FormsButtonDesign& d)
    : Captioned(set, Kind::FormsButton, d, d.tabIndex, d.foreColor) {}

bool FormsButton::userClick() {
  return userEvent([this] {
    setFocus();
    call(onClick);
  });
}
bool FormsButton::userMouseMove() {
  return userEvent([this] { call(onMouseMove); });
}

OptionButton::OptionButton(ControlSet& set, const OptionButtonDesign& d)
    : Captioned(set, Kind::OptionButton, d, d.tabIndex, d.foreColor),
      graphical_(d.graphical),
      value_(d.value),
      set_(&set) {}

void OptionButton::setValue(bool v) {
  // Stops when nothing changed or the button was cleared, so onClick runs only on a fresh
  // selection. The others are cleared first, so the handler finds one button selected.
  if (!assign(value_, v, change::Value) || !v) return;
  for (Control* c : set_->all()) {
    if (c == this || c->kind() != Kind::OptionButton || c->parent() != parent()) continue;
    auto* other = static_cast<OptionButton*>(c);
    other->assign(other->value_, false, change::Value);
  }
  call(onClick);
}

bool OptionButton::userClick() {
  return userEvent([this] {
    setFocus();
    if (value_)
      call(onClick);
    else
      setValue(true);
  });
}

bool OptionButton::userArrowKey(bool next) {
  return userEvent([this, next] {
    // The group in tab order, as the focus visits it.
    std::vector<std::pair<int, OptionButton*>> group;
    int seq = 0;
    for (Control* c : set_->all()) {
      ++seq;
      if (c->kind() != Kind::OptionButton || c->parent() != parent()) continue;
      // Controls without a tab index sort behind the rest in set order: the third control gets
      // 100003.
      group.emplace_back(c->tabIndex() >= 0 ? c->tabIndex() : 100000 + seq, static_cast<OptionButton*>(c));
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto n = static_cast<int>(group.size());
    int at = 0;
    while (at < n && group[static_cast<std::size_t>(at)].second != this) ++at;
    for (int step = 1; step < n; ++step) {
      // Wraps both ways: with n = 4, forward from 3 gives 0, and back from 0 gives (-1 + 4) % 4 =
      // 3.
      OptionButton* o = group[static_cast<std::size_t>(((next ? at + step : at - step) % n + n) % n)].second;
      if (!o->canTakeFocus()) continue;
      o->setFocus();
      // setValue would return early on a selected button, so its handler is called directly.
      if (o->value_)
        call(o->onClick);
      else
        o->setValue(true);
      return;
    }
  });
}

CheckBox::CheckBox(ControlSet& set, const CheckBoxDesign& d)
    : Captioned(set, Kind::CheckBox, d, d.tabIndex, d.foreColor), value_(d.value) {}

void CheckBox::setValue(int v) {
  if (assign(value_, v, change::Value)) call(onClick);
}

bool CheckBox::userClick() {
  return userEvent([this] {
    setFocus();
    // Any value other than 1 becomes 1.
    setValue(value_ == 1 ? 0 : 1);
  });
}

}  // namespace forms
