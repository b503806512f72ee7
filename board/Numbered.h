#pragma once
// Control k of a set of like controls with numbered names (lblStrike1 to
// lblStrike8), k from 1 as the names count. A number outside the set is the
// caller's fault, and it throws: it never reaches another control.

#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace zandrio {

template <class T, class... More>
T& numbered(int k, T& first, More&... more) {
  static_assert((std::is_same_v<T, More> && ...), "one kind of control");
  T* const all[] = {&first, &more...};
  if (k < 1 || k > static_cast<int>(std::size(all)))
    throw std::out_of_range("no control numbered " + std::to_string(k) + " in a set of " +
                            std::to_string(std::size(all)));
  return *all[k - 1];
}

}  // namespace zandrio
