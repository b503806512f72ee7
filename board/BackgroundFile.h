#pragma once
// The background-path file: all the game keeps from one run to the next. One
// line in UTF-8: a double quote, the picture's full path, a double quote,
// CR LF; two double quotes when there is no background. A line that is not
// valid UTF-8 is read as Windows-1252, as earlier versions wrote it. The
// design dialog's "GUARDAR" writes it; every load of the board reads it.

#include <optional>

#include "forms/Picture.h"
#include "forms/Runtime.h"
#include "forms/Text.h"

namespace zandrio {

// Where the file lives, from the environment's values (nullptr for one not
// set): $XDG_CONFIG_HOME/Zandrio.txt, or $HOME/.config/Zandrio.txt when that
// is not set, empty or relative. The XDG base directory rules ignore a
// relative one, which would make the file depend on the folder the game was
// started from; a home not set, empty or relative is the root, as Qt takes it.
forms::String backgroundFilePlace(const char* xdgConfigHome, const char* home);

// Replaces the file, or makes it, with the path as its one line. False when
// any step failed, the previous file then left whole; also for a path the
// line cannot hold (a CR would end it, half a surrogate pair has no UTF-8).
bool writeBackgroundFile(forms::StringView file, forms::StringView strBackgroundPath);

// The file's first line, nullopt when there is none: no file, an empty file,
// a failed read. The rest of the file is never read.
std::optional<forms::String> readBackgroundLine(forms::StringView file);

// The path a line names: the line less its first and last characters,
// whatever they are. nullopt for a line of one character.
std::optional<forms::String> backgroundPathOfLine(forms::StringView line);

// A background picture from a path, as the board and the design dialog take
// one: an empty path gives no picture, nullopt is a failure, whatever its
// cause, lack of memory included.
std::optional<forms::Picture> loadBackgroundPicture(
    forms::Runtime& rt, forms::StringView path, forms::PictureRead read = forms::PictureRead::AsRemembered);

}  // namespace zandrio
