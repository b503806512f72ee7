/*
 * Reads lines from a text file and writes quoted lines to one, replacing an existing file only
 * when the new one is complete. Input goes through a stdio stream and is decoded line by line.
 * Output goes to a temporary file beside the target, and close puts it in place by renaming. A
 * failed write sets failed_, which makes close drop the temporary file and leave the old one as it
 * was. Exceptions in open, lineInput and writeQuoted are caught and reported as false.
 */
#include "forms/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <optional>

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

// A new file in the folder of target, under a hidden name of its own, made
// with the permissions a new file gets here.
FileHandle createBeside(const std::string& target, std::string& name) {
  // The same folder means the same file system, which rename needs. /d/a.txt gives /d/.a.txt.
  // followed by the process id, part of the clock and the counter.
  const std::size_t slash = target.rfind('/');
  const std::string stem = slash == std::string::npos
                               ? "." + target
                               : target.substr(0, slash + 1) + "." + target.substr(slash + 1);
  static unsigned counter = 0;
  const auto seed =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem + "." + std::to_string(::getpid()) + "-" + std::to_string(seed % 1000000) + "-" +
           std::to_string(++counter);
    // O_EXCL makes open fail rather than reuse an existing file; the next attempt then has a new
    // counter value.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return FileHandle(fd);
    if (errno != EEXIST && errno != EINTR) break;
  }
  // An empty name tells discard that there is nothing to delete.
  name.clear();
  return {};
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
  // Refused before any member changes, so the file already open goes on undisturbed.
  if (file_ != nullptr) return false;
  mode_ = mode;
  failed_ = false;
  try {
    if (mode == FileMode::Input) {
      FileHandle in = openRegularFile(path);
      if (!in) return false;
      file_ = ::fdopen(in.fd(), "rb");
      // The stream now owns the descriptor; without the release it would be closed twice.
      if (file_ != nullptr) in.release();
      return file_ != nullptr;
    }

    std::string name;
    if (!fileNameOf(path, name) || !resolveLinks(std::move(name), target_)) return false;
    // Only a regular file is replaced, and only one this program may write.
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return false;
    // Renaming asks for write permission on the folder only, so a write-protected file has to be
    // refused here. AT_EACCESS checks with the effective user, as opening it would.
    if (exists && (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0))
      return false;
    FileHandle out = createBeside(target_, temporary_);
    if (!out) return false;
    // The replacement takes over the old file's permission bits.
    if (exists) ::fchmod(out.fd(), st.st_mode & 07777);
    file_ = ::fdopen(out.fd(), "wb");
    if (file_ == nullptr) {
      discard();
      return false;
    }
    out.release();
    return true;
  } catch (...) {
    discard();
    return false;
  }
}

bool TextFile::lineInput(String& line, std::size_t maxChars) {
  if (file_ == nullptr || mode_ != FileMode::Input) return false;
  try {
    std::string bytes;
    int c = std::fgetc(file_);
    if (c == EOF) return false;  // no line at all
    // Only a carriage return ends a line, so a lone line feed stays in the text: "a\nb\r\nc" reads
    // as "a\nb" and then "c". A last line without an ending still counts.
    for (; c != EOF && c != '\r'; c = std::fgetc(file_)) {
      // The limit counts bytes before decoding: with 3, "abc" passes and a fourth byte makes the
      // call fail.
      if (bytes.size() == maxChars) return false;
      bytes.push_back(static_cast<char>(c));
    }
    // fgetc returns EOF for a read error too, and half a line must not pass for the last one.
    if (std::ferror(file_)) return false;
    if (c == '\r') {
      const int next = std::fgetc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
    }
    // UTF-8 is tried first, since any bytes at all can be read as Windows-1252. A line ending in a
    // lone 0xE9 fails the first test and takes the second way.
    std::optional<String> utf8 = fromValidUtf8(bytes);
    line = utf8 ? std::move(*utf8) : fromWindows1252(bytes);
    return true;
  } catch (...) {
    return false;
  }
}

bool TextFile::writeQuoted(StringView text) {
  if (file_ == nullptr || mode_ != FileMode::Output) return false;
  try {
    const std::optional<std::string> utf8 = toValidUtf8(text);
    if (!utf8) {
      failed_ = true;
      return false;
    }
    std::string bytes;
    bytes.reserve(utf8->size() + 4);
    bytes.push_back('"');
    bytes += *utf8;
    bytes += "\"\r\n";
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
  } catch (...) {
    failed_ = true;
  }
  // failed_ lasts until the next open, so after one failure later calls return false as well.
  return !failed_;
}

bool TextFile::close() {
  if (file_ == nullptr) return true;
  if (mode_ == FileMode::Input) {
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
  }
  // Whole on the disk before it takes the old file's place.
  bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
  // fclose stands first so that the stream is closed even when ok is already false.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  // rename swaps the file in one step: others find the old content or the new, never a part.
  ok = ok && ::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (ok) {
    syncFolder(target_);
    // The temporary name is gone after the rename, so discard must not try to delete it.
    temporary_.clear();
  }
  discard();
  return ok;
}

// Works from any state: a stream or name that is not there is passed over.
void TextFile::discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  target_.clear();
}

}  // namespace forms
