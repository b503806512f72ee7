/*
 * Carries a person's press through to a button's handler and keeps option groups and check boxes
 * in step. The user entries run inside userEvent, which drops them when input is not accepted.
 * Presses ask for the focus before the handler runs; mouse moves leave it alone.
 */
#include "forms/Buttons.h"

#include <utility>
#include <vector>

#include "forms/Form.h"
#include "forms/TabOrder.h"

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
  // Clearing a button, or setting the value it already holds, ends here: no sibling changes and
  // onClick does not run.
  if (!assign(value_, v, change::Value) || !v) return;
  for (Control* c : set_->all()) {
    if (c == this || !sameGroup(*c, *this)) continue;
    // This cast relies on sameGroup accepting only option buttons.
    auto* other = static_cast<OptionButton*>(c);
    other->assign(other->value_, false, change::Value);
  }
  // Runs last, so the handler finds the rest of the group already cleared.
  call(onClick);
}

bool OptionButton::userClick() {
  return userEvent([this] {
    setFocus();
    // setValue(true) would return early on a selected button, so the handler is called directly.
    if (value_)
      call(onClick);
    else
      setValue(true);
  });
}

bool OptionButton::userArrowKey(bool next) {
  return userEvent([this, next] {
    // The group in tab order, as the focus visits it.
    std::vector<OptionButton*> group;
    for (Control* c : tabOrder(*set_))
      if (sameGroup(*c, *this)) group.push_back(static_cast<OptionButton*>(c));
    const auto n = static_cast<int>(group.size());
    int at = 0;
    while (at < n && group[static_cast<std::size_t>(at)] != this) ++at;
    // Stopping at n - 1 keeps the search from coming back to this button; a group of one does
    // nothing.
    for (int step = 1; step < n; ++step) {
      // Adding n keeps the index from going negative: with n = 3 and at = 0, one step back gives
      // -1, then 2, the last button.
      OptionButton* o = group[static_cast<std::size_t>(((next ? at + step : at - step) % n + n) % n)];
      if (!o->canTakeFocus()) continue;
      o->setFocus();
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
  // Unlike an option button, a box that is cleared runs its handler too.
  if (assign(value_, v, change::Value)) call(onClick);
}

bool CheckBox::userClick() {
  return userEvent([this] {
    setFocus();
    setValue(value_ == 1 ? 0 : 1);
  });
}

}  // namespace forms
