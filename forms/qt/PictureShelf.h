#pragma once
// The pictures read and still held by something, and the files refused, by
// the file's identity as it stands (device, inode, size, modification and
// change times): a file read again unchanged gives the picture already held,
// or its refusal, without being decoded again; a changed file is read anew.
// Weak: nothing here keeps a picture alive.

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "forms/Picture.h"
#include "forms/Runtime.h"

namespace forms::qt {

struct FileState {
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified;
  timespec changed;

  explicit FileState(const struct stat& st);
  friend bool operator==(const FileState& a, const FileState& b);
};

// Why a file gave no picture: what it holds, or what the reading lacked
// (memory, a failed read), which a fresh read may not lack.
enum class Refusal : std::uint8_t { ForWhatItHolds, ForWantOfMemory };

class PictureShelf {
 public:
  struct Found {
    Picture picture;  // empty: refused
  };

  // What the shelf knows of the file; nothing for a refusal for want of
  // memory when asked to read afresh.
  std::optional<Found> find(const FileState& state, PictureRead read);
  void keep(const FileState& state, const Picture& picture);
  void refuse(const FileState& state, Refusal why);

  static PictureShelf& instance();

 private:
  // Refusals are a few bytes each; a file list passed over with the arrow keys may still make many.
  static constexpr long kRefusalsKept = 16;

  struct Entry {
    FileState state;
    std::weak_ptr<const Picture::Held> held;
    std::optional<Refusal> refused;
  };
  void add(Entry entry);

  std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace forms::qt
