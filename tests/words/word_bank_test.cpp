// The word bank against mistyped entries, and its two copies against each other.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Text.h"
#include "words/WordBank.h"

namespace {

using zandrio::BankCopy;
using zandrio::bankPhrase;
using zandrio::themeName;

// A short digest (digest() below) of each phrase of the first copy as written, entries 0 to 19 of
// themes 1 to 15: a mistyped phrase is named by its theme and entry. The second copy is checked
// against the first.
constexpr std::array<std::array<std::string_view, 20>, 15> kPhraseDigests = {{
    {"e619031c", "56d8065c", "83313d32", "6727831c", "61adafba", "a642f6e1", "3b5574d4",
     "75a8e723", "5f6802e2", "56c4bff5", "d6acf632", "4b49737b", "c715ef03", "38c90efa",
     "2a51d688", "b16a78f7", "de8cd92b", "f83dbe42", "1d4196c6", "f10515df"},
    {"6ea69ac5", "942efe9b", "d71cb6ae", "f4f88b65", "9a37c5b9", "0c492d24", "dcec5d83",
     "2303b08f", "6b4062bc", "49179620", "9c83ba16", "eceaa1dc", "bd7287c6", "ab525453",
     "175fd1b8", "bfcc7102", "9d4a6327", "7d4498d8", "9551efea", "8eae4051"},
    {"7b42124f", "27315a06", "36153431", "b2de6d1d", "81123e3c", "ea7a78ff", "1fee6978",
     "3950e970", "26ada06d", "867d9eb2", "da269632", "e2185186", "be9f1157", "3ea5bbf7",
     "997f1f93", "78492b19", "6d4bd8d6", "0a1992cc", "44ba7b0e", "4fe0eab4"},
    {"ab7b95fd", "5c631749", "7eec0cd6", "afac7126", "8b78327c", "4206e28e", "9497e02f",
     "cde86b0f", "25cd7a14", "df96ada0", "0a3d65e2", "191658ae", "30aad33b", "37144fc8",
     "bddd770c", "05ddb79c", "20cf24ae", "7abce25a", "f81aa58c", "afab083d"},
    {"f52158c8", "d48dac5c", "fa564d18", "074da589", "34e50bae", "76de45b4", "0c291f04",
     "d55c0cfa", "7ef28198", "a7fca547", "f00ed77e", "60c7ae56", "c3a06ec4", "b557aade",
     "8afe2140", "2e56be68", "c3573fe4", "ff024ac6", "bbaa6009", "25db987d"},
    {"777bb78d", "d51ecbf6", "d24504df", "7acb5170", "cc4c15e7", "2a881a7d", "2f9853ad",
     "1bf63c90", "4e734f09", "4aef1fd2", "3f88189b", "03bff7b4", "ac313c50", "510600c0",
     "72df51ce", "0b5c6a4d", "136ecaa4", "631feb9b", "ab6a164e", "9e1ffdfc"},
    {"6e7875e8", "ffb4d195", "57bafbaf", "e90fa5d3", "c3b6c495", "f3c6aa4c", "2fe08e0e",
     "93af64a1", "fb92f0c5", "036525e4", "595751f1", "b914b069", "fd39dc71", "9d5fe5e2",
     "6aca203b", "b3f27642", "2b32c816", "a937c452", "4db48575", "81f5f551"},
    {"150a1552", "07e7f51c", "0ad5132b", "f7aa6e14", "64513e16", "10b222e9", "a72c2dde",
     "c9845444", "c7ab837f", "d013eace", "5d56add1", "60cd7044", "0400e940", "f8929fed",
     "2dc5e5ec", "32b596a7", "224007b0", "d5a88f71", "80f94363", "762815a3"},
    {"7f28e758", "38db55d1", "f770c8cb", "51b2191b", "1d9ea7b7", "b4011aa2", "278421e3",
     "a7fc6682", "9d4da79a", "e6b48350", "8e4d22eb", "8f788af7", "c4e994a4", "9eaecae2",
     "4cc70c41", "ce953b06", "61069f53", "02a9e959", "2d0348b2", "7c2b6db2"},
    {"c539accd", "7216cd4b", "0ff1cfd5", "dd243ef6", "6662acd9", "84a84c90", "3e70f0bf",
     "76327054", "1cf23940", "51135cee", "34ad5735", "0db89333", "6e0d55ef", "d2a96085",
     "fb5f7459", "42c9c6d6", "c44d84b3", "8481bdad", "06418682", "1e467a74"},
    {"29aa77c2", "bd3d6bea", "055c9e35", "c5470415", "76b6ad35", "55562347", "1874b6e1",
     "917825f3", "ca88bef0", "f24f8ea3", "9a546bec", "a6bb0d8c", "5606b000", "62254c2c",
     "81177830", "51b9fc24", "6269b18f", "9449a7aa", "2a1022b9", "86744e3a"},
    {"ddea82d0", "0cc5105b", "33cc38ca", "ff028bca", "0ad69c6c", "16a0402a", "1c30133a",
     "30dd8d86", "c7426331", "6d4bd8d6", "05bcc206", "13c2df9c", "dad21188", "cf7008e8",
     "3ea5bbf7", "12d376ed", "4602b60c", "020c2f60", "5477f924", "404a18af"},
    {"65a18e37", "9c6b97e4", "d6aac59f", "40bea8f9", "28fb966b", "ae8b3c33", "a9566dee",
     "b911425e", "4b9e8b3c", "7423c38d", "3d5b92c1", "cfe3acf6", "e827c636", "4c94e718",
     "4693e465", "877513bf", "04241f7f", "876b8684", "aba890a3", "2925d460"},
    {"789b516d", "8cd520e8", "dcc40fc1", "f2c3d427", "3a92e038", "37d5b7f1", "665d444e",
     "968ad0ad", "b0189208", "9b6b47f3", "27b45d06", "6fa00f97", "5a406160", "080c3081",
     "2ba5fa51", "ee624dab", "1eca7a0b", "1e7294ed", "1fc2c3c9", "7120158c"},
    {"9e7b58e5", "0e4733a3", "1d62d756", "a418dcca", "e37fad24", "541458d8", "7370bbee",
     "aa4faf2f", "58e2de65", "daf80859", "6f7a6935", "a6be27da", "4588d371", "27ecd67f",
     "a7571696", "61e37b2e", "3492ba61", "064a38aa", "51abc531", "3e5fdfa4"},
}};

// The same for the theme names, themes 1 to 15.
constexpr std::array<std::string_view, 15> kThemeDigests = {
    "3739bc0c", "7b03db99", "84212294", "d5b17542", "0fd18895", "69679b47", "2afe86e7", "679cc001",
    "4da8c233", "9b9446f4", "5320f7a1", "31388dbb", "08333a83", "73b93d48", "acb9cc73"};

// The first eight hexadecimal digits of the SHA-256 of a text in UTF-8, as it is: a letter written
// decomposed (N and a combining tilde) is another text, as the game compares texts.
std::string digest(forms::StringView text) {
  // The length is passed because a view need not end in a null character, which fromUtf16 would
  // otherwise look for. Nothing is normalised on the way, so a changed accent or blank changes the
  // digest.
  const QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  // toHex gives two digits a byte, so the eight kept stand for the first four bytes of the hash,
  // the same form as the table's entries.
  return QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha256).toHex().left(8).toStdString();
}

