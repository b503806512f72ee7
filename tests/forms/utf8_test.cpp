// The name decoder against Qt's: the same characters out of valid UTF-8, the
// same bytes refused, and every byte of a name back in its path.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <optional>
#include <string>
#include <vector>

#include "forms/Text.h"

namespace {

using forms::String;

// Qt's reading of the bytes, a BOM kept as a character as a name keeps it, and whether it met an error.
struct QtReading {
  String text;
  bool error;
};
QtReading readByQt(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  const QString text = decoder(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return {String(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())),
          decoder.hasError()};
}

void expectAsQt(const std::string& bytes) {
  const QtReading qt = readByQt(bytes);
  const String ours = forms::fromUtf8(bytes);
  // Qt shows each byte it cannot read as U+FFFD, where ours keeps the byte.
  EXPECT_EQ(forms::withStandIns(ours), qt.text);
  EXPECT_EQ(forms::fromValidUtf8(bytes).has_value(), !qt.error);
  if (!qt.error) {
    EXPECT_EQ(forms::fromValidUtf8(bytes), qt.text);
  }
  // Every name comes back as it was; a path that is no UTF-8 cannot be written as UTF-8.
  EXPECT_EQ(forms::toUtf8(ours), bytes);
  const std::optional<std::string> strict = forms::toValidUtf8(ours);
  EXPECT_EQ(strict.has_value(), !qt.error);
  if (strict) {
    EXPECT_EQ(*strict, bytes);
  }
}

std::string hex(const std::string& bytes) {
  std::string out;
  for (const char b : bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[static_cast<unsigned char>(b) >> 4];
    out += kDigits[static_cast<unsigned char>(b) & 0xF];
    out += ' ';
  }
  return out;
}

TEST(Utf8Names, ReadAsQtReadsThem) {
  const std::vector<std::string> table = {
      "caf\xC3\xA9.jpg",          // UTF-8
      "caf\xE9.jpg",              // Latin-1: the byte swallows nothing after it
      "\xED",                     // a lead byte alone
      "\xED.jpg",                 //
      "\xED\xA0\x80",             // an encoded surrogate
      "\xED\xB2\x80",             // the encoded form of an escape itself
      "\xED\x9F\xBF",             // the last character before the surrogates
      "\xF0\x9F\x98\x80",         // beyond 16 bits: a pair
      "\xF0\x90\x82\x80",         // a pair whose low half lies among the escapes
      "\xF0\x9F\x98",             // cut short
      "\xC0\xAF",                 // overlong
      "\xE0\x80\xAF",             //
      "\xF0\x80\x80\xAF",         //
      "\xF4\x8F\xBF\xBF",         // the last character
      "\xF4\x90\x80\x80",         // beyond it
      "\xF8\x88\x80\x80\x80",     // five bytes
      "\x80\xBF",                 // continuation bytes alone
      "\xFE\xFF",                 //
      "\xE2\x82",                 //
      "\xE2\x82x\xAC",            // cut short by a character
      "\xEF\xBB\xBFxyz",          // a BOM is a character of the name
      "Pe\xF1o l\xE9n \xC3\xB1",  // both in one name
      std::string("a\0b", 3),     //
  };
  for (const std::string& bytes : table) {
    SCOPED_TRACE(hex(bytes));
    expectAsQt(bytes);
  }
}

TEST(Utf8Names, EveryShortSequenceReadsAsQtReadsIt) {
  // Every one or two bytes, and three and four with each byte at the edges of the ranges that matter.
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string bytes = {static_cast<char>(a), static_cast<char>(b)};
      const QtReading qt = readByQt(bytes);
      ASSERT_EQ(forms::withStandIns(forms::fromUtf8(bytes)), qt.text) << hex(bytes);
      ASSERT_EQ(forms::toUtf8(forms::fromUtf8(bytes)), bytes) << hex(bytes);
    }
  }
  const int edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                       0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
  for (int a : edges)
    for (int b : edges)
      for (int c : edges)
        for (int d : edges) {
          for (const std::string& bytes :
               {std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)},
                std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                            static_cast<char>(d)}}) {
            const QtReading qt = readByQt(bytes);
            const String ours = forms::fromUtf8(bytes);
            ASSERT_EQ(forms::withStandIns(ours), qt.text) << hex(bytes);
            ASSERT_EQ(forms::fromValidUtf8(bytes).has_value(), !qt.error) << hex(bytes);
            ASSERT_EQ(forms::toUtf8(ours), bytes) << hex(bytes);
          }
        }
}

TEST(Utf8Names, AByteThatIsNoUtf8IsKeptAsItsEscapeAndShownAsTheReplacementCharacter) {
  EXPECT_EQ(forms::fromUtf8("caf\xE9.jpg"), u"caf\xDCE9.jpg");
  EXPECT_EQ(forms::fromUtf8("\xED\xA0\x80"), u"\xDCED\xDCA0\xDC80");
  EXPECT_EQ(forms::withStandIns(u"caf\xDCE9.jpg"), u"caf\uFFFD.jpg");
  // Halves of a pair standing alone, whatever made them, are shown so too; a whole pair is a character.
  EXPECT_EQ(forms::withStandIns(u"\xD83D"
                                u"a\xDE00\xD83D\xDE00"),
            u"\uFFFD"
            u"a\uFFFD\U0001F600");

  struct Text {
    String text;
    const char* name;  // as a path gives it back
  };
  for (const Text& t : {Text{u"caf\xDCE9.jpg", "caf\xE9.jpg"}, Text{u"\xDC80\xDCFF", "\x80\xFF"},
                        // A pair whose low half lies among the escapes is one character, not a byte.
                        Text{u"\xD800\xDC80\xDC85", "\xF0\x90\x82\x80\x85"}}) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(forms::toUtf8(t.text), t.name);
    EXPECT_EQ(forms::fromUtf8(t.name), t.text);
  }
  // What a file keeps must read back as it was: a kept byte becomes no other character there.
  for (const String& text :
       {String(u"caf\xDCE9.jpg"), String(u"\xDC80"), String(u"\xDCFF"), String(u"\xD800")})
    EXPECT_EQ(forms::toValidUtf8(text), std::nullopt) << forms::toUtf8(text);
  EXPECT_EQ(forms::toValidUtf8(u"caf\u00E9 \U0001F600"), "caf\xC3\xA9 \xF0\x9F\x98\x80");
}

}  // namespace
