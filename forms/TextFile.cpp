#include "forms/TextFile.h"

#include <array>

namespace forms {

namespace {

// Bytes 0x80 to 0x9F; the five Windows-1252 leaves undefined stand for themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

char16_t charOfByte(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) return kHighControls[b - 0x80];
  return b;
}

int byteOfChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

}  // namespace

std::string toWindows1252(StringView text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character beyond 16 bits is one character, so one "?".
    if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) ++i;
    const int b = byteOfChar(text[i]);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

String fromWindows1252(std::string_view bytes) {
  String out;
  out.reserve(bytes.size());
  for (char b : bytes) out.push_back(charOfByte(static_cast<unsigned char>(b)));
  return out;
}

TextFile::~TextFile() { close(); }

bool TextFile::open(StringView path, FileMode mode) {
  if (file_ != nullptr || path.empty()) return false;
  try {
    const std::string name = toUtf8(path);
    if (name.find('\0') != std::string::npos) return false;
    file_ = std::fopen(name.c_str(), mode == FileMode::Input ? "rb" : "wb");
  } catch (...) {
    file_ = nullptr;
  }
  mode_ = mode;
  return file_ != nullptr;
}

bool TextFile::lineInput(String& line, std::size_t maxChars) {
  if (file_ == nullptr || mode_ != FileMode::Input) return false;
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
    line = fromWindows1252(bytes);
    return true;
  } catch (...) {
    return false;
  }
}

bool TextFile::writeQuoted(StringView text) {
  if (file_ == nullptr || mode_ != FileMode::Output) return false;
  try {
    std::string bytes;
    bytes.reserve(text.size() + 4);
    bytes.push_back('"');
    bytes += toWindows1252(text);
    bytes += "\"\r\n";
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  } catch (...) {
    return false;
  }
}

bool TextFile::close() {
  if (file_ == nullptr) return true;
  const bool ok = std::fclose(file_) == 0;
  file_ = nullptr;
  return ok;
}

}  // namespace forms
