/*
 * Remembers, for each file state, either a weak reference to the picture decoded from it or why it
 * gave none. A read asks find first and, when that has nothing to offer, reports its outcome
 * through keep or refuse, which both end in add. One mutex guards the list.
 */
#include "forms/qt/PictureShelf.h"

#include <algorithm>

namespace forms::qt {

FileState::FileState(const struct stat& st)
    : device(st.st_dev), inode(st.st_ino), size(st.st_size), modified(st.st_mtim), changed(st.st_ctim) {}

bool operator==(const FileState& a, const FileState& b) {
  auto same = [](const timespec& x, const timespec& y) {
    return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
  };
  return a.device == b.device && a.inode == b.inode && a.size == b.size && same(a.modified, b.modified) &&
         same(a.changed, b.changed);
}

std::optional<PictureShelf::Found> PictureShelf::find(const FileState& state, PictureRead read) {
  const std::lock_guard lock(mutex_);
  for (const Entry& e : entries_) {
    if (!(e.state == state)) continue;
    if (e.refused) {
      if (*e.refused == Refusal::ForWantOfMemory && read == PictureRead::Afresh) return std::nullopt;
      return Found{};
    }
    // Once the last holder lets go, the lock fails and the search ends with nothing, so the file
    // is decoded again.
    if (auto held = e.held.lock()) return Found{Picture(std::move(held))};
  }
  return std::nullopt;
}

void PictureShelf::keep(const FileState& state, const Picture& picture) { add({state, picture.held(), {}}); }

void PictureShelf::refuse(const FileState& state, Refusal why) { add({state, {}, why}); }

void PictureShelf::add(Entry entry) {
  const std::lock_guard lock(mutex_);
  // A refusal's weak reference is empty and so counts as expired; without the test on refused,
  // each add would drop them all.
  std::erase_if(entries_,
                [&](const Entry& e) { return e.state == entry.state || (!e.refused && e.held.expired()); });
  entries_.push_back(std::move(entry));
  const auto refusals =
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.refused; });
  if (refusals > kRefusalsKept) {
    // New entries go to the back, so the first refusal found is the oldest; a 17th pushes it out.
    const auto oldest =
        std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.refused; });
    entries_.erase(oldest);
  }
}

PictureShelf& PictureShelf::instance() {
  static PictureShelf shelf;
  return shelf;
}

}  // namespace forms::qt