// Checks the first copy cell by cell. EXPECT rather than ASSERT lets the loops go on after a
// mismatch, so one run names all the phrases that differ from their digests.
TEST(WordBank, EveryPhraseIsAsWritten) {
  // The bounds come from the bank's constants while the digest table is fixed at 15 by 20, so a
  // larger bank needs more digests here too, or the indexing below would run past the table.
  for (int theme = 1; theme <= zandrio::kThemeCount; ++theme)
    for (int entry = 0; entry < zandrio::kEntriesPerTheme; ++entry) {
      // Themes count from 1 and entries from 0: theme 12, entry 12 is compared with
      // kPhraseDigests[11][12].
      const forms::StringView phrase = bankPhrase(BankCopy::First, theme, entry);
      EXPECT_EQ(digest(phrase), kPhraseDigests[theme - 1][entry])
          << "theme " << theme << " (" << forms::toUtf8(themeName(theme)) << "), entry " << entry << ": \""
          << forms::toUtf8(phrase) << "\"";
    }
}

// The static_assert in the bank looks at phrases and not at theme names, so a mistyped name is
// caught here. Names do matter to play: sameThemeCheck compares them as texts.
TEST(WordBank, EveryThemeNameIsAsWritten) {
  for (int theme = 1; theme <= zandrio::kThemeCount; ++theme)
    EXPECT_EQ(digest(themeName(theme)), kThemeDigests[theme - 1])
        << "theme " << theme << ": \"" << forms::toUtf8(themeName(theme)) << "\"";
}

// An entry in which the two copies differ.
struct Difference {
  int theme, entry;
  // Copies rather than views, so a row owns its text whatever it was built from.
  forms::String first, second;
  // EXPECT_EQ on the two vectors needs this; it compares theme, entry and both texts.
  bool operator==(const Difference&) const = default;
  // GoogleTest finds this by argument-dependent lookup and prints the rows with it when the
  // vectors differ; without it a failure would show raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Difference& d) {
    return out << "theme " << d.theme << ", entry " << d.entry << ": \"" << forms::toUtf8(d.first)
               << "\" in the first copy, \"" << forms::toUtf8(d.second) << "\" in the second";
  }
};

// Gathers the differences first and compares the whole list at the end, so both a missing
// difference and an unexpected fourth one fail, and the failure prints the two lists.
TEST(WordBank, TheCopiesDifferInThreeEntriesOnly) {
  std::vector<Difference> found;
  for (int theme = 1; theme <= 15; ++theme)
    for (int entry = 0; entry <= 19; ++entry) {
      const forms::String first(bankPhrase(BankCopy::First, theme, entry));
      const forms::String second(bankPhrase(BankCopy::Second, theme, entry));
      // Rows are added in rising theme and entry order, and the expected list must follow it,
      // since vectors compare position by position.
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
    // Four places just past an edge follow: theme 0, theme 16, entry -1 and entry 20. Were one of
    // them let through, the bank would index outside its arrays.
    EXPECT_TRUE(bankPhrase(copy, 0, 0).empty());
    EXPECT_TRUE(bankPhrase(copy, 16, 0).empty());
    EXPECT_TRUE(bankPhrase(copy, 1, -1).empty());
    EXPECT_TRUE(bankPhrase(copy, 15, 20).empty());
    // The last valid place, theme 15 and entry 19, must still give a phrase, which shows that the
    // limits are not one too tight.
    EXPECT_FALSE(bankPhrase(copy, 15, 19).empty());
  }
  EXPECT_TRUE(themeName(0).empty());
  EXPECT_TRUE(themeName(16).empty());
}

}  // namespace
