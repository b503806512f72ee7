// The background-path file: its one-line format in Windows-1252, the writer
// behind "GUARDAR", and what the board shows after each load by the file's
// first line.

#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/BackgroundFile.h"
#include "board/Game.h"
#include "board/frmZandrio.h"
#include "forms/TextFile.h"
#include "shell/frmDiseño.h"
#include "tests/support/Headless.h"

namespace {

namespace fs = std::filesystem;
using forms::String;

constexpr forms::StringView kNotSaved = u"El fondo no se guardó, para ver la causa vealo en Ayuda.";

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class BackgroundFile : public testsupport::Headless {
 protected:
  BackgroundFile() {
    g.w.frmZandrio = &board;
    g.w.frmDiseño = &dialog;
    g.places.backgroundFile = forms::fromUtf8(file.string());
    g.places.usersFolder = forms::fromUtf8(root.string() + "/");
  }

  // A real JPEG; the pictures are told apart by their sizes.
  fs::path writePicture(const fs::path& p, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 200));
    EXPECT_TRUE(image.save(QString::fromStdString(p.string()), "JPG"));
    return p;
  }

  // As the design dialog leaves the game state after a pick.
  void picked(const fs::path& p) {
    g.m.strBackgroundFolder = forms::fromUtf8(p.parent_path().string() + "/");
    g.m.strBackgroundPath = forms::fromUtf8(p.string());
  }

  QTemporaryDir tmp;
  fs::path root = fs::path(tmp.path().toStdString());
  fs::path file = root / "Zandrio.txt";
  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};
  zandrio::frmDiseño dialog{g};
};

// --- The reader, by the file's first line -----------------------------------------------------

enum class Shows { FilePicture, NoPicture, PickOrNone };

struct Row {
  const char* name;
  // The file's bytes, given the path of a readable picture and one of another; nullptr: no file.
  std::string (*content)(const std::string& picture, const std::string& other);
  Shows shows;
};
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

std::string quoted(const std::string& p) { return "\"" + p + "\"\r\n"; }

const Row kRows[] = {
    {"QuotedPathOfAPicture", [](const std::string& p, const std::string&) { return quoted(p); },
     Shows::FilePicture},
    {"TwoQuotes", [](const std::string&, const std::string&) { return std::string("\"\"\r\n"); },
     Shows::NoPicture},
    {"EmptyFirstLine", [](const std::string& p, const std::string&) { return "\r\n" + quoted(p); },
     Shows::NoPicture},
    {"QuotedPathOfAMissingFile",
     [](const std::string& p, const std::string&) { return quoted(p + ".borrada"); }, Shows::PickOrNone},
    {"QuotedPathOfAFileThatIsNoPicture",
     [](const std::string& p, const std::string&) { return quoted(p + ".txt"); }, Shows::PickOrNone},
    {"QuotedPathOfAFolder",
     [](const std::string& p, const std::string&) { return quoted(fs::path(p).parent_path().string()); },
     Shows::PickOrNone},
    // Read like a file, a pipe with no writer would hold the load for ever.
    {"QuotedPathOfAPipe", [](const std::string& p, const std::string&) { return quoted(p + ".fifo"); },
     Shows::PickOrNone},
    // Cut at the NUL, the path would name the readable picture.
    {"QuotedPathWithANulInside",
     [](const std::string& p, const std::string&) { return quoted(p + std::string(1, '\0') + "x.jpg"); },
     Shows::PickOrNone},
    {"PathWithoutQuotes", [](const std::string& p, const std::string&) { return p + "\r\n"; },
     Shows::PickOrNone},
    {"SingleCharacter", [](const std::string&, const std::string&) { return std::string("\"\r\n"); },
     Shows::PickOrNone},
    {"EmptyFile", [](const std::string&, const std::string&) { return std::string(); }, Shows::PickOrNone},
    {"NoFile", nullptr, Shows::PickOrNone},
    {"FurtherLinesChangeNothing",
     [](const std::string& p, const std::string& o) { return quoted(p) + "basura\r\n\"\"\r\n" + quoted(o); },
     Shows::FilePicture},
    // Without a CR the whole file is one line, LFs included, and names no file.
    {"LineFeedsOnly",
     [](const std::string& p, const std::string& o) { return "\"" + p + "\"\n\"" + o + "\"\n"; },
     Shows::PickOrNone},
    {"CarriageReturnAloneEndsTheLine",
     [](const std::string& p, const std::string& o) { return "\"" + p + "\"\r\"" + o + "\"\r"; },
     Shows::FilePicture},
    {"NoLineEndAtAll", [](const std::string& p, const std::string&) { return "\"" + p + "\""; },
     Shows::FilePicture},
};

