// The background-path file: where it lives, its one-line format in UTF-8 (a
// line that is not UTF-8 read as Windows-1252), the writer behind "GUARDAR",
// which replaces the file whole or not at all and clears what killed saves
// left, and what the board shows after each load by the file's first line and
// by what stands at the file's place.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/BackgroundFile.h"
#include "board/Game.h"
#include "board/frmZandrio.h"
#include "forms/TextFile.h"
#include "forms/qt/PictureReader.h"
#include "shell/frmDiseno.h"
#include "tests/support/Headless.h"
#include "tests/support/Watchdog.h"

namespace {

namespace fs = std::filesystem;
using forms::String;

// The failure tests compare the message box text with this whole string, so a change of wording in
// the program has to be made here too.
constexpr forms::StringView kNotSaved = u"El fondo no se guardó, para ver la causa vealo en Ayuda.";

// Binary mode brings CR and LF back untouched. A file that cannot be opened gives an empty string,
// the same as an empty file, so a comparison with a non-empty line also proves that the file is
// there.
std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is flushed and closed by its destructor on return, so the bytes are on disk before
// the next load reads them.
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Builds the line as the program writes it, with nothing escaped: quoted("/b.jpg") is ten bytes,
// the six of the path, two quotes, CR and LF.
std::string quoted(const std::string& p) { return "\"" + p + "\"\r\n"; }

// What a failed or a finished write may have left beside the file: nothing.
std::vector<std::string> leftovers(const fs::path& folder) {
  std::vector<std::string> found;
  // Looks at the folder itself and not below it, so a test whose target lies in another folder has
  // to ask for that one as well. The leading dot in the prefix keeps Zandrio.txt itself out of the
  // result.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".Zandrio")) found.push_back(entry.path().string());
  return found;
}

// Holds a game with the real board and design dialog and points the background file into a
// temporary folder. Nothing is created at the file's place, so a test that writes nothing there
// runs without a file.
class BackgroundFile : public testsupport::Headless {
 protected:
  // The body runs once all the members below are built, so the forms and the paths it hands to the
  // game already exist. Both must be set before the first show, because loading the board reads
  // the file.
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
    // The function returns a value, so a fatal ASSERT cannot be used here; a failed save is
    // recorded and the test goes on.
    EXPECT_TRUE(image.save(QString::fromStdString(p.string()), "JPG"));
    return p;
  }

  // As the design dialog leaves the game state after a pick.
  void picked(const fs::path& p) {
    // The folder carries a trailing slash and the path is whole, the same forms that the tests
    // through the dialog work with. No form is touched, so the pick takes effect at the next load.
    g.m.strBackgroundFolder = forms::fromUtf8(p.parent_path().string() + "/");
    g.m.strBackgroundPath = forms::fromUtf8(p.string());
  }

  // "Cambiar diseño" opening in the folder of the last pick, and its only file picked.
  void pickTheOnlyFile(const fs::path& folder) {
    g.m.strBackgroundFolder = forms::fromUtf8(folder.string() + "/");
    // The dialog is opened from the board's menu, so the board has to be up. One that a test has
    // already shown is left as it is.
    if (!board.isShown()) board.show();
    ASSERT_TRUE(board.c().mnuMenuColors.userClick());
    auto& d = dialog.c();
    // The directory box gives the folder without the slash that was set above. Checking it, and
    // that the list holds one file, makes sure that index 0 is the picture the test put there.
    ASSERT_EQ(d.Dir1.path(), forms::fromUtf8(folder.string()));
    ASSERT_EQ(d.File1.listCount(), 1);
    ASSERT_TRUE(d.File1.userSelect(0));
  }
  void pickTheOnlyFileAndSave(const fs::path& folder) {
    // A fatal assertion inside a helper ends that helper and nothing more. The wrapper stops the
    // caller too, which would otherwise click in a dialog that may not have opened.
    ASSERT_NO_FATAL_FAILURE(pickTheOnlyFile(folder));
    ASSERT_TRUE(dialog.c().cmdOk.userClick());
  }

  // The order of these members matters: root is taken from tmp, file from root, and the forms from
  // g. Destruction runs backwards, so the forms go before the game and the folder is removed after
  // them.
  QTemporaryDir tmp;
  fs::path root = fs::path(tmp.path().toStdString());
  fs::path file = root / "Zandrio.txt";
  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};
  zandrio::frmDiseño dialog{g};
};

// --- The reader, by the file's first line -----------------------------------------------------

enum class Shows { FilePicture, NoPicture, PickOrNone };

