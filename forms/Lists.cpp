/*
 * Keeps the items and the selected index together, so that replacing or clearing the items also
 * drops the selection.
 */
#include "forms/Lists.h"

#include <utility>

namespace forms {

void ListCore::addItem(StringView item) {
  items_.emplace_back(item);
  changed(change::Items);
}

void ListCore::clear() {
  if (items_.empty() && listIndex_ == -1) return;
  items_.clear();
  listIndex_ = -1;
  changed(change::Items);
}

void ListCore::setItems(std::vector<String> items) {
  items_ = std::move(items);
  // Set directly, not through setListIndex, so a new listing does not run onClick.
  listIndex_ = -1;
  changed(change::Items);
}

const String& ListCore::list(int index) const {
  // Static, so that the returned reference stays valid after the call.
  static const String none;
  if (index < 0 || index >= listCount()) return none;
  return items_[static_cast<std::size_t>(index)];
}

void ListCore::setListIndex(int index) {
  // An index out of range deselects.
  if (index < -1 || index >= listCount()) index = -1;
  if (assign(listIndex_, index, change::Items)) call(onClick);
}

bool ListCore::userSelect(int index) {
  if (index < 0 || index >= listCount()) return false;
  return userEvent([this, index] {
    setFocus();
    setListIndex(index);
  });
}

ListBox::ListBox(ControlSet& set, const ListBoxDesign& d) : ListCore(set, Kind::ListBox, d) {}

}  // namespace forms
