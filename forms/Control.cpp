/*
 * Holds the state, focus and input rules that the control kinds have in common. Setters store
 * through assign(), which calls changed() when the value differs, and changed() reports the
 * control to its set. User input must pass acceptsInput() before it runs as an event in the
 * window's runtime.
 */
#include "forms/Control.h"

#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Runtime.h"

namespace forms {

Control::Control(ControlSet& set, Kind kind, const char16_t* name, Frame* parent, Place place, bool visible,
                 bool enabled, int tabIndex)
    : kind_(kind),
      name_(name),
      form_(&set.form()),
      set_(&set),
      parent_(parent),
      place_(place),
      visible_(visible),
      enabled_(enabled),
      tabIndex_(tabIndex) {
  set.add(this);
}

Control::~Control() {
  // The window must let go of the focus first, or it would keep pointing at a destroyed control.
  if (form_->activeControl() == this) form_->focusControl(nullptr);
  set_->remove(this);
}

Runtime& Control::runtime() const { return form_->runtime(); }

bool Control::current() const { return form_->controlSet() == set_; }

void Control::changed(std::uint32_t bits) {
  // Tested before the bits are added, so the set hears of the first change only: Visible, then
  // Geometry, gives one noteChanged() and changes() equal to 5.
  if (changes_ == 0) set_->noteChanged(this);
  changes_ |= bits;
}

void Control::setVisible(bool v) { assign(visible_, v, change::Visible); }

void Control::setEnabled(bool e) { assign(enabled_, e, change::Enabled); }

void Control::setLeft(int v) { assign(place_.left, v, change::Geometry); }

void Control::setTop(int v) { assign(place_.top, v, change::Geometry); }

void Control::move(const Place& p) { assign(place_, p, change::Geometry); }

bool Control::acceptsInput() const {
  if (!form_->isShown() || !form_->enabled()) return false;
  if (!visible_ || !enabled_) return false;
  for (const Frame* f = parent_; f != nullptr; f = f->parent())
    if (!f->visible() || !f->enabled()) return false;
  return true;
}

bool Control::canTakeFocus() const {
  switch (kind_) {
    case Kind::TextBox:
    case Kind::CommandButton:
    case Kind::FormsButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::ListBox:
    case Kind::DirListBox:
    case Kind::FileListBox:
      return acceptsInput();
    default:
      return false;
  }
}

void Control::setFocus() {
  if (canTakeFocus()) form_->focusControl(this);
}

bool Control::hasFocus() const { return form_->activeControl() == this; }

bool Control::userEvent(const std::function<void()>& handler) {
  if (!acceptsInput()) return false;
  runtime().dispatch(handler);
  return true;
}

// Input is checked once, before the event. A click() that returns false cancels second(), but the
// result is still true.
bool Control::userDoubleClick(const std::function<bool()>& click, const std::function<bool()>& second) {
  if (!acceptsInput()) return false;
  runtime().dispatch([&] {
    if (click()) second();
  });
  return true;
}

}  // namespace forms