class BoardLoadReadsTheFile : public BackgroundFile,
                              public ::testing::WithParamInterface<std::tuple<Row, bool>> {};

TEST_P(BoardLoadReadsTheFile, BackgroundAfterTheLoad) {
  const auto& [row, pickedThisRun] = GetParam();
  const fs::path saved = writePicture(root / "guardada.jpg", 9, 4);
  const fs::path other = writePicture(root / "otra.jpg", 3, 2);
  writeBytes(root / "guardada.jpg.txt", "no es una foto");
  ASSERT_EQ(::mkfifo((root / "guardada.jpg.fifo").c_str(), 0600), 0);
  if (row.content != nullptr) writeBytes(file, row.content(saved.string(), other.string()));
  if (pickedThisRun) picked(writePicture(root / "elegida.jpg", 7, 5));

  board.show();

  EXPECT_TRUE(board.isShown());
  EXPECT_TRUE(host.boxes.empty());
  const int width = board.picture().width();
  switch (row.shows) {
    case Shows::FilePicture:
      EXPECT_EQ(width, 9);
      EXPECT_EQ(board.picture().height(), 4);
      break;
    case Shows::NoPicture:
      EXPECT_TRUE(board.picture().empty());
      break;
    case Shows::PickOrNone:
      if (pickedThisRun)
        EXPECT_EQ(width, 7);
      else
        EXPECT_TRUE(board.picture().empty());
      break;
  }
  // The reading leaves the game state alone.
  EXPECT_EQ(g.m.strBackgroundPath, pickedThisRun ? forms::fromUtf8((root / "elegida.jpg").string()) : u"");
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardLoadReadsTheFile,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Bool()),
                         [](const auto& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) ? "_AfterAPick" : "_NoPick");
                         });

TEST_F(BackgroundFile, HiddenListHoldsTheLineReadOrTwoQuotesForAnEmptyOne) {
  struct Case {
    std::string content;
    String held;
  };
  for (const Case& c : {Case{"\"/no/hay/foto.jpg\"\r\nmas\r\n", u"\"/no/hay/foto.jpg\""},
                        Case{"\r\n", u"\"\""}, Case{"a\nb\r\n", u"a\nb"}}) {
    SCOPED_TRACE(c.content);
    writeBytes(file, c.content);
    // Every load reads the file: the first show, then each "Nuevo juego".
    if (board.isShown())
      ASSERT_TRUE(board.c().mnuMenuNew.userClick());
    else
      board.show();
    ASSERT_EQ(board.c().List1.listCount(), 1);
    EXPECT_EQ(board.c().List1.list(0), c.held);
  }
}

TEST_F(BackgroundFile, NoSettingMeansNoFileAndTheLoadGoesOn) {
  g.places.backgroundFile.clear();
  picked(writePicture(root / "elegida.jpg", 7, 5));
  board.show();
  EXPECT_EQ(board.picture().width(), 7);
  EXPECT_EQ(board.c().List1.listCount(), 0);
}

TEST_F(BackgroundFile, EveryLoadReadsTheFileAgain) {
  const fs::path first = writePicture(root / "uno.jpg", 9, 4);
  writeBytes(file, quoted(first.string()));
  board.show();
  ASSERT_EQ(board.picture().width(), 9);

  writeBytes(file, quoted(writePicture(root / "dos.jpg", 3, 2).string()));
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 3);

  fs::remove(root / "dos.jpg");
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_TRUE(board.picture().empty());
}

// --- The writer ----------------------------------------------------------------------------

TEST_F(BackgroundFile, GuardarWithoutAPickWritesFourBytesAndClearsTheSavedBackground) {
  // The board shows the picture the file names; the dialog's preview shows it too.
  writeBytes(file, quoted(writePicture(root / "guardada.jpg", 9, 4).string()));
  board.show();
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  ASSERT_EQ(dialog.c().Image1.picture().width(), 9);

  ASSERT_TRUE(dialog.c().cmdOk.userClick());

  EXPECT_EQ(bytesOf(file), std::string("\"\"\r\n"));
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(board.picture().width(), 9);  // until the board loads again
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_TRUE(board.picture().empty());
}

