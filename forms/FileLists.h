#pragma once
// The folder and file lists: the only controls that read the file system.

#include <functional>
#include <vector>

#include "forms/Lists.h"

namespace forms {

struct DirListBoxDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  Font font = {};
  Colour foreColor = sys::WindowText;
  Colour backColor = sys::Window;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

// A folder list: the folders from the root down to the current one, then the
// current folder's own subfolders. Its path has no final "/" but the root's.
// Both lists leave hidden entries out (names beginning with ".") and sort
// names as classic lists do: without regard to case or accents, "ñ" as its
// own letter after "n"; names equal so are ordered by accent, then case.
class DirListBox : public Styled {
 public:
  struct Entry {
    String path;
    String label;
    int depth;  // 0 for the root
    bool open;  // the root, an ancestor or the current folder
  };

  DirListBox(ControlSet& set, const DirListBoxDesign& d);

  const String& path() const { return path_; }
  // Goes to an existing folder and runs onChange when the path changes.
  // Returns false (and stays) when the folder does not exist.
  bool setPath(StringView folder);
  const std::vector<Entry>& entries() const { return entries_; }

  std::function<void()> onChange;

  bool userSelect(int entryIndex);  // opens that folder

 private:
  void refresh();
  String path_;
  std::vector<Entry> entries_;
};

struct FileListBoxDesign {
  const char16_t* name = u"";
  Frame* parent = nullptr;
  Place at = {};
  Font font = {};
  Colour foreColor = sys::WindowText;
  Colour backColor = sys::Window;
  StringView pattern = u"*.*";
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
};

// A file list: the names in its folder matching its pattern (letters
// compared without case), sorted as the folder list sorts its folders.
// Each change of the selection runs onClick.
class FileListBox : public ListCore {
 public:
  FileListBox(ControlSet& set, const FileListBoxDesign& d);

  const String& path() const { return path_; }
  void setPath(StringView folder);  // lists the folder anew, nothing selected
  void refresh();
  const String& pattern() const { return pattern_; }
  const String& fileName() const { return list(listIndex()); }  // the selected name, or empty

  static bool matches(StringView name, StringView pattern);

 private:
  String path_;
  String pattern_;
};

}  // namespace forms
