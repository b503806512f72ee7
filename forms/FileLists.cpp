/*
 * Fills a folder list and a file list from the file system and sorts both with one ordering. A
 * folder change goes through DirListBox::setPath, which stores the normalised path, rebuilds the
 * entries from it and only then runs onChange. FileListBox keeps its own path and pattern, and its
 * refresh hands the sorted matches to ListCore. The directory walks take error codes, so a folder
 * that cannot be read yields no names.
 */
#include "forms/FileLists.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace forms {

namespace fs = std::filesystem;

namespace {

fs::path toPath(StringView s) { return fs::path(toUtf8(s)); }
String fromPath(const fs::path& p) { return fromUtf8(p.string()); }

// The folder without a final separator, but the root's.
String normalFolder(const fs::path& p) {
  // Dots are resolved by text alone, without following links: "/a/b/../c/" becomes "/a/c/", which
  // the loop then trims to "/a/c".
  String s = fromPath(p.lexically_normal());
  while (s.size() > 1 && s.back() == u'/') s.pop_back();
  return s;
}

// Folds only A to Z and passes the rest through; sortWeight folds the accented capitals itself.
char16_t lower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  return c;
}

bool hidden(const fs::path& p) { return p.filename().string().starts_with('.'); }

// How a character sorts in a list, level by level: its letter without case or
// accent (each weight doubled, so that "ñ" finds room after "n"), then its
// accent, then its case, lower case first.
std::uint32_t sortWeight(char16_t c, int level) {
  const bool upper = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  if (level == 2) return upper ? 1 : 0;
  char16_t folded = lower(c);
  // Latin-1 capitals lie 0x20 below their small letters: U+00C9 becomes U+00E9. U+00D7 is the
  // multiplication sign, not a letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) folded = static_cast<char16_t>(c + 0x20);
  if (level == 1) return folded;
  // Latin-1's accented letters, from U+00E0: each with its plain letter.
  static constexpr char16_t kPlain[] = u"aaaaaaaceeeeiiii\0\0ooooo\0ouuuuy\0y";
  // n weighs 220 and o 222, which leaves 221 free for this letter.
  if (folded == 0xF1) return 2u * u'n' + 1;  // ñ
  if (folded >= 0xE0 && folded <= 0xFF) {
    const char16_t plain = kPlain[folded - 0xE0];
    // A zero in the table means no plain letter, and the character keeps its own doubled code.
    if (plain != 0) return 2u * plain;
  }
  return 2u * folded;
}

bool sortsBefore(StringView a, StringView b) {
  // The whole names are compared at one level before the next counts, so "áb" precedes "ac": the
  // letters a and b decide before the accent is seen. Lengths are settled at level 0, which leaves
  // later levels with names of equal length.
  for (int level = 0; level < 3; ++level) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t wa = sortWeight(a[i], level), wb = sortWeight(b[i], level);
      if (wa != wb) return wa < wb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
  }
  return a < b;
}

bool matchFrom(StringView name, std::size_t n, StringView pat, std::size_t p) {
  while (p < pat.size()) {
    if (pat[p] == u'*') {
      // Lets the star take zero characters, then one more each time, up to the rest of the name.
      // For "a*c" on "abc", k = 1 fails on b and k = 2 matches.
      for (std::size_t k = n; k <= name.size(); ++k)
        if (matchFrom(name, k, pat, p + 1)) return true;
      return false;
    }
    if (n >= name.size()) return false;
    if (pat[p] != u'?' && lower(pat[p]) != lower(name[n])) return false;
    ++n;
    ++p;
  }
  return n == name.size();
}

}  // namespace

DirListBox::DirListBox(ControlSet& set, const DirListBoxDesign& d)
    : Styled(set, Kind::DirListBox, d, d.tabIndex, d.foreColor) {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  path_ = ec ? String(u"/") : normalFolder(cwd);
  refresh();
}

bool DirListBox::setPath(StringView folder) {
  std::error_code ec;
  const fs::path p = toPath(folder);
  if (folder.empty() || !fs::is_directory(p, ec)) return false;
  String next = normalFolder(fs::absolute(p, ec));
  // Another spelling of the current folder succeeds without a new listing or onChange.
  if (next == path_) return true;
  path_ = std::move(next);
  refresh();
  changed(change::Items);
  call(onChange);
  return true;
}

void DirListBox::refresh() {
  entries_.clear();
  const fs::path current = toPath(path_);
  std::vector<fs::path> chain;
  // Climbs until a path is its own parent, as the root is. From "/a/b" the chain is "/a/b", "/a",
  // "/"; read backwards, these get depths 0, 1 and 2, and the subfolders get 3.
  for (fs::path p = current;; p = p.parent_path()) {
    chain.push_back(p);
    if (p == p.parent_path() || p.empty()) break;
  }
  int depth = 0;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++depth) {
    const String label = it->has_filename() ? fromPath(it->filename()) : fromPath(*it);
    entries_.push_back({normalFolder(*it), label, depth, true});
  }
  std::vector<String> children;
  std::error_code ec;
  for (fs::directory_iterator d(current, fs::directory_options::skip_permission_denied, ec), end;
       !ec && d != end; d.increment(ec)) {
    // A separate code, so that one entry that cannot be examined is skipped without ending the
    // walk.
    std::error_code ec2;
    if (d->is_directory(ec2) && !hidden(d->path())) children.push_back(fromPath(d->path().filename()));
  }
  std::sort(children.begin(), children.end(), sortsBefore);
  for (String& name : children) {
    // The full path is built before name is moved into the entry's label.
    const fs::path c = current / toPath(name);
    entries_.push_back({normalFolder(c), std::move(name), depth, false});
  }
}

bool DirListBox::userSelect(int entryIndex) {
  if (entryIndex < 0 || entryIndex >= static_cast<int>(entries_.size())) return false;
  return userEvent([this, entryIndex] {
    setFocus();
    // A copy, because setPath clears and refills entries_.
    const String target = entries_[static_cast<std::size_t>(entryIndex)].path;
    setPath(target);
  });
}

FileListBox::FileListBox(ControlSet& set, const FileListBoxDesign& d)
    : ListCore(set, Kind::FileListBox, d), pattern_(d.pattern) {}

bool FileListBox::matches(StringView name, StringView pattern) { return matchFrom(name, 0, pattern, 0); }

void FileListBox::setPath(StringView folder) {
  // The path is kept as given; a missing folder simply lists nothing.
  path_.assign(folder);
  refresh();
}

void FileListBox::refresh() {
  std::vector<String> items;
  std::error_code ec;
  for (fs::directory_iterator d(toPath(path_), fs::directory_options::skip_permission_denied, ec), end;
       !ec && d != end; d.increment(ec)) {
    std::error_code ec2;
    if (!d->is_regular_file(ec2) || hidden(d->path())) continue;
    String name = fromPath(d->path().filename());
    if (matches(name, pattern_)) items.push_back(std::move(name));
  }
  std::sort(items.begin(), items.end(), sortsBefore);
  setItems(std::move(items));
}

}  // namespace forms
