#include "forms/TabOrder.h"

#include <algorithm>
#include <cstddef>

#include "forms/Buttons.h"
#include "forms/Form.h"

namespace forms {

namespace {

// A place in the tab order, and the control the focus goes to there.
struct Stop {
  std::size_t at;
  Control* to;
};

// The button a group is entered at: its selected one, else its first.
Control* entryOf(const std::vector<Control*>& order, const Control& member) {
  Control* first = nullptr;
  for (Control* c : order) {
    if (!sameGroup(*c, member) || !c->canTakeFocus()) continue;
    if (static_cast<const OptionButton*>(c)->value()) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

std::vector<Stop> stopsOf(const std::vector<Control*>& order) {
  std::vector<Stop> stops;
  for (std::size_t i = 0; i < order.size(); ++i) {
    Control* c = order[i];
    if (!c->canTakeFocus()) continue;
    if (c->kind() != Kind::OptionButton) {
      stops.push_back({i, c});
      continue;
    }
    const bool groupHasStop =
        std::any_of(stops.begin(), stops.end(), [c](const Stop& s) { return sameGroup(*s.to, *c); });
    if (!groupHasStop) stops.push_back({i, entryOf(order, *c)});
  }
  return stops;
}

}  // namespace

std::vector<Control*> tabOrder(const ControlSet& set) {
  // By tab index, then layout order; the layout place breaks ties, so a plain sort keeps that order.
  struct Keyed {
    int order, seq;
    Control* control;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(set.all().size());
  int seq = 0;
  for (Control* c : set.all()) {
    ++seq;
    keyed.push_back({c->tabIndex() >= 0 ? c->tabIndex() : 100000 + seq, seq, c});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  std::vector<Control*> order;
  order.reserve(keyed.size());
  for (const Keyed& k : keyed) order.push_back(k.control);
  return order;
}

bool sameGroup(const Control& a, const Control& b) {
  return a.kind() == Kind::OptionButton && b.kind() == Kind::OptionButton && a.parent() == b.parent();
}

Control* firstTabStop(const ControlSet& set) {
  const std::vector<Stop> stops = stopsOf(tabOrder(set));
  return stops.empty() ? nullptr : stops.front().to;
}

Control* nextTabStop(const ControlSet& set, const Control* from, bool forward) {
  const std::vector<Control*> order = tabOrder(set);
  const std::vector<Stop> stops = stopsOf(order);
  if (stops.empty()) return nullptr;
  if (from == nullptr) return forward ? stops.front().to : stops.back().to;
  // Where `from` stands: its group's stop for an option button of a group that has one.
  std::size_t here = static_cast<std::size_t>(std::find(order.begin(), order.end(), from) - order.begin());
  for (const Stop& s : stops)
    if (s.to == from || sameGroup(*s.to, *from)) here = s.at;
  if (forward) {
    for (const Stop& s : stops)
      if (s.at > here) return s.to;
    return stops.front().to;
  }
  for (auto it = stops.rbegin(); it != stops.rend(); ++it)
    if (it->at < here) return it->to;
  return stops.back().to;
}

}  // namespace forms
