/*
 * Turns a path into a UTF-8 name, opens it read-only and hands the descriptor over in a FileHandle
 * that closes it.
 */
#include "forms/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace forms {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  // Without this test, self-assignment would close the descriptor and then keep its number.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

bool fileNameOf(StringView path, std::string& name) {
  if (path.empty()) return false;
  name = toUtf8(path);
  return name.find('\0') == std::string::npos;
}

FileHandle openRegularFile(StringView path, struct stat* info) {
  std::string name;
  if (!fileNameOf(path, name)) return {};
  int fd;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  FileHandle file(fd);
  if (!file) return {};
  struct stat st {};
  // An early return here also closes the descriptor, through file's destructor.
  if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  if (info != nullptr) *info = st;
  return file;
}

}  // namespace forms
