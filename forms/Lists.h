#pragma once

#include <functional>
#include <vector>

#include "forms/Control.h"

namespace forms {

struct ListBoxDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  Font font = {};
  Colour foreColor = sys::WindowText;
  Colour backColor = sys::Window;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

// What a list box and a file list share: their items, and the one selected (or none).
class ListCore : public Styled {
 public:
  int listCount() const { return static_cast<int>(items_.size()); }
  const String& list(int index) const;  // 0-based; empty text out of range
  const std::vector<String>& items() const { return items_; }
  int listIndex() const { return listIndex_; }
  void setListIndex(int index);  // a new selection runs onClick

  std::function<void()> onClick;

  bool userSelect(int index);

 protected:
  template <class Design>
  ListCore(ControlSet& set, Kind kind, const Design& d) : Styled(set, kind, d, d.tabIndex, d.foreColor) {}
  void addItem(StringView item);
  void clear();
  void setItems(std::vector<String> items);  // a new listing, nothing selected

 private:
  std::vector<String> items_;
  int listIndex_ = -1;
};

class ListBox : public ListCore {
 public:
  ListBox(ControlSet& set, const ListBoxDesign& d);

  using ListCore::addItem;
  using ListCore::clear;
};

}  // namespace forms
