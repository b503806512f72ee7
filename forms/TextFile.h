#pragma once
// Sequential text files as the classic runtime kept them: opened for input or
// for output, read a line at a time, written a quoted field at a time. Every
// failure comes back to the caller as a result; nothing throws.
//
// Files are written in UTF-8, the encoding of file names here. A line read
// is taken as UTF-8 when it is valid UTF-8, and as Windows-1252, one byte a
// character, when it is not, as the files of earlier versions were written.
//
// Neither way blocks: only a regular file is read or replaced, so a pipe or a
// device at the file's place is a failure, not a wait.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "forms/Files.h"
#include "forms/Text.h"

namespace forms {

enum class FileMode : std::uint8_t {
  Input,
  // Written to a new file beside the old one, which the close replaces whole:
  // a failure at any step leaves the old file as it was. A symbolic link at
  // the file's place keeps pointing where it did: the file it names is the one
  // replaced, or made. New files that earlier saves left there, killed before
  // their rename, go at the open.
  Output,
};

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // closes, whatever that gives

  // Fails when the file cannot be opened, or when this one is open already.
  bool open(StringView path, FileMode mode);
  bool isOpen() const { return file_ != nullptr || out_; }

  // The next line without its end: the characters up to a CR, a LF right
  // after that CR belonging to the line end and any other LF to the line.
  // False at the end of the file, on a failed read, and for a line longer
  // than maxChars bytes (the rest of which is left unread).
  bool lineInput(String& line, std::size_t maxChars = std::numeric_limits<std::size_t>::max());

  // A double quote, the text as it is, a double quote, CR LF. False for a
  // text that has no UTF-8 (half of a surrogate pair, a name's kept byte).
  bool writeQuoted(StringView text);

  // For an output file, where what was written goes to the new file, which
  // then replaces the old, and so where a full disk or a file-size limit
  // shows: false then, and after any failed write, with the old file left
  // whole and the new one gone.
  bool close();

 private:
  void discard();

  std::FILE* file_ = nullptr;  // input
  FileHandle out_;             // output: the new file
  std::string written_;        // output: its bytes, until the close
  bool failed_ = false;
  std::string target_;     // output: the file to replace
  std::string temporary_;  // output: the new file's name, until it replaces the target
};

// One byte a character, as files of earlier versions were written.
String fromWindows1252(std::string_view bytes);

}  // namespace forms
