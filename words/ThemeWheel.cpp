#include "words/ThemeWheel.h"

#include "words/WordBank.h"

namespace zandrio {

std::optional<forms::StringView> refreshWheel(Module1& m) {
  if (m.blnRandomTheme) m.intThemeIndex = 0;
  if (m.intThemeIndex == 0) {
    m.blnRandomTheme = true;
    return kHiddenTheme;
  }
  if (m.intThemeIndex >= 1 && m.intThemeIndex <= kThemeCount) return themeName(m.intThemeIndex);
  return std::nullopt;
}

void stepWheelRight(Module1& m) {
  if (m.blnRandomTheme) {
    m.intThemeIndex = 1;
    m.blnRandomTheme = false;
    return;
  }
  ++m.intThemeIndex;
  if (m.intThemeIndex == kThemeCount + 1) m.intThemeIndex = 0;
}

void stepWheelLeft(Module1& m) {
  if (m.blnRandomTheme) {
    m.intThemeIndex = kThemeCount;
    m.blnRandomTheme = false;
    return;
  }
  --m.intThemeIndex;
  if (m.intThemeIndex == -1) m.intThemeIndex = kThemeCount;
}

namespace {
// Int(factor × r / 2), never the nearest whole number.
std::int16_t scaled(std::int16_t factor, float r) {
  // A factor of 30 and an r of 0.5 give 7.5, which becomes 7.
  return static_cast<std::int16_t>(forms::intPart(static_cast<double>(factor) * static_cast<double>(r) / 2));
}
}  // namespace

void drawNumbers(forms::Runtime& rt, Module1& m, std::int16_t themeFactor, std::int16_t entryFactor) {
  if (m.blnRandomTheme) {
    rt.randomize();
    m.intThemeIndex = scaled(themeFactor, rt.rnd());
    if (m.intThemeIndex == 0) m.intThemeIndex = kThemeCount;
  }
  rt.randomize();
  m.intEntryIndex = scaled(entryFactor, rt.rnd());
}

void sameThemeCheck(Module1& m) {
  m.strDrawTheme = m.strTheme;
  if (m.strDrawTheme == m.strLastDrawTheme)
    m.blnAutoWord = true;
  else
    m.strLastDrawTheme = m.strDrawTheme;
}

}  // namespace zandrio
