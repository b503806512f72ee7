#pragma once
// Sequential text files as the classic runtime kept them: opened for input or
// for output, read a line at a time, written a quoted field at a time. The
// bytes are Windows-1252, one a character. Every failure comes back to the
// caller as a result; nothing throws.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "forms/Text.h"

namespace forms {

enum class FileMode : std::uint8_t {
  Input,
  Output,  // created, or emptied when it exists
};

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // closes, whatever that gives

  // Fails when the file cannot be opened, or when this one is open already.
  bool open(StringView path, FileMode mode);
  bool isOpen() const { return file_ != nullptr; }

  // The next line without its end: the characters up to a CR, a LF right
  // after that CR belonging to the line end and any other LF to the line.
  // False at the end of the file, on a failed read, and for a line longer
  // than maxChars (the rest of which is left unread).
  bool lineInput(String& line, std::size_t maxChars = std::numeric_limits<std::size_t>::max());

  // A double quote, the text as it is, a double quote, CR LF.
  bool writeQuoted(StringView text);

  // Closing an output file is where a full disk shows: false then.
  bool close();

 private:
  std::FILE* file_ = nullptr;
  FileMode mode_ = FileMode::Input;
};

// One byte a character; characters Windows-1252 has no byte for become "?".
std::string toWindows1252(StringView text);
String fromWindows1252(std::string_view bytes);

}  // namespace forms
