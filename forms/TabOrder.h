#pragma once
// The order in which the Tab key visits a window's controls: by tab index,
// then those without one in layout order. Option buttons that share a
// container are one group and one stop, at the place of the first of them
// that can take the focus: Tab enters the group at its selected button, or
// at its first one in tab order when none that can take the focus is
// selected, and the next Tab leaves it. Entering a group selects nothing.

#include <vector>

namespace forms {

class Control;
class ControlSet;

// Every control of the set in tab order, whether it can take the focus or not.
std::vector<Control*> tabOrder(const ControlSet& set);

// Both are option buttons of one container.
bool sameGroup(const Control& a, const Control& b);

// The first stop: where an opening window puts its focus. Null when no control can take it.
Control* firstTabStop(const ControlSet& set);
// The stop after (or before) the one of `from`, round from the last to the first.
// From a control that is no stop (null, or one that cannot take the focus now),
// the next stop after its place in the order.
Control* nextTabStop(const ControlSet& set, const Control* from, bool forward);

}  // namespace forms
