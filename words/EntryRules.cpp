/*
 * Filters key codes for a phrase box, turns typed text into capitals, tests phrases and formats
 * the length counter. No function keeps state. Text has to pass through capitalCopy before
 * inPhraseSet judges it, since that set refuses small letters.
 */
#include "words/EntryRules.h"

namespace zandrio {

std::int16_t allowedKey(std::int16_t key, forms::StringView boxText) {
  const auto ch = static_cast<char16_t>(key);
  if (kTypingSet.find(ch) != forms::StringView::npos) return key;
  if (ch == u' ' && !boxText.empty()) return key;
  if (key == kBackspace) return key;
  return 0;
}

char16_t toCapital(char16_t ch) {
  if (ch >= u'a' && ch <= u'z') return static_cast<char16_t>(ch - u'a' + u'A');
  if (ch == u'ñ') return u'Ñ';
  return ch;
}

forms::String capitalCopy(forms::StringView typed) {
  forms::String upper;
  upper.reserve(typed.size());
  for (char16_t ch : typed) upper.push_back(toCapital(ch));
  return upper;
}

bool inPhraseSet(char16_t ch) {
  return (ch >= u'A' && ch <= u'Z') || ch == u'Ñ' || (ch >= u'0' && ch <= u'9') || ch == u' ';
}

bool offerable(forms::StringView boxText) { return !boxText.empty() && boxText.front() != u' '; }

void writeCounter(forms::String& out, int length) {
  out.assign(u"CARACTERES: ");
  char16_t digits[12];
  int n = 0;
  unsigned v = length < 0 ? 0u : static_cast<unsigned>(length);
  // The digits come out lowest first and are read back in reverse; do-while gives "0" for an empty
  // box.
  do {
    digits[n++] = static_cast<char16_t>(u'0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0) out.push_back(digits[--n]);
  out.append(u"/42");
}

}  // namespace zandrio
