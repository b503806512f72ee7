#include "forms/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "forms/Files.h"

namespace forms {

namespace {

// Bytes 0x80 to 0x9F; the five Windows-1252 leaves undefined stand for themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

char16_t charOfByte(unsigned char b) {
  // Outside this range a byte is its own character code, so 0xE9 becomes U+00E9.
  if (b >= 0x80 && b < 0xA0) return kHighControls[b - 0x80];
  return b;
}

}  // namespace

String fromWindows1252(std::string_view bytes) {
  String out;
  out.reserve(bytes.size());
  for (char b : bytes) out.push_back(charOfByte(static_cast<unsigned char>(b)));
  return out;
}

namespace {

// The file that a symbolic link at path names, link after link; path itself
// when it is none, or when nothing is there yet.
bool resolveLinks(std::string path, std::string& out) {
  // Output needs the final name, because renaming onto a link would replace the link and not the
  // file it names.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) return false;
      out = std::move(path);
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      out = std::move(path);
      return true;
    }
    // One byte more than the link's reported length, so a completely filled buffer shows that the
    // link was cut short. Some file systems report 0, and PATH_MAX serves then.
    std::string link(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : std::size_t{PATH_MAX}, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) == link.size()) return false;
    link.resize(static_cast<std::size_t>(n));
    if (link.front() == '/') {
      path = std::move(link);
    } else {
      // A relative link counts from the folder that holds it: /a/b linking to c/d becomes /a/c/d.
      const std::size_t slash = path.rfind('/');
      path.resize(slash == std::string::npos ? 0 : slash + 1);
      path += link;
    }
  }
  return false;  // a loop of links
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file is made beside the one it replaces, under a hidden name of its
// own: "." and the file's name, then ".<pid>-<seed>-<count>".
std::string stemOf(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  return slash == std::string::npos ? "." + target
                                    : target.substr(0, slash + 1) + "." + target.substr(slash + 1);
}

// A new file in the folder of target, under a hidden name of its own, made
// with the permissions a new file gets here.
FileHandle createBeside(const std::string& target, std::string& name) {
  const std::string stem = stemOf(target);
  static unsigned counter = 0;
  const auto seed =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem + "." + std::to_string(::getpid()) + "-" + std::to_string(seed % 1000000) + "-" +
           std::to_string(++counter);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return FileHandle(fd);
    if (errno != EEXIST && errno != EINTR) break;
  }
  name.clear();
  return {};
}

// The value of a run of decimal digits, nothing else in it.
bool numberOf(std::string_view digits, long long& value) {
  if (digits.empty() || digits.size() > 18) return false;
  value = 0;
  for (const char d : digits) {
    if (d < '0' || d > '9') return false;
    value = value * 10 + (d - '0');
  }
  return true;
}

// The process that made a new file of this name, when the name is one that
// createBeside gives for that stem's file; 0 otherwise.
pid_t writerOf(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem) || name.size() <= stem.size() || name[stem.size()] != '.') return 0;
  name.remove_prefix(stem.size() + 1);
  const std::size_t first = name.find('-');
  const std::size_t second = first == std::string_view::npos ? first : name.find('-', first + 1);
  if (second == std::string_view::npos) return 0;
  long long pid = 0, seed = 0, count = 0;
  if (!numberOf(name.substr(0, first), pid) || !numberOf(name.substr(first + 1, second - first - 1), seed) ||
      !numberOf(name.substr(second + 1), count))
    return 0;
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
  return static_cast<pid_t>(pid);
}