// One content of the file and what the board must show for it. Each row runs twice, with and
// without a picture picked earlier in the run.
struct Row {
  // Becomes part of the test's name, so it may hold ASCII letters, digits and underscores.
  const char* name;
  // The file's bytes, given the path of a readable picture and one of another; nullptr: no file.
  std::string (*content)(const std::string& picture, const std::string& other);
  // FilePicture is the 9 by 4 picture named in the file. NoPicture is an empty background even
  // after a pick. PickOrNone falls back to the 7 by 5 pick, or to nothing when none was made.
  Shows shows;
};
// GoogleTest finds this by the argument's type and prints the name instead of the bytes of the
// struct, so it has to stay in the same namespace as Row.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Several rows name a file by adding a suffix to the picture's path. The test body creates those
// companions, except ".borrada", which has to stay missing; a row with a new suffix needs its file
// made there.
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
    // Read like a file, a pipe with no writer would hold the load for ever, and a device would never end.
    {"QuotedPathOfAPipe", [](const std::string& p, const std::string&) { return quoted(p + ".fifo"); },
     Shows::PickOrNone},
    {"QuotedPathOfADevice", [](const std::string&, const std::string&) { return quoted("/dev/zero"); },
     Shows::PickOrNone},
    {"QuotedPathOfALinkToAPicture",
     [](const std::string& p, const std::string&) { return quoted(p + ".enlace"); }, Shows::FilePicture},
    {"QuotedPathOfALinkToAPipe",
     [](const std::string& p, const std::string&) { return quoted(p + ".enlace-fifo"); }, Shows::PickOrNone},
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

// The parameter pairs a row with a flag that says whether a picture was picked before the load.
class BoardLoadReadsTheFile : public BackgroundFile,
                              public ::testing::WithParamInterface<std::tuple<Row, bool>> {};

TEST_P(BoardLoadReadsTheFile, BackgroundAfterTheLoad) {
  const auto& [row, pickedThisRun] = GetParam();
  const fs::path saved = writePicture(root / "guardada.jpg", 9, 4);
  const fs::path other = writePicture(root / "otra.jpg", 3, 2);
  writeBytes(root / "guardada.jpg.txt", "no es una foto");
  ASSERT_EQ(::mkfifo((root / "guardada.jpg.fifo").c_str(), 0600), 0);
  fs::create_symlink(saved, root / "guardada.jpg.enlace");
  fs::create_symlink(root / "guardada.jpg.fifo", root / "guardada.jpg.enlace-fifo");
  if (row.content != nullptr) writeBytes(file, row.content(saved.string(), other.string()));
  if (pickedThisRun) picked(writePicture(root / "elegida.jpg", 7, 5));
  // The pick is read only where the file gives the board no picture of its own, nor takes its away.
  int pickReads = 0;
  host.pictureLoader = [&pickReads, pick = forms::fromUtf8((root / "elegida.jpg").string())](
                           forms::StringView path, forms::PictureRead) {
    if (path == pick) ++pickReads;
    return forms::qt::readPicture(path);
  };
  const int pickReadsEachLoad = pickedThisRun && row.shows == Shows::PickOrNone ? 1 : 0;

  {
    const testsupport::Watchdog watchdog;
    board.show();
    EXPECT_EQ(pickReads, pickReadsEachLoad);
    ASSERT_TRUE(board.c().mnuMenuNew.userClick());  // and so at every new game
    EXPECT_EQ(pickReads, 2 * pickReadsEachLoad);
  }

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

// Combine runs the 19 rows with both values of the flag, 38 tests in all, with names such as
// TwoQuotes_AfterAPick.
INSTANTIATE_TEST_SUITE_P(Rows, BoardLoadReadsTheFile,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Bool()),
                         [](const auto& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) ? "_AfterAPick" : "_NoPick");
                         });

// --- The reader, by what stands at the file's place ------------------------------------------

struct Place {
  const char* name;
  // Puts something at the file's place; the line is that of a readable picture.
  void (*make)(const fs::path& file, const std::string& line);
  bool showsTheFilePicture;  // otherwise the picture picked during the run
};
void PrintTo(const Place& place, std::ostream* os) { *os << place.name; }

