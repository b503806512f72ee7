#include "forms/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace forms {

namespace {
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One character, as a surrogate pair beyond 16 bits.
void appendChar(String& out, char32_t cp) {
  // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D and its lower ten bits 0x200
  // give 0xDE00.
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}
}  // namespace

// Copies the part that forms a number into plain chars and has from_chars convert it, so
// "12.5e3abc" gives 12500 and what follows the number is ignored.
double leadingNumber(StringView text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  // The number's own characters, as from_chars reads them: correctly rounded, whatever the locale.
  std::string number;
  // A plus sign is skipped but not copied, because from_chars accepts only a minus.
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') number.push_back('-');
    ++i;
  }
  bool anyDigit = false;
  // Where the first significant digit stands against the decimal point, for a value beyond a double.
  long magnitude = 0;
  // Stays false for a number made of zeros alone, which is 0 whatever its exponent.
  bool significant = false;
  for (; i < n && isDigit(text[i]); ++i) {
    number.push_back(static_cast<char>(text[i]));
    anyDigit = true;
    if (significant || text[i] != u'0') {
      significant = true;
      ++magnitude;
    }
  }
  // Zeros straight after the point count downwards until a significant digit comes: "250" has
  // magnitude 3, "12.5" has 2 and ".05" has -1.
  if (i < n && text[i] == u'.') {
    number.push_back('.');
    for (++i; i < n && isDigit(text[i]); ++i) {
      number.push_back(static_cast<char>(text[i]));
      anyDigit = true;
      if (!significant) {
        if (text[i] != u'0')
          significant = true;
        else
          --magnitude;
      }
    }
  }
  // A lone sign or point is no number, and number may even be empty here, which front() below does
  // not allow.
  if (!anyDigit) return 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    // The exponent is read ahead into its own string and joined on only if it has a digit, so
    // "1e+" is still 1.
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      if (text[j] == u'-') exponent.push_back('-');
      ++j;
    }
    long e = 0;
    for (; j < n && isDigit(text[j]); ++j) {
      exponent.push_back(static_cast<char>(text[j]));
      // Growth stops once e reaches 100000, so a long run of digits cannot overflow it; the copied
      // text keeps them all.
      if (e < 100000) e = e * 10 + (text[j] - u'0');
    }
    if (exponent.size() > 1 && isDigit(exponent.back())) {
      number += exponent;
      magnitude += exponent[1] == '-' ? -e : e;
    }
  }
  const bool negative = number.front() == '-';
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  // from_chars leaves value unset in this case, so magnitude decides: "123e400" has 3 + 400 = 403
  // and becomes infinity, "0.001e-400" has -2 - 400 = -402 and becomes 0.
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for a double: the nearest one it holds.
    value = !significant || magnitude <= 0 ? 0.0 : std::numeric_limits<double>::infinity();
    if (negative) value = -value;
  }
  return value;
}

std::int16_t roundToInt16(double value) {
  if (std::isnan(value)) return 0;
  // 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(value);  // default mode: halves to even
  // The limits are tested before the cast, because converting a double outside the target's range
  // is undefined. 40000 gives 32767.
  if (rounded >= std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (rounded <= std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(rounded);
}

// Floors rather than truncates, so -2.5 gives -3.
double intPart(double value) { return std::floor(value); }

String toText(long value) {
  const std::string s = std::to_string(value);
  return String(s.begin(), s.end());
}

namespace {

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }

// A name's byte that is no part of valid UTF-8 stands in a text as a low
// surrogate that no valid UTF-8 gives alone, U+DC80 to U+DCFF, as other
// systems keep such bytes; encoding gives the byte back.
constexpr char32_t kByteEscape = 0xDC00;
bool isByteEscape(char32_t c) { return c >= kByteEscape + 0x80 && c <= kByteEscape + 0xFF; }

// The length of the valid UTF-8 sequence at bytes[i], with the character it
// encodes; 0 for one that is not: a stray or unknown lead byte, a missing
// continuation byte, an overlong form, a surrogate, or beyond U+10FFFF.
std::size_t validSequence(std::string_view bytes, std::size_t i, char32_t& cp) {
  const auto b = static_cast<unsigned char>(bytes[i]);
  std::size_t len;
  char32_t least;  // below it, the sequence is overlong
  if (b < 0x80) {
    cp = b;
    return 1;
  } else if (b >= 0xC2 && b < 0xE0) {
    len = 2, cp = b & 0x1F, least = 0x80;
  } else if (b >= 0xE0 && b < 0xF0) {
    len = 3, cp = b & 0x0F, least = 0x800;
  } else if (b >= 0xF0 && b < 0xF5) {
    len = 4, cp = b & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (len > bytes.size() - i) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto next = static_cast<unsigned char>(bytes[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || isHighSurrogate(cp) || isLowSurrogate(cp)) return 0;
  return len;
}

// Each byte that starts no valid sequence is kept as its escape, unless
// strict, where the bytes then have no text at all.
bool decodeUtf8(std::string_view bytes, String& out, bool strict) {
  out.clear();
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const std::size_t len = validSequence(bytes, i, cp);
    if (len == 0) {
      if (strict) return false;
      // Only the one byte: what follows it is read afresh, so "caf\xE9.jpg" keeps its ".jpg".
      cp = kByteEscape + static_cast<unsigned char>(bytes[i]);
      i += 1;
    } else {
      i += len;
    }
    appendChar(out, cp);
  }
  return true;
}

// A character that stands alone where its pair is missing is written as it
// is (an escaped byte as that byte), unless strict, where the text then has
// no UTF-8 at all.
bool encodeUtf8(StringView text, std::string& out, bool strict) {
  out.clear();
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (isHighSurrogate(cp) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (strict && (isHighSurrogate(cp) || isLowSurrogate(cp))) {
      return false;
    } else if (isByteEscape(cp)) {
      out.push_back(static_cast<char>(cp - kByteEscape));
      continue;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return true;
}

}  // namespace

String fromUtf8(std::string_view utf8) {
  String out;
  decodeUtf8(utf8, out, false);
  return out;
}

std::string toUtf8(StringView text) {
  std::string out;
  encodeUtf8(text, out, false);
  return out;
}

std::optional<String> fromValidUtf8(std::string_view utf8) {
  String out;
  if (!decodeUtf8(utf8, out, true)) return std::nullopt;
  return out;
}

std::optional<std::string> toValidUtf8(StringView text) {
  std::string out;
  if (!encodeUtf8(text, out, true)) return std::nullopt;
  return out;
}

String withStandIns(StringView text) {
  String out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (isHighSurrogate(out[i]) && i + 1 < out.size() && isLowSurrogate(out[i + 1]))
      ++i;
    else if (isHighSurrogate(out[i]) || isLowSurrogate(out[i]))
      out[i] = u'\uFFFD';
  }
  return out;
}

String charAt(StringView text, int position) {
  // Positions below 1 are caught before the cast, which would turn a negative one into a huge
  // index.
  if (position < 1 || static_cast<std::size_t>(position) > text.size()) return {};
  return String(1, text[static_cast<std::size_t>(position - 1)]);
}

}  // namespace forms
