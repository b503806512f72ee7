#include "board/BackgroundFile.h"

#include <string>

#include "forms/TextFile.h"

namespace zandrio {

namespace {
// Far beyond any path the system can open; a longer line could name no picture anyway.
constexpr std::size_t kLongestLine = 32767;
}  // namespace

forms::String backgroundFilePlace(const char* xdgConfigHome, const char* home) {
  const auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
  std::string folder;
  if (absolute(xdgConfigHome)) {
    folder = xdgConfigHome;
  } else {
    folder = absolute(home) ? home : "/";
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    folder += "/.config";
  }
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  // Names are bytes: a folder whose name is no UTF-8 is given back as it was.
  return forms::fromUtf8(folder + "/Zandrio.txt");
}

bool writeBackgroundFile(forms::StringView file, forms::StringView strBackgroundPath) {
  // The reader would end the line at a CR and come back with another path.
  if (strBackgroundPath.find(u'\r') != forms::StringView::npos) return false;
  forms::TextFile out;
  if (!out.open(file, forms::FileMode::Output)) return false;
  const bool written = out.writeQuoted(strBackgroundPath);
  const bool closed = out.close();
  return written && closed;
}

std::optional<forms::String> readBackgroundLine(forms::StringView file) {
  forms::TextFile in;
  if (!in.open(file, forms::FileMode::Input)) return std::nullopt;
  forms::String line;
  if (!in.lineInput(line, kLongestLine)) return std::nullopt;
  return line;
}

std::optional<forms::String> backgroundPathOfLine(forms::StringView line) {
  const long n = static_cast<long>(line.size());
  if (n - 2 < 0) return std::nullopt;
  return forms::String(line.substr(1, static_cast<std::size_t>(n - 2)));
}

std::optional<forms::Picture> loadBackgroundPicture(forms::Runtime& rt, forms::StringView path,
                                                    forms::PictureRead read) {
  try {
    return rt.loadPicture(path, read);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace zandrio