// Each entry builds one kind of thing at the file's path. The line is used just where a regular
// file is reached in the end; the other entries have nowhere to put it.
const Place kPlaces[] = {
    {"Pipe", [](const fs::path& f, const std::string&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false},
    {"LinkToEndlessDevice", [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/zero", f); },
     false},
    {"LinkToEmptyDevice", [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/null", f); },
     false},
    {"Folder", [](const fs::path& f, const std::string&) { fs::create_directories(f); }, false},
    {"LinkToAPipe",
     [](const fs::path& f, const std::string&) {
       ASSERT_EQ(::mkfifo((f.parent_path() / "tubo").c_str(), 0600), 0);
       // A relative target is resolved from the folder that holds the link, not from the working
       // directory, so this reaches the pipe made beside it.
       fs::create_symlink("tubo", f);
     },
     false},
    {"LinkToTheFile",
     [](const fs::path& f, const std::string& line) {
       fs::create_directories(f.parent_path() / "otra");
       writeBytes(f.parent_path() / "otra" / "Zandrio.txt", line);
       // A link as such is no reason to refuse the file: what counts is that a regular file stands
       // at its end.
       fs::create_symlink("otra/Zandrio.txt", f);
     },
     true},
};

class WhatStandsAtTheFilesPlace : public BackgroundFile, public ::testing::WithParamInterface<Place> {};

// A picture is always picked first, so the width tells the two outcomes apart: 9 when the file was
// read, 7 when its place was passed over.
TEST_P(WhatStandsAtTheFilesPlace, TheLoadNeverWaitsAndReadsOnlyARegularFile) {
  const fs::path saved = writePicture(root / "guardada.jpg", 9, 4);
  ASSERT_NO_FATAL_FAILURE(GetParam().make(file, quoted(saved.string())));
  picked(writePicture(root / "elegida.jpg", 7, 5));
  {
    // Stays on through both loads, so a wait in either of them is caught.
    const testsupport::Watchdog watchdog;
    board.show();
    ASSERT_TRUE(board.c().mnuMenuNew.userClick());  // and at every load after
  }
  EXPECT_TRUE(board.isShown());
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(board.picture().width(), GetParam().showsTheFilePicture ? 9 : 7);
  // The hidden list holds the line that was read. After two loads it still has one entry, so each
  // load fills it anew; when nothing was read it stays empty.
  EXPECT_EQ(board.c().List1.listCount(), GetParam().showsTheFilePicture ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Places, WhatStandsAtTheFilesPlace, ::testing::ValuesIn(kPlaces),
                         [](const auto& place) { return std::string(place.param.name); });

// Runs three contents through the same board, so each case also shows that the line of the load
// before has gone from the list.
TEST_F(BackgroundFile, HiddenListHoldsTheLineReadOrTwoQuotesForAnEmptyOne) {
  struct Case {
    std::string content;
    String held;
  };
  // The first case drops the second line and the CR LF. The second turns an empty line into two
  // quotes, the same text that is saved for no background. In the third the LF stays in the line,
  // since it follows no CR.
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
  // An empty path stands for no file at all: the load reads nothing, lists nothing and uses the
  // pick.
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

  // Changes the file while the board is up. The width goes from 9 to 3 at the next new game, so
  // the line is not kept from the first load.
  writeBytes(file, quoted(writePicture(root / "dos.jpg", 3, 2).string()));
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 3);

  // The file still names dos.jpg, which is now gone. With nothing picked there is no fallback, and
  // the picture of the load before must not stay on.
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
  // The preview comes from the board's picture and not from a pick: loading a saved background
  // leaves the path in the game state empty. That is why the save below writes no path although a
  // picture is in view.
  ASSERT_EQ(dialog.c().Image1.picture().width(), 9);

  ASSERT_TRUE(dialog.c().cmdOk.userClick());

  // Two quotes, CR and LF, the form that the reader takes as "no background".
  EXPECT_EQ(bytesOf(file), std::string("\"\"\r\n"));
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(board.picture().width(), 9);  // until the board loads again
  // The new game loads the board again, and the four bytes now clear the picture that the old file
  // had named.
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_TRUE(board.picture().empty());
}

class PathsInAnyScript : public BackgroundFile, public ::testing::WithParamInterface<const char*> {};

// Goes the whole way round: a picture in a folder with the given name is picked and saved, the
// file's bytes are compared, and a load that has nothing else to go on must find the picture.
TEST_P(PathsInAnyScript, AreWrittenInUtf8AndReadBack) {
  const fs::path folder = root / GetParam();
  fs::create_directories(folder);
  const fs::path picture = writePicture(folder / "árbol ñandú.jpg", 6, 3);
  ASSERT_NO_FATAL_FAILURE(pickTheOnlyFileAndSave(folder));

  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(bytesOf(file), quoted(picture.string()));  // the name's own bytes: UTF-8

  // A later run, which has picked nothing, finds the picture from the file.
  g.m.strBackgroundFolder.clear();
  // With the pick still in the game state, the load could show the right picture without the file
  // having been read properly.
  g.m.strBackgroundPath.clear();
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 6);
  forms::String listed = u"\"";  // appended: GCC 12 takes "literal" + string for an overlapping copy
  listed += forms::fromUtf8(picture.string());
  listed += u'"';
  EXPECT_EQ(board.c().List1.list(0), listed);
}

// The tests are numbered by index, because folder names with spaces and other scripts are not
// valid in a test name.
INSTANTIATE_TEST_SUITE_P(Scripts, PathsInAnyScript,
                         ::testing::Values("Fotos de Peñalén", "Φωτογραφίες", "Фотографии", "照片",
                                           "Fotos 😀"),
                         [](const auto& script) { return std::to_string(script.index); });

// The names on disk are UTF-8 while the line holds single bytes for the accented letters. The
// picture is found only if the line is decoded as Windows-1252 and the path is then turned into
// UTF-8 again.
TEST_F(BackgroundFile, AFileWrittenInWindows1252ReadsAsBefore) {
  const fs::path folder = root / "Fotos de Peñalén";
  fs::create_directories(folder);
  writePicture(folder / "árbol ñandú.jpg", 6, 3);
  std::string line = "\"";
  line += root.string();
  // The literal is cut after some of the escapes because a hex escape takes in every hex digit
  // that follows: \xF1 and the "a" after it would be read as one number.
  line +=
      "/Fotos de Pe\xF1"
      "al\xE9n/\xE1rbol \xF1"
      "and\xFA.jpg\"\r\n";
  writeBytes(file, line);
  board.show();
  EXPECT_EQ(board.picture().width(), 6);
}

// A path that the file cannot give back as it was is not reported as saved.
class PathTheFileCannotHold : public BackgroundFile, public ::testing::WithParamInterface<const char*> {};

// The earlier picture is 9 wide and the pick 6. After the failed save the file must still name the
// first while the board shows the second.
TEST_P(PathTheFileCannotHold, TakesTheFailurePathAndKeepsThePreviousFile) {
  const fs::path previous = writePicture(root / "anterior.jpg", 9, 4);
  writeBytes(file, quoted(previous.string()));
  const fs::path folder = root / "fotos";
  fs::create_directories(folder);
  // Named by its bytes: Qt would make valid UTF-8 of the name.
  fs::rename(writePicture(root / "foto.jpg", 6, 3), folder / GetParam());

  // The answer is set before the click, because the box opens and is closed while the click is
  // being handled.
  host.answer(forms::MsgResult::Ok);
  ASSERT_NO_FATAL_FAILURE(pickTheOnlyFileAndSave(folder));

  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, kNotSaved);
  EXPECT_EQ(bytesOf(file), quoted(previous.string()));
  EXPECT_EQ(board.picture().width(), 6);  // the pick stays for the run
  EXPECT_TRUE(leftovers(root).empty());
}

// A name's bytes that are no UTF-8 have no place in a line of UTF-8; and a CR would end the line.
constexpr const char* kNamesTheLineCannotHold[] = {"caf\xE9.jpg", "\xED.jpg", "\xED\xA0\x80.jpg",
                                                   "foto\r.jpg"};
constexpr const char* kWhyNot[] = {"Latin1", "LoneLeadByte", "EncodedSurrogate", "CarriageReturn"};
INSTANTIATE_TEST_SUITE_P(Names, PathTheFileCannotHold, ::testing::ValuesIn(kNamesTheLineCannotHold),
                         [](const auto& name) { return std::string(kWhyNot[name.index]); });

// Whatever a child process ends with, as the parent tells it.
std::string howItEnded(int status) {
  std::string how = WIFEXITED(status) ? "exit " : WIFSIGNALED(status) ? "signal " : "status ";
  how += WIFEXITED(status)     ? std::to_string(WEXITSTATUS(status))
         : WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status))
                               : std::to_string(status);
  return how;
}

