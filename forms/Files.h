#pragma once
// Opening files that the player names, or that a name may have been swapped
// for: nothing here blocks on a pipe or a device, and what is checked is the
// very file that is then read.

#include <sys/stat.h>

#include <string>

#include "forms/Text.h"

namespace forms {

// An open file descriptor, closed when it goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// The file at path opened for reading, when it is a regular file: opened
// without waiting for a pipe's writer or a device, then checked through the
// descriptor itself, so that no other file can be swapped in between. An
// invalid handle otherwise. info, when given, receives the file's status.
FileHandle openRegularFile(StringView path, struct stat* info = nullptr);

// The UTF-8 name of a path, or nothing when no file can bear it (an inner NUL).
bool fileNameOf(StringView path, std::string& name);

}  // namespace forms
