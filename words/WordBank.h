#pragma once
// The built-in word bank: 15 themes of 20 phrases each. Each phrase dialog
// draws from its own copy; the two copies differ in three entries.

#include <cstdint>

#include "forms/Text.h"

namespace zandrio {

enum class BankCopy : std::uint8_t {
  First,   // the friends' phrase dialog, frmWord
  Second,  // the solo phrase dialog, frmWord2
};

constexpr int kThemeCount = 15;       // themes 1 to 15
constexpr int kEntriesPerTheme = 20;  // entries 0 to 19

// The phrase of a theme and entry; empty outside those ranges.
forms::StringView bankPhrase(BankCopy copy, int theme, int entry);

// A theme's name, the same in both copies; empty outside 1 to 15.
forms::StringView themeName(int theme);

}  // namespace zandrio