TEST_F(BackgroundFile, AccentsAndEnyeAreOneByteEachAndReadBack) {
  const fs::path folder = root / "Fotos de Peñalén";
  fs::create_directories(folder);
  writePicture(folder / "árbol ñandú.jpg", 6, 3);
  board.show();
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  auto& d = dialog.c();
  // Into the folder as a person goes: it is one of the start folder's own.
  const auto& entries = d.Dir1.entries();
  const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
    return !e.open && e.label == forms::fromUtf8(folder.filename().string());
  });
  ASSERT_NE(entry, entries.end());
  ASSERT_TRUE(d.Dir1.userSelect(static_cast<int>(entry - entries.begin())));
  ASSERT_EQ(d.Dir1.path(), forms::fromUtf8(folder.string()));
  ASSERT_EQ(d.File1.listCount(), 1);
  ASSERT_TRUE(d.File1.userSelect(0));
  ASSERT_TRUE(d.cmdOk.userClick());

  EXPECT_EQ(bytesOf(file), "\"" + root.string() +
                               "/Fotos de Pe\xF1"
                               "al\xE9n/\xE1rbol \xF1"
                               "and\xFA.jpg\"\r\n");

  // A later run, which has picked nothing, finds the picture from the file.
  g.m.strBackgroundFolder.clear();
  g.m.strBackgroundPath.clear();
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 6);
  EXPECT_EQ(board.c().List1.list(0), u"\"" + forms::fromUtf8(folder.string()) + u"/árbol ñandú.jpg\"");
}

struct Failure {
  const char* name;
  std::optional<std::string> (*place)(const fs::path& root);  // nullopt: cannot be made here
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class FailedWrite : public BackgroundFile, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedWrite, TellsTheUserAndClosesTheDialogAnyway) {
  const std::optional<std::string> place = GetParam().place(root);
  if (!place) GTEST_SKIP() << "a read-only file stops nobody running as root";
  g.places.backgroundFile = forms::fromUtf8(*place);
  const fs::path picture = writePicture(root / "elegida.jpg", 7, 5);
  board.show();
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  auto& d = dialog.c();
  ASSERT_EQ(d.Dir1.path(), forms::fromUtf8(root.string()));
  ASSERT_EQ(d.File1.listCount(), 1);
  ASSERT_TRUE(d.File1.userSelect(0));

  host.answer(forms::MsgResult::Ok);
  ASSERT_TRUE(d.cmdOk.userClick());

  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, kNotSaved);
  EXPECT_EQ(host.boxes[0].icon, forms::MsgIcon::Critical);
  EXPECT_EQ(host.boxes[0].buttons, forms::MsgButtons::Ok);
  EXPECT_EQ(host.boxes[0].title, u"ZANDRIO");
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_TRUE(board.isShown());
  EXPECT_EQ(rt.activeForm(), &board);
  // The pick stays for the run.
  EXPECT_EQ(board.picture().width(), 7);
  EXPECT_EQ(g.m.strBackgroundPath, forms::fromUtf8(picture.string()));
}

INSTANTIATE_TEST_SUITE_P(
    Places, FailedWrite,
    ::testing::Values(
        Failure{"FolderThatDoesNotExist",
                [](const fs::path& r) -> std::optional<std::string> {
                  return (r / "no_existe" / "Zandrio.txt").string();
                }},
        Failure{"FolderWhereTheFileShouldBe",
                [](const fs::path& r) -> std::optional<std::string> {
                  fs::create_directories(r / "Zandrio.txt");
                  return (r / "Zandrio.txt").string();
                }},
        Failure{"FullDisk", [](const fs::path&) -> std::optional<std::string> { return "/dev/full"; }},
        Failure{"ReadOnlyFile",
                [](const fs::path& r) -> std::optional<std::string> {
                  if (::geteuid() == 0) return std::nullopt;
                  const fs::path p = r / "Zandrio.txt";
                  writeBytes(p, "\"\"\r\n");
                  fs::permissions(p, fs::perms::owner_read);
                  return p.string();
                }},
        Failure{"NoPlaceSet", [](const fs::path&) -> std::optional<std::string> { return std::string(); }}),
    [](const auto& failure) { return std::string(failure.param.name); });