// A save that was killed between its write and its rename leaves its new
// file behind. Such files are removed at the next save: regular files only,
// in the target's folder only, named as createBeside names them for this
// target, whose writer is gone. A living process bearing its number may be
// another copy of the game saving now, and its file stays; one bearing this
// process's number cannot be (this process saves one file at a time), so the
// file is from an earlier process that had it.
void removeStaleBeside(const std::string& target) {
  const std::string stemPath = stemOf(target);
  const std::size_t slash = stemPath.rfind('/');
  const std::string stem = slash == std::string::npos ? stemPath : stemPath.substr(slash + 1);
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(folderOf(target).c_str()), ::closedir);
  if (!folder) return;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(folder.get())) {
    const pid_t writer = writerOf(entry->d_name, stem);
    if (writer == 0 || (writer != self && (::kill(writer, 0) == 0 || errno != ESRCH))) continue;
    struct stat st {};
    const int fd = ::dirfd(folder.get());
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(fd, entry->d_name, 0);
  }
}

// A file-size limit (ulimit -f) ends a process with SIGXFSZ at the write that
// passes it. Ignored while this writes, that write fails with EFBIG instead,
// and the save fails as on a full disk; the previous action is back right
// after.
bool writeAll(int fd, std::string_view bytes) {
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  if (::sigaction(SIGXFSZ, &ignore, &previous) != 0) return false;
  bool ok = true;
  while (ok && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ::sigaction(SIGXFSZ, &previous, nullptr);
  return ok;
}

// So that the rename outlives a crash; the new file is in place either way.
void syncFolder(const std::string& path) {
  const FileHandle folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.fd());
}

}  // namespace

// An output file still open is completed here too, and takes its place unless something failed;
// the result is lost, so callers who need it must call close themselves.
TextFile::~TextFile() { close(); }

bool TextFile::open(StringView path, FileMode mode) {
  if (isOpen()) return false;
  failed_ = false;
  try {
    if (mode == FileMode::Input) {
      FileHandle in = openRegularFile(path);
      if (!in) return false;
      file_ = ::fdopen(in.fd(), "rb");
      if (file_ != nullptr) in.release();
      return file_ != nullptr;
    }

    std::string name;
    if (!fileNameOf(path, name) || !resolveLinks(std::move(name), target_)) return false;
    // Only a regular file is replaced, and only one this program may write.
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0))
      return false;
    removeStaleBeside(target_);
    out_ = createBeside(target_, temporary_);
    if (!out_) return false;
    if (exists) ::fchmod(out_.fd(), st.st_mode & 07777);
    return true;
  } catch (...) {
    discard();
    return false;
  }
}

bool TextFile::lineInput(String& line, std::size_t maxChars) {
  if (file_ == nullptr) return false;
  try {
    std::string bytes;
    int c = std::fgetc(file_);
    if (c == EOF) return false;  // no line at all
    for (; c != EOF && c != '\r'; c = std::fgetc(file_)) {
      if (bytes.size() == maxChars) return false;
      bytes.push_back(static_cast<char>(c));
    }
    if (std::ferror(file_)) return false;
    if (c == '\r') {
      const int next = std::fgetc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
    }
    std::optional<String> utf8 = fromValidUtf8(bytes);
    line = utf8 ? std::move(*utf8) : fromWindows1252(bytes);
    return true;
  } catch (...) {
    return false;
  }
}

bool TextFile::writeQuoted(StringView text) {
  if (!out_) return false;
  try {
    const std::optional<std::string> utf8 = toValidUtf8(text);
    if (!utf8) {
      failed_ = true;
      return false;
    }
    written_.push_back('"');
    written_ += *utf8;
    written_ += "\"\r\n";
  } catch (...) {
    failed_ = true;
  }
  return !failed_;
}

bool TextFile::close() {
  if (file_ != nullptr) {
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
  }
  if (!out_) return true;
  // Whole on the disk before it takes the old file's place.
  bool ok = !failed_ && writeAll(out_.fd(), written_) && ::fsync(out_.fd()) == 0;
  ok = ::close(out_.release()) == 0 && ok;
  ok = ok && ::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (ok) {
    syncFolder(target_);
    temporary_.clear();
  }
  discard();
  return ok;
}

void TextFile::discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  out_ = FileHandle();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  target_.clear();
  written_.clear();
}

}  // namespace forms