// Runs `step` in a child process, which ends with what it returns; the parent waits for it under a
// watchdog, and the child under an alarm of its own.
int inAChild(const std::function<int()>& step) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(20);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::_exit(step());
  }
  int status = -1;
  if (child > 0) {
    const testsupport::Watchdog watchdog(30);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return status;
}

// Under a file-size limit (ulimit -f, prlimit --fsize), as on a full disk, "GUARDAR" fails and says
// so. The limit's signal, SIGXFSZ, ends a process that keeps its default action at the write that
// passes the limit: so the save runs in a child process that keeps it, and sets the limit itself.
TEST_F(BackgroundFile, UnderAFileSizeLimitTheSaveFailsWithItsMessageAndTheGameGoesOn) {
  const std::string before = quoted(writePicture(root / "anterior.jpg", 9, 4).string());
  writeBytes(file, before);
  const fs::path folder = root / "una carpeta de nombre largo";
  fs::create_directories(folder);
  writePicture(folder / "elegida.jpg", 6, 3);
  ASSERT_NO_FATAL_FAILURE(pickTheOnlyFile(folder));

  enum : int { kTold = 0, kNotTold = 1, kNoLimit = 2, kActionNotBack = 3 };
  const int status = inAChild([this] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 8;  // the line is longer
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return int{kNoLimit};
    host.answer(forms::MsgResult::Ok);
    const bool clicked = dialog.c().cmdOk.userClick();
    struct sigaction action {};
    ::sigaction(SIGXFSZ, nullptr, &action);
    if (action.sa_handler != SIG_DFL) return int{kActionNotBack};
    const bool told = host.boxes.size() == 1 && host.boxes[0].text == kNotSaved;
    return clicked && told && !dialog.isLoaded() && board.isShown() ? int{kTold} : int{kNotTold};
  });

  ASSERT_TRUE(WIFEXITED(status)) << "the game ended with " << howItEnded(status);
  EXPECT_EQ(WEXITSTATUS(status), kTold) << "0: the failure message, the board shown; 1: not so; 2: no "
                                           "limit could be set; 3: SIGXFSZ's action was not given back";
  EXPECT_EQ(bytesOf(file), before);
  EXPECT_TRUE(leftovers(root).empty());
}

