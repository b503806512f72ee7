#pragma once
// What a phrase box takes and what a phrase of the game is made of. The
// friends' phrase dialog and the whole-phrase dialog both follow these.

#include <cstdint>

#include "forms/Text.h"

namespace zandrio {

constexpr int kPhraseMax = 42;  // the phrase boxes' limit and the board's letter cells

// The keys a phrase box takes, in this order; the blank joins them once the
// box holds text, and backspace always does.
constexpr forms::StringView kTypingSet = u"1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz";

constexpr std::int16_t kBackspace = 8;
constexpr std::int16_t kEnter = 13;

// The key code itself when the box (holding boxText before the key) takes it, else 0.
std::int16_t allowedKey(std::int16_t key, forms::StringView boxText);

// "a" to "z" and "ñ" become capitals; every other character stays as it is.
char16_t toCapital(char16_t ch);

// The upper-case copy of what was typed, one character at a time.
forms::String capitalCopy(forms::StringView typed);

// Shown by "OK" when the copy holds a character outside the phrase set.
constexpr forms::StringView kSymbolMessage = u"Espere, hay mínimo un símbolo, revise si los hay y quítelos.";

// The characters a phrase of the game may hold: A to Z, Ñ, the digits and the blank.
bool inPhraseSet(char16_t ch);

// Whether "OK" may take the box's text: not empty and not beginning with a blank.
bool offerable(forms::StringView boxText);

// The counter caption, "CARACTERES: n/42", written into out; reuses its room.
void writeCounter(forms::String& out, int length);

}  // namespace zandrio
