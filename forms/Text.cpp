#include "forms/Text.h"

#include <cmath>
#include <limits>

namespace forms {

namespace {
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
}  // namespace

double leadingNumber(StringView text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  double value = 0;
  bool anyDigit = false;
  while (i < n && isDigit(text[i])) {
    value = value * 10 + (text[i] - u'0');
    anyDigit = true;
    ++i;
  }
  if (i < n && text[i] == u'.') {
    ++i;
    double scale = 0.1;
    while (i < n && isDigit(text[i])) {
      value += (text[i] - u'0') * scale;
      scale /= 10;
      anyDigit = true;
      ++i;
    }
  }
  if (!anyDigit) return 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      expNegative = text[j] == u'-';
      ++j;
    }
    if (j < n && isDigit(text[j])) {
      int exponent = 0;
      while (j < n && isDigit(text[j])) {
        if (exponent < 400) exponent = exponent * 10 + (text[j] - u'0');
        ++j;
      }
      value *= std::pow(10.0, expNegative ? -exponent : exponent);
    }
  }
  return negative ? -value : value;
}

std::int16_t roundToInt16(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // default mode: halves to even
  if (rounded >= std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (rounded <= std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(rounded);
}

double intPart(double value) { return std::floor(value); }

String toText(long value) {
  const std::string s = std::to_string(value);
  return String(s.begin(), s.end());
}

String fromUtf8(std::string_view utf8) {
  String out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp;
    std::size_t len;
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if ((b >> 5) == 0x6) {
      cp = b & 0x1F;
      len = 2;
    } else if ((b >> 4) == 0xE) {
      cp = b & 0x0F;
      len = 3;
    } else if ((b >> 3) == 0x1E) {
      cp = b & 0x07;
      len = 4;
    } else {
      out.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    if (i + len > utf8.size()) {
      out.push_back(u'\uFFFD');
      break;
    }
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += len;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string toUtf8(StringView text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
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
  return out;
}

String charAt(StringView text, int position) {
  if (position < 1 || static_cast<std::size_t>(position) > text.size()) return {};
  return String(1, text[static_cast<std::size_t>(position - 1)]);
}

}  // namespace forms
