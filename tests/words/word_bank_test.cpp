// The word bank against mistyped entries, and its two copies against each other.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <string>
#include <vector>

#include "forms/Text.h"
#include "words/WordBank.h"

namespace {

using zandrio::BankCopy;
using zandrio::bankPhrase;
using zandrio::themeName;

// SHA-256 of the texts joined by line feeds, in UTF-8 (NFC).
std::string sha256(const std::vector<forms::String>& texts) {
  forms::String joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += u'\n';
    joined += texts[i];
  }
  const QString s = QString::fromUtf16(joined.data(), static_cast<qsizetype>(joined.size()))
                        .normalized(QString::NormalizationForm_C);
  return QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
}

std::vector<forms::String> allPhrases(BankCopy copy) {
  std::vector<forms::String> out;
  for (int theme = 1; theme <= 15; ++theme)
    for (int entry = 0; entry <= 19; ++entry) out.emplace_back(bankPhrase(copy, theme, entry));
  return out;
}

TEST(WordBank, EveryPhraseOfEachCopyIsAsWritten) {
  EXPECT_EQ(sha256(allPhrases(BankCopy::First)),
            "99cec270307ce72005747966e5919de9bb0596c7d0cd34f14b03ce6f7465404b");
  EXPECT_EQ(sha256(allPhrases(BankCopy::Second)),
            "dd21b3bd84d6ee8b3dde1b45001bcea5362311c60bd2bc63da717d2934b728a6");
}

TEST(WordBank, EveryThemeNameIsAsWritten) {
  std::vector<forms::String> names;
  for (int theme = 1; theme <= 15; ++theme) names.emplace_back(themeName(theme));
  EXPECT_EQ(sha256(names), "f520c4592028e9708e8a3bb70d7953b94f3e656059cf220495b30ce72fab0a03");
}

TEST(WordBank, TheCopiesDifferInThreeEntriesOnly) {
  struct Difference {
    int theme, entry;
    forms::String first, second;
    bool operator==(const Difference&) const = default;
  };
  std::vector<Difference> found;
  for (int theme = 1; theme <= 15; ++theme)
    for (int entry = 0; entry <= 19; ++entry) {
      const forms::String first(bankPhrase(BankCopy::First, theme, entry));
      const forms::String second(bankPhrase(BankCopy::Second, theme, entry));
      if (first != second) found.push_back({theme, entry, first, second});
    }
  const std::vector<Difference> expected = {
      {1, 18, u"POZOLE ROJO", u"POZOLE"},
      {12, 12, u"AZOTEA", u"SOTEA"},
      {15, 17, u"ABSCISA Y ORDENADA", u"ABSISA Y ORDENADA"},
  };
  EXPECT_EQ(found, expected);
}

TEST(WordBank, NothingLiesOutsideTheThemesAndEntries) {
  for (BankCopy copy : {BankCopy::First, BankCopy::Second}) {
    EXPECT_TRUE(bankPhrase(copy, 0, 0).empty());
    EXPECT_TRUE(bankPhrase(copy, 16, 0).empty());
    EXPECT_TRUE(bankPhrase(copy, 1, -1).empty());
    EXPECT_TRUE(bankPhrase(copy, 15, 20).empty());
    EXPECT_FALSE(bankPhrase(copy, 15, 19).empty());
  }
  EXPECT_TRUE(themeName(0).empty());
  EXPECT_TRUE(themeName(16).empty());
}

}  // namespace