// --- The file helpers of the runtime -----------------------------------------------------------

TEST(Windows1252, EveryByteStandsForOneCharacterAndBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const String text = forms::fromWindows1252(all);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(forms::toWindows1252(text), all);

  struct Pair {
    unsigned char byte;
    char16_t ch;
  };
  for (const Pair& p : {Pair{0x22, u'"'}, Pair{0x80, u'€'}, Pair{0x9C, u'œ'}, Pair{0xD1, u'Ñ'},
                        Pair{0xF1, u'ñ'}, Pair{0xE9, u'é'}, Pair{0xFC, u'ü'}, Pair{0x81, u'\u0081'}})
    EXPECT_EQ(text[p.byte], p.ch) << int(p.byte);
}

TEST(Windows1252, CharactersItHasNoByteForBecomeOneQuestionMarkEach) {
  EXPECT_EQ(forms::toWindows1252(u"a€Ωb😀c"), std::string("a\x80?b?c"));
  EXPECT_EQ(forms::toWindows1252(u"\xD800x"), "?x");  // a broken surrogate pair
}

class TextFiles : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  fs::path root = fs::path(tmp.path().toStdString());
};

TEST_F(TextFiles, LinesEndAtEachCarriageReturnWithItsLineFeed) {
  const fs::path p = root / "lineas.txt";
  writeBytes(p, "uno\r\ndos\n\rtres\r\r\ncu\xE1tro");
  forms::TextFile in;
  ASSERT_TRUE(in.open(forms::fromUtf8(p.string()), forms::FileMode::Input));
  std::vector<String> lines;
  for (String line; in.lineInput(line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<String>{u"uno", u"dos\n", u"tres", u"", u"cuátro"}));
  EXPECT_TRUE(in.close());
}

TEST_F(TextFiles, TooLongALineIsAFailure) {
  const fs::path p = root / "larga.txt";
  writeBytes(p, std::string(10, 'x') + "\r\n");
  forms::TextFile in;
  ASSERT_TRUE(in.open(forms::fromUtf8(p.string()), forms::FileMode::Input));
  String line = u"antes";
  EXPECT_FALSE(in.lineInput(line, 9));
  EXPECT_EQ(line, u"antes");
}

TEST_F(TextFiles, FailuresAreResultsForTheCaller) {
  forms::TextFile f;
  EXPECT_FALSE(f.open(forms::fromUtf8((root / "no_existe.txt").string()), forms::FileMode::Input));
  EXPECT_FALSE(f.open(forms::fromUtf8((root / "no" / "hay.txt").string()), forms::FileMode::Output));
  EXPECT_FALSE(f.open(u"", forms::FileMode::Output));
  EXPECT_FALSE(f.open(forms::fromUtf8(root.string()) + String(u"/a\0b", 4), forms::FileMode::Output));
  EXPECT_FALSE(f.isOpen());
  String line;
  EXPECT_FALSE(f.lineInput(line));
  EXPECT_FALSE(f.writeQuoted(u"x"));

  // Each file is opened for one way only.
  ASSERT_TRUE(f.open(forms::fromUtf8((root / "salida.txt").string()), forms::FileMode::Output));
  EXPECT_FALSE(f.lineInput(line));
  EXPECT_FALSE(f.open(forms::fromUtf8((root / "otra.txt").string()), forms::FileMode::Output));
  EXPECT_TRUE(f.writeQuoted(u"a\"b"));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(bytesOf(root / "salida.txt"), "\"a\"b\"\r\n");  // nothing is escaped
}

TEST_F(TextFiles, OutputEmptiesAFileThatExists) {
  const fs::path p = root / "vieja.txt";
  writeBytes(p, "\"/una/ruta/mucho/mas/larga/que/la/nueva.jpg\"\r\n");
  EXPECT_TRUE(zandrio::writeBackgroundFile(forms::fromUtf8(p.string()), u"/b.jpg"));
  EXPECT_EQ(bytesOf(p), "\"/b.jpg\"\r\n");
}

}  // namespace