// A save killed between its write and its rename leaves its new file behind, for good: the next
// save removes it, and nothing but what such a save leaves.
TEST_F(BackgroundFile, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse) {
  writeBytes(file, quoted("/fotos/anterior.jpg"));
  // A save killed with its new file made and written: the name is the one the writer gives.
  const int status = inAChild([this]() -> int {
    forms::TextFile out;
    const bool written = out.open(forms::fromUtf8(file.string()), forms::FileMode::Output) &&
                         out.writeQuoted(u"/fotos/a_medias.jpg");
    std::_Exit(written ? 0 : 1);  // no close, no rename, as under SIGKILL
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << howItEnded(status);
  const std::vector<std::string> killed = leftovers(root);
  ASSERT_EQ(killed.size(), 1u);
  const std::string gone = killed[0].substr(killed[0].find(".Zandrio.txt.") + 13, std::string::npos);
  const std::string gonePid = gone.substr(0, gone.find('-'));

  struct Left {
    std::string name;
    bool removed;
  };
  const std::string self = std::to_string(::getpid());
  const std::vector<Left> left = {
      {fs::path(killed[0]).filename().string(), true},
      {".Zandrio.txt." + gonePid + "-17-3", true},
      // This process saves one file at a time: one bearing its number is an earlier process's.
      {".Zandrio.txt." + self + "-5-9", true},
      // A living process's: another copy of the game, which may be saving now.
      {".Zandrio.txt.1-123456-1", false},
      // Not of this pattern, not of this file.
      {".Zandrio.txt." + gonePid + "-17", false},
      {".Zandrio.txt." + gonePid + "-17-3.bak", false},
      {".Zandrio.txt." + gonePid + "-x-3", false},
      {".Zandrio.txt." + gonePid + "--3", false},
      {".Zandrio.txt.0-1-1", false},
      {"Zandrio.txt." + gonePid + "-17-3", false},
      {".Otro.txt." + gonePid + "-17-3", false},
      {".Zandrio.txt" + gonePid + "-17-3", false},
  };
  for (const Left& l : left)
    if (!fs::exists(root / l.name)) writeBytes(root / l.name, quoted("/fotos/a_medias.jpg"));
  // Named so, but no file: neither a folder nor a link goes, nor what the link names.
  fs::create_directories(root / (".Zandrio.txt." + gonePid + "-1-1"));
  writeBytes(root / "nombrada.txt", "x");
  fs::create_symlink("nombrada.txt", root / (".Zandrio.txt." + gonePid + "-2-2"));
  // Only in the file's own folder.
  fs::create_directories(root / "otra");
  writeBytes(root / "otra" / (".Zandrio.txt." + gonePid + "-17-3"), "x");

  ASSERT_TRUE(zandrio::writeBackgroundFile(forms::fromUtf8(file.string()), u"/fotos/nueva.jpg"));

  EXPECT_EQ(bytesOf(file), quoted("/fotos/nueva.jpg"));
  for (const Left& l : left) EXPECT_EQ(fs::exists(root / l.name), !l.removed) << l.name;
  EXPECT_TRUE(fs::is_directory(root / (".Zandrio.txt." + gonePid + "-1-1")));
  EXPECT_TRUE(fs::is_symlink(root / (".Zandrio.txt." + gonePid + "-2-2")));
  EXPECT_TRUE(fs::exists(root / "nombrada.txt"));
  EXPECT_TRUE(fs::exists(root / "otra" / (".Zandrio.txt." + gonePid + "-17-3")));
}

// Where the file lives, by the environment.
TEST(BackgroundFilePlace, IsInTheConfigurationFolderAndNeverWhereTheGameStarted) {
  struct Case {
    const char* xdgConfigHome;  // nullptr: not set
    const char* home;
    const char16_t* file;
  };
  for (const Case& c :
       {Case{nullptr, "/home/ana", u"/home/ana/.config/Zandrio.txt"},
        Case{"", "/home/ana", u"/home/ana/.config/Zandrio.txt"},
        // The XDG base directory rules ignore a relative value.
        Case{"relcfg", "/home/ana", u"/home/ana/.config/Zandrio.txt"},
        Case{"./cfg/", "/home/ana/", u"/home/ana/.config/Zandrio.txt"},
        Case{"/home/ana/conf", "/home/ana", u"/home/ana/conf/Zandrio.txt"},
        Case{"/home/ana/conf/", "/home/ana", u"/home/ana/conf/Zandrio.txt"},
        Case{"/", "/home/ana", u"/Zandrio.txt"},
        // A home neither set nor absolute is the root, as Qt takes it.
        Case{nullptr, nullptr, u"/.config/Zandrio.txt"}, Case{"relcfg", "casa", u"/.config/Zandrio.txt"},
        Case{"/conf", nullptr, u"/conf/Zandrio.txt"}}) {
    SCOPED_TRACE(std::string(c.xdgConfigHome == nullptr ? "(unset)" : c.xdgConfigHome) + ", " +
                 (c.home == nullptr ? "(unset)" : c.home));
    EXPECT_EQ(zandrio::backgroundFilePlace(c.xdgConfigHome, c.home), c.file);
  }
  // Names are bytes: a home whose name is no UTF-8 comes back as it was.
  EXPECT_EQ(forms::toUtf8(zandrio::backgroundFilePlace(nullptr,
                                                       "/home/Pe\xF1"
                                                       "a")),
            "/home/Pe\xF1"
            "a/.config/Zandrio.txt");
}

// A link at the file's place keeps pointing where it did; the file it names is the one replaced.
struct Link {
  const char* name;
  // Compared with the link after the save, so it must be the exact text given to create_symlink.
  std::string target;  // as the link holds it, from the file's folder
  // Differs from the target when the link leads to another link: otro-enlace is the target,
  // conf/real/Zandrio.txt the file that gets the new line.
  fs::path named;      // the file it names in the end, from the file's folder
  bool exists;         // that file is there before "GUARDAR"
};
void PrintTo(const Link& link, std::ostream* os) { *os << link.name; }

class LinkAtTheFilesPlace : public BackgroundFile, public ::testing::WithParamInterface<Link> {};

TEST_P(LinkAtTheFilesPlace, TheFileItNamesIsReplaced) {
  const Link& link = GetParam();
  // The folder is made in every case, so in the row without a file it is the file alone that is
  // missing.
  fs::create_directories(root / "conf" / "real");
  if (link.exists) {
    writeBytes(root / link.named, quoted("/fotos/anterior.jpg"));
    // Mode 0640, checked again after the save: a file put in the place of the old one has to take
    // over its permissions.
    fs::permissions(root / link.named,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  // Makes the second link of the chain for the one row that goes through it; the other rows name
  // the file directly.
  if (link.target == "otro-enlace") fs::create_symlink("conf/real/Zandrio.txt", root / "otro-enlace");
  fs::create_symlink(link.target, file);
  const fs::path folder = root / "fotos";
  fs::create_directories(folder);
  const fs::path picture = writePicture(folder / "nueva.jpg", 6, 3);

  ASSERT_NO_FATAL_FAILURE(pickTheOnlyFileAndSave(folder));

  EXPECT_TRUE(host.boxes.empty());
  // If the link itself had been replaced, the path would now be a regular file and the file it
  // named would keep its old line.
  ASSERT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(fs::read_symlink(file).string(), link.target);
  EXPECT_EQ(bytesOf(root / link.named), quoted(picture.string()));
  if (link.exists) {
    EXPECT_EQ(fs::status(root / link.named).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  EXPECT_TRUE(leftovers(root).empty());
  // Both folders are searched, since a temporary file could have been made beside the link or
  // beside the file it names.
  EXPECT_TRUE(leftovers(root / "conf" / "real").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkAtTheFilesPlace,
    ::testing::Values(Link{"Relative", "conf/real/Zandrio.txt", "conf/real/Zandrio.txt", true},
                      Link{"ToALink", "otro-enlace", "conf/real/Zandrio.txt", true},
                      Link{"ToAFileNotYetMade", "conf/real/Zandrio.txt", "conf/real/Zandrio.txt", false}),
    [](const auto& link) { return std::string(link.param.name); });

struct Failure {
  const char* name;
  // Prepares the place and returns the path to set. An empty string is a real case, no place set,
  // and differs from nullopt, which skips the test.
  std::optional<std::string> (*place)(const fs::path& root);  // nullopt: cannot be made here
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class FailedWrite : public BackgroundFile, public ::testing::WithParamInterface<Failure> {};

// Whatever stands at the place, a save that fails must give one critical box, close the dialog,
// bring the board back to the front and keep the picked picture for the run.
TEST_P(FailedWrite, TellsTheUserAndClosesTheDialogAnyway) {
  // Every load reads what stands at the place too; nothing there may hold up the game.
  const testsupport::Watchdog watchdog;
  const std::optional<std::string> place = GetParam().place(root);
  if (!place) GTEST_SKIP() << "cannot be made here (a read-only file stops nobody running as root)";
  g.places.backgroundFile = forms::fromUtf8(*place);
  const fs::path picture = writePicture(root / "elegida.jpg", 7, 5);
  board.show();
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  auto& d = dialog.c();
  // No folder has been picked yet, and the dialog opens in the users' folder set by the fixture.
  ASSERT_EQ(d.Dir1.path(), forms::fromUtf8(root.string()));
  // The folder may also hold the row's Zandrio.txt, a pipe or a subfolder. None of them is listed,
  // so index 0 is the picture.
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
  EXPECT_TRUE(leftovers(root).empty());
}

INSTANTIATE_TEST_SUITE_P(Places, FailedWrite,
                         ::testing::Values(Failure{"FolderThatDoesNotExist",
                                                   [](const fs::path& r) -> std::optional<std::string> {
                                                     // The folder is not created here, and the save must
                                                     // fail rather than create it.
                                                     return (r / "no_existe" / "Zandrio.txt").string();
                                                   }},
                                           Failure{"FolderWhereTheFileShouldBe",
                                                   [](const fs::path& r) -> std::optional<std::string> {
                                                     fs::create_directories(r / "Zandrio.txt");
                                                     return (r / "Zandrio.txt").string();
                                                   }},
                                           // Neither written into, nor replaced by a file: only a regular
                                           // file is.
                                           Failure{"Pipe",
                                                   [](const fs::path& r) -> std::optional<std::string> {
                                                     // Some file systems have no pipes; the test is then
                                                     // skipped instead of failing for a reason that has
                                                     // nothing to do with the program.
                                                     if (::mkfifo((r / "Zandrio.txt").c_str(), 0600) != 0)
                                                       return std::nullopt;
                                                     return (r / "Zandrio.txt").string();
                                                   }},
                                           Failure{"FullDevice",
                                                   [](const fs::path&) -> std::optional<std::string> {
                                                     // On Linux this device can be opened, but each write
                                                     // to it fails as if the disk were full.
                                                     return "/dev/full";
                                                   }},
                                           Failure{"LinkToEmptyDevice",
                                                   [](const fs::path& r) -> std::optional<std::string> {
                                                     // Bytes written to the null device vanish without an
                                                     // error, so the save counts as failed only if the
                                                     // writer looks at what kind of file it has reached.
                                                     fs::create_symlink("/dev/null", r / "Zandrio.txt");
                                                     return (r / "Zandrio.txt").string();
                                                   }},
                                           Failure{"LinkToAFolder",
                                                   [](const fs::path& r) -> std::optional<std::string> {
                                                     fs::create_directories(r / "carpeta");
                                                     fs::create_symlink("carpeta", r / "Zandrio.txt");
                                                     return (r / "Zandrio.txt").string();
                                                   }},
                                           Failure{"LinkToAPipe",
                                                   [](const fs::path& r) -> std::optional<std::string> {
                                                     if (::mkfifo((r / "tubo").c_str(), 0600) != 0)
                                                       return std::nullopt;
                                                     fs::create_symlink("tubo", r / "Zandrio.txt");
                                                     return (r / "Zandrio.txt").string();
                                                   }},
                                           Failure{"ReadOnlyFile",
                                                   [](const fs::path& r) -> std::optional<std::string> {
                                                     // Root may write to a file whatever its mode, so the
                                                     // case cannot be set up for that user.
                                                     if (::geteuid() == 0) return std::nullopt;
                                                     const fs::path p = r / "Zandrio.txt";
                                                     writeBytes(p, "\"\"\r\n");
                                                     // The folder stays writable, so a rename over the
                                                     // file would succeed in spite of its mode. The
                                                     // writer has to respect the permission of the file
                                                     // itself.
                                                     fs::permissions(p, fs::perms::owner_read);
                                                     return p.string();
                                                   }},
                                           Failure{"NoPlaceSet",
                                                   [](const fs::path&) -> std::optional<std::string> {
                                                     return std::string();
                                                   }}),
                         [](const auto& failure) { return std::string(failure.param.name); });

// --- The file helpers of the runtime -----------------------------------------------------------

TEST(Windows1252, EveryByteStandsForOneCharacter) {
  std::string all;
  // Byte b stands at index b, so after decoding text[b] is the character for that byte. The size
  // check after it proves that no byte, NUL included, was dropped or widened.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const String text = forms::fromWindows1252(all);
  ASSERT_EQ(text.size(), 256u);

  struct Pair {
    unsigned char byte;
    char16_t ch;
  };
  // 0x80 and 0x9C are places where Windows-1252 differs from Latin-1. 0x81 has no character
  // assigned in Windows-1252 and comes through as the control character with the same number.
  for (const Pair& p : {Pair{0x22, u'"'}, Pair{0x80, u'€'}, Pair{0x9C, u'œ'}, Pair{0xD1, u'Ñ'},
                        Pair{0xF1, u'ñ'}, Pair{0xE9, u'é'}, Pair{0xFC, u'ü'}, Pair{0x81, u'\u0081'}})
    EXPECT_EQ(text[p.byte], p.ch) << int(p.byte);
}

// Tests the file helpers by themselves, in a temporary folder, without a runtime or any form.
class TextFiles : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  fs::path root = fs::path(tmp.path().toStdString());
};

TEST_F(TextFiles, LinesEndAtEachCarriageReturnWithItsLineFeed) {
  const fs::path p = root / "lineas.txt";
  // Mixes the line ends: the LF before a lone CR stays in "dos\n", the CR after "tres" ends that
  // line, and the CR LF after it ends an empty one. The last line has no end and is still
  // returned.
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
  // The line has ten characters and the limit is nine. The call fails and leaves the caller's
  // string as it was, instead of giving back a shortened line.
  EXPECT_FALSE(in.lineInput(line, 9));
  EXPECT_EQ(line, u"antes");
}

TEST_F(TextFiles, FailuresAreResultsForTheCaller) {
  forms::TextFile f;
  EXPECT_FALSE(f.open(forms::fromUtf8((root / "no_existe.txt").string()), forms::FileMode::Input));
  EXPECT_FALSE(f.open(forms::fromUtf8((root / "no" / "hay.txt").string()), forms::FileMode::Output));
  EXPECT_FALSE(f.open(u"", forms::FileMode::Output));
  // The length is passed because a literal taken without it would end at the NUL, and the path
  // tested would then be an ordinary one.
  EXPECT_FALSE(f.open(forms::fromUtf8(root.string()) + String(u"/a\0b", 4), forms::FileMode::Output));
  EXPECT_FALSE(f.isOpen());
  String line;
  // With no file open, reading and writing report failure in the same way as a failed open.
  EXPECT_FALSE(f.lineInput(line));
  EXPECT_FALSE(f.writeQuoted(u"x"));

  // Each file is opened for one way only.
  ASSERT_TRUE(f.open(forms::fromUtf8((root / "salida.txt").string()), forms::FileMode::Output));
  EXPECT_FALSE(f.lineInput(line));
  // A second open is refused while a file is open and does not disturb it: the write and the close
  // below still go to salida.txt.
  EXPECT_FALSE(f.open(forms::fromUtf8((root / "otra.txt").string()), forms::FileMode::Output));
  EXPECT_TRUE(f.writeQuoted(u"a\"b"));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(bytesOf(root / "salida.txt"), "\"a\"b\"\r\n");  // nothing is escaped
}

TEST_F(TextFiles, OutputReplacesAFileThatExistsWhole) {
  const fs::path p = root / "vieja.txt";
  writeBytes(p, "\"/una/ruta/mucho/mas/larga/que/la/nueva.jpg\"\r\n");
  // The new line is much shorter than the old one, so any rest of the old text after it would show
  // that the file had been written over in place.
  EXPECT_TRUE(zandrio::writeBackgroundFile(forms::fromUtf8(p.string()), u"/b.jpg"));
  EXPECT_EQ(bytesOf(p), "\"/b.jpg\"\r\n");

  // Until the close, the old file is all there is at its place.
  forms::TextFile out;
  ASSERT_TRUE(out.open(forms::fromUtf8(p.string()), forms::FileMode::Output));
  ASSERT_TRUE(out.writeQuoted(u"/c.jpg"));
  // The output is open and a line has been written, yet a reader still finds the old content; the
  // close is what puts the new file in place.
  EXPECT_EQ(bytesOf(p), "\"/b.jpg\"\r\n");
  EXPECT_TRUE(out.close());
  EXPECT_EQ(bytesOf(p), "\"/c.jpg\"\r\n");

  // A failed write replaces nothing.
  ASSERT_TRUE(out.open(forms::fromUtf8(p.string()), forms::FileMode::Output));
  // Half a surrogate pair has no UTF-8 form, so the write fails. The close then reports failure as
  // well and drops the new file instead of putting it in place.
  EXPECT_FALSE(out.writeQuoted(String(u"/d\xDC00.jpg")));
  EXPECT_FALSE(out.close());
  EXPECT_EQ(bytesOf(p), "\"/c.jpg\"\r\n");
  // Counts the entries of the folder: the file itself is the one that remains, so neither the
  // finished writes nor the failed one left a temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(TextFiles, ALineIsUtf8WhenItIsValidUtf8AndWindows1252Otherwise) {
  const fs::path p = root / "lineas.txt";
  writeBytes(p,
             "\xC3\xB1"
             "and\xC3\xBA \xF0\x9F\x98\x80\r\n"  // UTF-8
             "\xF1"
             "and\xFA\r\n"       // Windows-1252
             "\xC3\xB1\xFF\r\n"  // not UTF-8 all through
             "\xED\xA0\x80\r\n"  // a surrogate is no UTF-8 either
             "\xC1\x81\r\n");    // nor an overlong form
  forms::TextFile in;
  ASSERT_TRUE(in.open(forms::fromUtf8(p.string()), forms::FileMode::Input));
  std::vector<String> lines;
  for (String line; in.lineInput(line);) lines.push_back(line);
  // The choice is made for the whole line: the stray 0xFF turns the valid pair before it into
  // "Ã±". The last line, C1 81, would be "A" to a decoder that let overlong forms pass; here it
  // becomes two characters.
  EXPECT_EQ(lines, (std::vector<String>{u"ñandú 😀", u"ñandú", u"Ã±ÿ", u"í\u00A0\u20AC", u"Á\u0081"}));
}

}  // namespace
