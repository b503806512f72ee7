#pragma once
// Text is sequences of 16-bit characters, compared exactly. The classic
// numeric conversions the windows rely on live here too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

using String = std::u16string;
using StringView = std::u16string_view;

// The value of the number a text begins with (leading blanks skipped, an
// optional sign, digits with an optional decimal point and exponent), or the
// nearest double to it: 0 below the smallest, infinity beyond the largest;
// 0 when the text does not begin with a number.
double leadingNumber(StringView text);

// Nearest integer, halves to the even one, clamped to the 16-bit range.
std::int16_t roundToInt16(double value);

// The largest integer not above the value.
double intPart(double value);

// Decimal digits of a number, without leading zeros ("-" for negatives).
String toText(long value);

// Conversions for file names and the code's own use. A name is bytes: each
// byte that is no part of valid UTF-8 is kept as a lone low surrogate,
// U+DC80 to U+DCFF, which toUtf8 turns back into that byte, so that every
// name comes back as the path it was.
String fromUtf8(std::string_view utf8);
std::string toUtf8(StringView text);

// Strict ones, for what a file keeps: nullopt for bytes that are not valid
// UTF-8, and for a text holding half of a surrogate pair (a name's kept byte
// among them).
std::optional<String> fromValidUtf8(std::string_view utf8);
std::optional<std::string> toValidUtf8(StringView text);

// The text as it is shown: each half of a surrogate pair standing alone (a
// name's kept byte) as U+FFFD, the replacement character.
String withStandIns(StringView text);

// The 1-based character at `position`, as a one-character text; empty past the end.
String charAt(StringView text, int position);

}  // namespace forms
