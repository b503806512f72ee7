// The design dialog: the letter design and the transparency reach the board
// while the dialog is open, a picked picture becomes the board's background
// at once, and "GUARDAR" keeps it and closes the dialog.

#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "board/Game.h"
#include "board/Palette.h"
#include "board/frmZandrio.h"
#include "shell/frmDiseno.h"
#include "tests/support/Headless.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using forms::RGB;
using forms::String;

using zandrio::palette::kBlack;
using zandrio::palette::kBlue;
using zandrio::palette::kGreen;
using zandrio::palette::kPureBlue;
using zandrio::palette::kPureRed;
using zandrio::palette::kWhite;

// The path goes through as its raw bytes, so forms::toUtf8 can give the same bytes back. The test
// with names that are no UTF-8 depends on this round trip.
String u16(const fs::path& p) { return forms::fromUtf8(p.string()); }

// Read in binary so that the "\r\n" the tests expect is compared as written. A file that cannot be
// opened gives an empty string, which then fails the comparison instead of throwing.
std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The background-path file's line for a picture. Built by appending: GCC 12 at -O3 takes
// "literal" + std::string for an overlapping copy (-Wrestrict).
std::string lineFor(const fs::path& picture) {
  // The path stands in double quotes and ends in CR LF. With an empty path the same form gives
  // just two quotes and the line end, which the "X" test compares literally.
  std::string line = "\"";
  line += picture.string();
  line += "\"\r\n";
  return line;
}

// Each test gets its own temporary folder, game, board and dialog. The constructor body runs after
// the members are built, so the paths and both forms already exist when it hands them to the game.
class DesignDialog : public testsupport::Headless {
 protected:
  DesignDialog() {
    g.w.frmZandrio = &board;
    g.w.frmDiseño = &dialog;
    g.places.backgroundFile = u16(root / "Zandrio.txt");
    // Folders are kept in the game's state with a closing slash, while Dir1.path() has none except
    // at the root. Comparisons below add or omit the slash accordingly.
    g.places.usersFolder = u16(users) + u"/";
    fs::create_directories(users);
    fs::create_directories(photos);
  }

  // The width serves as the picture's identity: tests tell which file was loaded by it, so
  // pictures in one test that must be told apart need different widths. The format is given
  // outright, so even a file named ".png" holds JPEG data and is kept out of the list by its name
  // alone. The check is EXPECT because ASSERT cannot be used in a function that returns a value.
  fs::path writePicture(const fs::path& p, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    EXPECT_TRUE(image.save(QString::fromStdString(p.string()), "JPG"));
    return p;
  }

  // "Cambiar diseño" on the board.
  void open() {
    // Tests call this again after "GUARDAR" or with the board already showing, so the board is
    // shown only when needed. A failed ASSERT leaves this helper only; the calling test goes on.
    if (!board.isShown()) board.show();
    ASSERT_TRUE(board.c().mnuMenuColors.userClick());
    ASSERT_TRUE(dialog.isShown());
  }

  // Goes to the folder as a person would, one entry at a time from the root.
  void browseTo(const fs::path& folder) {
    auto& d = dialog.c();
    ASSERT_TRUE(d.Dir1.userSelect(0));  // the root
    // Relative to "/" the path loses its leading slash: "/tmp/x/home" gives "tmp", "x", "home",
    // one entry to select for each. fs::relative also resolves symbolic links, so the final check
    // holds only for a folder whose path contains none.
    for (const auto& part : fs::relative(folder, "/")) {
      // Read anew for each part, because the selection before it changed which folders are listed.
      const auto& entries = d.Dir1.entries();
      int found = -1;
      // Open entries are skipped so that a folder already entered is not taken for a child of the
      // same name: in "/home/x/home" the second "home" must not match the first.
      for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        if (!entries[static_cast<std::size_t>(i)].open &&
            entries[static_cast<std::size_t>(i)].label == u16(part))
          found = i;
      ASSERT_GE(found, 0) << part;
      ASSERT_TRUE(d.Dir1.userSelect(found));
    }
    ASSERT_EQ(d.Dir1.path(), u16(folder));
  }

  // Selects by name, turning the position in the list into the index that userSelect takes. The
  // name must be in the list already, so the file has to exist before its folder is listed.
  void pick(const String& name) {
    auto& files = dialog.c().File1.items();
    const auto it = std::find(files.begin(), files.end(), name);
    ASSERT_NE(it, files.end()) << forms::toUtf8(name);
    ASSERT_TRUE(dialog.c().File1.userSelect(static_cast<int>(it - files.begin())));
  }

  // The order of these members matters. Each path is built from the one above it, and both forms
  // take the game by reference. Destruction runs backwards, so the forms go before the game and
  // the temporary folder goes last.
  QTemporaryDir tmp;
  fs::path root = fs::path(tmp.path().toStdString());
  fs::path users = root / "home";
  fs::path photos = users / "ana" / "Fotos";
  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};
  zandrio::frmDiseño dialog{g};
};

TEST_F(DesignDialog, WindowAndSampleWord) {
  open();
  const forms::FormDesign& w = dialog.design();
  EXPECT_EQ(dialog.caption(), u"ESCOJA UN DISEÑO:");
  EXPECT_EQ(w.border, forms::BorderStyle::FixedSingle);
  EXPECT_FALSE(w.controlBox);
  EXPECT_FALSE(w.minButton);
  EXPECT_FALSE(w.maxButton);
  EXPECT_EQ(w.clientWidth, 8895);
  EXPECT_EQ(w.clientHeight, 5175);
  EXPECT_EQ(w.icon, forms::FormIcon::Program);
  EXPECT_FALSE(dialog.userClose());  // "GUARDAR" is the only way out

  auto& d = dialog.c();
  EXPECT_EQ(d.cmdOk.caption(), u"GUARDAR");
  EXPECT_EQ(d.cmdOk.backColor(), kBlue);
  EXPECT_TRUE(d.Option1.hasFocus());
  // The pattern also lets "c.JPG" through, as the picking test below shows.
  EXPECT_EQ(d.File1.pattern(), u"*.jpg");

  const std::array<forms::Line*, 6> underlines = {&d.Line1, &d.Line2, &d.Line3, &d.Line4, &d.Line5, &d.Line6};
  const std::array<String, 6> letters = {u"D", u"I", u"S", u"E", u"Ñ", u"O"};
  // The arrays count from 0 and sample() from 1, hence k + 1.
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k + 1);
    const forms::Label& cell = d.sample(k + 1);
    EXPECT_EQ(cell.caption(), letters[static_cast<std::size_t>(k)]);
    // Cells repeat every 960 units and are 735 wide, leaving a gap of 225. For k = 2, the "S", the
    // cell runs from 4920 to 5655 and its underline from 4920 to 5640.
    EXPECT_EQ(cell.left(), 3000 + 960 * k);
    EXPECT_EQ(cell.top(), 3120);
    EXPECT_EQ(cell.width(), 735);
    EXPECT_EQ(cell.height(), 615);
    EXPECT_EQ(cell.font().size, 26.25);
    const forms::Line& line = *underlines[static_cast<std::size_t>(k)];
    EXPECT_EQ(line.x1(), 3000 + 960 * k);
    EXPECT_EQ(line.x2(), 3720 + 960 * k);
    // The underline lies 15 units above the cell's lower edge, 3120 + 615 = 3735.
    EXPECT_EQ(line.y1(), 3720);
    EXPECT_EQ(line.y2(), 3720);
    EXPECT_EQ(line.borderWidth(), 2);
  }
}

// --- Letter design and transparency ------------------------------------------------------------

struct Opening {
  // The first two fields are the game's state before opening; the others are what the dialog and
  // the game must show afterwards.
  std::int16_t design;
  bool transparent;
  int selected;  // 1 "Normal", 2 "Colores", 3 "Sombrix"
  int boxValue;
  bool boxEnabled;
  // Only "Normal" can keep transparency. Opening on design 1 with the flag set must clear it, so
  // that row starts with true and ends with false.
  bool transparentAfter;
};
// GoogleTest finds this function through the namespace of its argument and uses it to name a
// failing row. It has to stay in the same namespace as Opening.
void PrintTo(const Opening& o, std::ostream* os) {
  *os << "design " << o.design << (o.transparent ? ", transparent" : ", opaque");
}

class DesignDialogOpening : public DesignDialog, public ::testing::WithParamInterface<Opening> {};

// The dialog opens on the current design; the sample then shows the board's cells 1 to 6.
TEST_P(DesignDialogOpening, ShowsTheCurrentDesign) {
  const Opening& o = GetParam();
  // Set before open(), since the dialog takes its options from this state as it opens.
  g.m.intLetterDesign = o.design;
  g.m.blnTransparentLetters = o.transparent;
  open();
  auto& d = dialog.c();
  EXPECT_EQ(d.Option1.value(), o.selected == 1);
  EXPECT_EQ(d.Option2.value(), o.selected == 2);
  EXPECT_EQ(d.Option3.value(), o.selected == 3);
  EXPECT_EQ(d.cmdTrans.value(), o.boxValue);
  EXPECT_EQ(d.cmdTrans.enabled(), o.boxEnabled);
  // Checked before any time passes: the flag is settled by the opening itself, not by the first
  // tick.
  EXPECT_EQ(g.m.blnTransparentLetters, o.transparentAfter);
  // Selecting the matching option during opening must not alter the design it was read from.
  EXPECT_EQ(g.m.intLetterDesign, o.design);

  // The colours follow on a timer, so the sample and the board can be compared only after a tick
  // has passed.
  rt.advance(100);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const forms::Label& sample = dialog.c().sample(k);
    const forms::Label& cell = board.c().lblLetter(k);
    EXPECT_EQ(sample.backColor(), cell.backColor());
    EXPECT_EQ(sample.foreColor(), cell.foreColor());
    EXPECT_EQ(sample.transparent(), cell.transparent());
    // Ties both labels to the expected value; comparing them only with each other would also pass
    // if both were wrong in the same way.
    EXPECT_EQ(sample.transparent(), o.transparentAfter);
  }
}

// The second row matters most for "Normal": opening with opaque letters must leave the box
// cleared, although a click on "Normal" ticks it.
INSTANTIATE_TEST_SUITE_P(Designs, DesignDialogOpening,
                         ::testing::Values(Opening{0, true, 1, 1, true, true},
                                           Opening{0, false, 1, 0, true, false},
                                           Opening{1, true, 2, 0, false, false},
                                           Opening{1, false, 2, 0, false, false},
                                           Opening{2, true, 3, 0, false, false}));

TEST_F(DesignDialog, ChoicesReachTheBoardWithinATickWhileTheDialogIsOpen) {
  open();
  auto& d = dialog.c();
  auto& cell1 = board.c().lblLetter(1);
  auto& cell5 = board.c().lblLetter(5);

  ASSERT_TRUE(d.Option2.userClick());  // "Colores"
  // The game's state changes with the click itself; the board's cells are checked only after the
  // tick that follows.
  EXPECT_EQ(g.m.intLetterDesign, 1);
  EXPECT_FALSE(g.m.blnTransparentLetters);
  EXPECT_FALSE(d.cmdTrans.enabled());
  // A disabled control refuses the click, so userClick gives false and the transparency stays off.
  EXPECT_FALSE(d.cmdTrans.userClick());
  rt.advance(100);
  EXPECT_FALSE(cell1.transparent());
  EXPECT_EQ(cell1.backColor(), kPureRed);
  EXPECT_EQ(cell5.backColor(), kPureBlue);

  ASSERT_TRUE(d.Option3.userClick());  // "Sombrix"
  rt.advance(100);
  EXPECT_EQ(cell1.backColor(), kBlack);
  EXPECT_EQ(cell1.foreColor(), kWhite);
  EXPECT_FALSE(cell1.transparent());

  ASSERT_TRUE(d.Option1.userClick());  // "Normal" ticks the box again
  EXPECT_EQ(d.cmdTrans.value(), 1);
  EXPECT_TRUE(d.cmdTrans.enabled());
  EXPECT_TRUE(g.m.blnTransparentLetters);
  rt.advance(100);
  EXPECT_TRUE(cell1.transparent());
  EXPECT_EQ(cell1.foreColor(), kBlack);
  // The dialog's own label follows the same flag as the board's cells, and turns white with them
  // when the box is cleared below.
  EXPECT_TRUE(d.Label1.transparent());

  ASSERT_TRUE(d.cmdTrans.userClick());  // cleared: white cells
  EXPECT_FALSE(g.m.blnTransparentLetters);
  rt.advance(100);
  EXPECT_FALSE(cell1.transparent());
  EXPECT_EQ(cell1.backColor(), kWhite);
  EXPECT_FALSE(d.Label1.transparent());
  EXPECT_EQ(d.Label1.backColor(), kWhite);
  // The dialog does not block the board, which other tests rely on when they use its menu or close
  // it while the dialog is open.
  EXPECT_TRUE(board.enabled());
}

TEST_F(DesignDialog, NormalChosenAgainTicksTheBoxItWasOpenedWithout) {
  g.m.blnTransparentLetters = false;
  open();
  // "Normal" is already selected here, so the click changes no option value, yet its effect on the
  // box must still take place.
  ASSERT_TRUE(dialog.c().Option1.value());
  ASSERT_EQ(dialog.c().cmdTrans.value(), 0);
  ASSERT_TRUE(dialog.c().Option1.userClick());
  EXPECT_EQ(dialog.c().cmdTrans.value(), 1);
  EXPECT_TRUE(g.m.blnTransparentLetters);
}

TEST_F(DesignDialog, OpensFocusedOnTheSelectedDesignWhichIsTheOptionsOneTabStop) {
  g.m.intLetterDesign = 1;  // "Colores"
  open();
  auto& d = dialog.c();
  EXPECT_TRUE(d.Option2.hasFocus());
  EXPECT_FALSE(d.Option1.value());
  // The options stand first in the tab order, as one stop; "Letras Transparentes" is disabled with "Colores".
  const struct {
    bool forward;
    const forms::Control* to;
  } steps[] = {{true, &d.Dir1}, {true, &d.File1}, {true, &d.cmdOk}, {true, &d.Option2}, {false, &d.cmdOk}};
  // Each step starts from the focus the last one left, so the order counts. The fourth wraps round
  // from "GUARDAR" to "Colores", passing over the two unselected options, and the fifth goes back
  // again.
  for (const auto& step : steps) {
    ASSERT_TRUE(dialog.userTab(step.forward));
    EXPECT_EQ(dialog.activeControl(), step.to) << forms::toUtf8(step.to->name());
  }
  // Moving the focus onto an option must not choose another design.
  EXPECT_TRUE(d.Option2.value());
  EXPECT_EQ(g.m.intLetterDesign, 1);
}

// --- Start folder ------------------------------------------------------------------------------

TEST_F(DesignDialog, StartsInTheUsersFolderThenInTheFolderOfTheLastPick) {
  writePicture(users / "portada.jpg", 4, 4);
  open();
  EXPECT_EQ(dialog.c().Dir1.path(), u16(users));
  EXPECT_EQ(dialog.c().File1.items(), std::vector<String>{u"portada.jpg"});

  // Written after opening but before its folder is entered, which is early enough because the file
  // list is filled on entering.
  writePicture(photos / "playa.jpg", 8, 6);
  browseTo(photos);
  EXPECT_EQ(dialog.c().File1.items(), std::vector<String>{u"playa.jpg"});
  pick(u"playa.jpg");
  ASSERT_TRUE(dialog.c().cmdNormal.userClick());  // "X" leaves the folder alone
  ASSERT_TRUE(dialog.c().cmdOk.userClick());
  // "X" emptied the path, so only the quotes are saved. The folder lives on in the game's state,
  // which is why the reopened dialog starts in it.
  EXPECT_EQ(bytesOf(root / "Zandrio.txt"), "\"\"\r\n");

  open();
  EXPECT_EQ(dialog.c().Dir1.path(), u16(photos));
  EXPECT_EQ(dialog.c().File1.items(), std::vector<String>{u"playa.jpg"});
}

TEST_F(DesignDialog, ListsTheFilesAlsoWhenTheGameRunsInItsStartFolder) {
  writePicture(users / "portada.jpg", 4, 4);
  // The folder list starts where the program runs, so going to the start folder changes nothing.
  struct RunIn {
    explicit RunIn(const fs::path& p) { fs::current_path(p); }
    ~RunIn() { fs::current_path(before); }
    // This initialiser runs before the constructor's body, so it holds the folder from before the
    // change. The destructor restores it even when an assertion leaves the test early, and does so
    // before the fixture removes its temporary folder.
    fs::path before = fs::current_path();
  } runIn(users);
  open();
  EXPECT_EQ(dialog.c().Dir1.path(), u16(users));
  EXPECT_EQ(dialog.c().File1.items(), std::vector<String>{u"portada.jpg"});
}

TEST_F(DesignDialog, OpensWhenItsStartFolderIsGone) {
  struct Case {
    const char* name;
    bool pickedFolderGone;
    bool usersFolderGone;
    fs::path shown;
  };
  // Never created. The start folder falls back step by step: the last pick's folder, then the
  // users' folder, then the root. An empty strBackgroundFolder stands for no pick yet.
  const fs::path gone = root / "borrada";
  for (const Case& c : {Case{"last pick's folder removed", true, false, users},
                        Case{"no users' folder", false, true, "/"}, Case{"neither", true, true, "/"}}) {
    SCOPED_TRACE(c.name);
    g.m.strBackgroundFolder = c.pickedFolderGone ? u16(gone) + u"/" : u"";
    g.places.usersFolder = c.usersFolderGone ? u16(root / "sin_usuarios") + u"/" : u16(users) + u"/";
    open();
    EXPECT_EQ(dialog.c().Dir1.path(), u16(c.shown));
    // The file list has to follow the fallback too, not stay on the folder that is gone.
    EXPECT_EQ(dialog.c().File1.path(), dialog.c().Dir1.path());
    // The dialog must be closed before the next case: opening it while it is open only brings it
    // to the front, and the new start folder would not be read.
    ASSERT_TRUE(dialog.c().cmdOk.userClick());
  }
}

// --- Picking a picture ------------------------------------------------------------------------

TEST_F(DesignDialog, EveryFilePassedOverBecomesTheBackgroundAtOnce) {
  writePicture(photos / "a.jpg", 3, 2);
  writePicture(photos / "b.jpg", 5, 4);
  writePicture(photos / "c.JPG", 7, 6);
  writePicture(photos / "d.png", 9, 9);  // not offered
  open();
  browseTo(photos);
  auto& d = dialog.c();
  ASSERT_EQ(d.File1.items(), (std::vector<String>{u"a.jpg", u"b.jpg", u"c.JPG"}));

  struct Step {
    int index;
    const char* name;
    int width;
  };
  // The last step returns to "b.jpg", to show that a file passed over earlier is loaded again.
  for (const Step& s : {Step{0, "a.jpg", 3}, Step{1, "b.jpg", 5}, Step{2, "c.JPG", 7}, Step{1, "b.jpg", 5}}) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(d.File1.userSelect(s.index));
    EXPECT_EQ(board.picture().width(), s.width);
    EXPECT_EQ(d.Image1.picture(), board.picture());
    EXPECT_EQ(dialog.picture(), board.picture());
    EXPECT_EQ(g.m.strBackgroundPath, u16(photos / s.name));
    EXPECT_EQ(g.m.strBackgroundFolder, u16(photos) + u"/");
  }
  EXPECT_TRUE(board.isShown());
  // No message box was raised along the way.
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(DesignDialog, FileThatDoesNotLoadChangesNothingButTheStartFolder) {
  const fs::path good = writePicture(photos / "buena.jpg", 5, 4);
  { std::ofstream(photos / "falsa.jpg") << "esto no es una foto"; }
  // It must be a real file when the folder is entered, or it would not be listed; it is removed
  // only afterwards.
  writePicture(photos / "quitada.jpg", 3, 3);
  fs::create_directories(users / "otra");
  writePicture(users / "otra" / "vieja.jpg", 2, 2);
  { std::ofstream(users / "otra" / "rota.jpg") << ""; }
  open();
  browseTo(photos);
  pick(u"buena.jpg");
  ASSERT_EQ(board.picture().width(), 5);
  fs::remove(photos / "quitada.jpg");  // gone since the list was made

  for (const char* name : {"falsa.jpg", "quitada.jpg"}) {
    SCOPED_TRACE(name);
    // A failed ASSERT inside pick() would leave only pick(). This wrapper ends the test as well,
    // so the checks below never run on a selection that was not made.
    ASSERT_NO_FATAL_FAILURE(pick(forms::fromUtf8(name)));
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(board.picture().width(), 5);
    EXPECT_EQ(dialog.c().Image1.picture(), board.picture());
    EXPECT_EQ(dialog.picture(), board.picture());
    // The path stays with the last picture that loaded, matching what the board still shows.
    EXPECT_EQ(g.m.strBackgroundPath, u16(good));
  }
  EXPECT_TRUE(host.boxes.empty());

  // The folder is taken all the same, here another than that of the last good pick.
  browseTo(users / "otra");
  pick(u"rota.jpg");
  EXPECT_EQ(g.m.strBackgroundFolder, u16(users / "otra") + u"/");
  EXPECT_EQ(board.picture().width(), 5);
}

// Names are bytes: a name that is no UTF-8 is listed, sorted, entered and picked all the same, and
// its path gives back its very bytes.
TEST_F(DesignDialog, NamesThatAreNoUtf8AreListedEnteredAndPicked) {
  const testsupport::TempFolder temp;
  // The literal is split after \xF1 because a hexadecimal escape takes in every hex digit that
  // follows, and the "a" of "al" is one.
  const fs::path folder = temp /
                          "Fotos de Pe\xF1"
                          "al\xE9n";               // Latin-1
  const fs::path inner = folder / "\xED\xA0\x80";  // an encoded surrogate, no UTF-8
  fs::create_directories(inner);
  // Made under a plain name, then named by their bytes: Qt would make valid UTF-8 of them.
  const auto picture = [&](const fs::path& p, int width) {
    // The rename moves "hecha.jpg" away, so the same plain name is free for the next picture.
    fs::rename(writePicture(temp / "hecha.jpg", width, 2), p);
  };
  struct Name {
    const char* bytes;
    int width;
  };
  // In the order the list shows them: a byte that is no UTF-8 sorts after every letter.
  const Name names[] = {{"cafe.jpg", 2},    {"caf\xC3\xA9.jpg", 3}, {"cafez.jpg", 4},
                        {"caf\xE9.jpg", 5}, {"\xED.jpg", 6},        {"\xED\xA0\x80.jpg", 7}};
  for (const Name& n : names) picture(folder / n.bytes, n.width);
  picture(folder / "caf\xE9.png", 9);  // not offered
  picture(inner / "dentro.jpg", 8);

  g.m.strBackgroundFolder = u16(temp.path()) + u"/";
  open();
  auto& d = dialog.c();
  // The folder is listed, and entered, under the name its bytes give.
  const auto entryOf = [&](const fs::path& p) {
    const auto& entries = d.Dir1.entries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
      if (!entries[static_cast<std::size_t>(i)].open &&
          entries[static_cast<std::size_t>(i)].label == u16(p.filename()))
        return i;
    return -1;
  };
  ASSERT_GE(entryOf(folder), 0);
  ASSERT_TRUE(d.Dir1.userSelect(entryOf(folder)));
  // Compared as bytes, so a conversion that replaced an invalid byte would be noticed.
  ASSERT_EQ(forms::toUtf8(d.Dir1.path()), folder.string());

  std::vector<String> listed;
  for (const Name& n : names) listed.push_back(forms::fromUtf8(n.bytes));
  // Valid "é" sorts beside "e", before "cafez.jpg", while the lone byte \xE9 comes after it. The
  // indexes used below depend on this order.
  ASSERT_EQ(d.File1.items(), listed);
  for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
    const Name& n = names[i];
    SCOPED_TRACE(n.bytes);
    ASSERT_TRUE(d.File1.userSelect(i));
    EXPECT_EQ(board.picture().width(), n.width);
    EXPECT_EQ(d.Image1.picture(), board.picture());
    EXPECT_EQ(forms::toUtf8(g.m.strBackgroundPath), (folder / n.bytes).string());
    // The board reads it again at its next load, within the run.
    ASSERT_TRUE(board.c().mnuMenuNew.userClick());
    EXPECT_EQ(board.picture().width(), n.width);
  }

  // And a folder named so within it.
  ASSERT_GE(entryOf(inner), 0);
  ASSERT_TRUE(d.Dir1.userSelect(entryOf(inner)));
  EXPECT_EQ(forms::toUtf8(d.Dir1.path()), inner.string());
  ASSERT_EQ(d.File1.items(), std::vector<String>{u"dentro.jpg"});
  ASSERT_TRUE(d.File1.userSelect(0));
  EXPECT_EQ(board.picture().width(), 8);
  EXPECT_EQ(forms::toUtf8(g.m.strBackgroundFolder), inner.string() + "/");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(DesignDialog, PickInTheRootGivesTheRootWithOneSlash) {
  open();
  auto& d = dialog.c();
  ASSERT_TRUE(d.Dir1.userSelect(0));
  ASSERT_EQ(d.Dir1.path(), u"/");
  // No picture may be put in the real root, so the file list is pointed at one elsewhere: the pick
  // then names "/raiz.jpg", which does not load, and only the folder is taken.
  writePicture(root / "raiz.jpg", 2, 2);
  // This parts the file list from the folder list. The picked path is made from Dir1's folder and
  // the file's name, not from File1's folder.
  d.File1.setPath(u16(root));
  ASSERT_EQ(d.File1.items(), std::vector<String>{u"raiz.jpg"});
  ASSERT_TRUE(d.File1.userSelect(0));
  // Elsewhere a slash is added after the folder; the root already ends in one and must not become
  // "//".
  EXPECT_EQ(g.m.strBackgroundFolder, u"/");
  EXPECT_TRUE(g.m.strBackgroundPath.empty());
  EXPECT_TRUE(board.picture().empty());
}

TEST_F(DesignDialog, XRemovesTheBackgroundAndKeepsTheFolder) {
  writePicture(photos / "playa.jpg", 8, 6);
  open();
  browseTo(photos);
  pick(u"playa.jpg");
  ASSERT_FALSE(board.picture().empty());

  ASSERT_TRUE(dialog.c().cmdNormal.userClick());
  EXPECT_TRUE(board.picture().empty());
  EXPECT_TRUE(dialog.picture().empty());
  EXPECT_TRUE(dialog.c().Image1.picture().empty());
  EXPECT_TRUE(g.m.strBackgroundPath.empty());
  EXPECT_EQ(g.m.strBackgroundFolder, u16(photos) + u"/");

  // The next game: the pick's folder is set but the path is empty, so no picture.
  ASSERT_TRUE(board.c().mnuMenuNew.userClick());
  EXPECT_TRUE(board.picture().empty());
}

TEST_F(DesignDialog, OpeningShowsTheBoardsPictureInThePreview) {
  writePicture(photos / "playa.jpg", 8, 6);
  // Both values are set before the board is shown, since it loads its background at that point.
  g.m.strBackgroundFolder = u16(photos) + u"/";
  g.m.strBackgroundPath = u16(photos / "playa.jpg");
  board.show();
  ASSERT_EQ(board.picture().width(), 8);
  open();
  EXPECT_EQ(dialog.c().Image1.picture(), board.picture());
  EXPECT_EQ(dialog.picture(), board.picture());
  EXPECT_TRUE(dialog.c().Image1.stretch());
}

TEST_F(DesignDialog, PickWhileTheBoardIsClosedLoadsItWithoutShowingIt) {
  writePicture(photos / "playa.jpg", 8, 6);
  open();
  // Closing the board leaves the dialog open, so a pick can now meet a board that is not loaded.
  ASSERT_TRUE(board.userClose());
  ASSERT_FALSE(board.isLoaded());

  browseTo(photos);
  pick(u"playa.jpg");
  EXPECT_TRUE(board.isLoaded());
  EXPECT_FALSE(board.isShown());
  EXPECT_EQ(board.picture().width(), 8);

  ASSERT_TRUE(dialog.c().cmdOk.userClick());
  // "GUARDAR" shows the board that the pick had only loaded, with the picture still in place.
  EXPECT_TRUE(board.isShown());
  EXPECT_EQ(board.picture().width(), 8);
  EXPECT_EQ(bytesOf(root / "Zandrio.txt"), lineFor(photos / "playa.jpg"));

  // "X" too loads a closed board, which then has no picture.
  open();
  ASSERT_TRUE(board.userClose());
  ASSERT_TRUE(dialog.c().cmdNormal.userClick());
  EXPECT_TRUE(board.isLoaded());
  EXPECT_FALSE(board.isShown());
  EXPECT_TRUE(board.picture().empty());
}

// --- "GUARDAR" ---------------------------------------------------------------------------------

TEST_F(DesignDialog, GuardarSavesShowsTheBoardAndCloses) {
  writePicture(photos / "playa.jpg", 8, 6);
  open();
  browseTo(photos);
  pick(u"playa.jpg");
  ASSERT_TRUE(dialog.c().Option3.userClick());

  ASSERT_TRUE(dialog.c().cmdOk.userClick());
  EXPECT_EQ(bytesOf(root / "Zandrio.txt"), lineFor(photos / "playa.jpg"));
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(rt.activeForm(), &board);
  EXPECT_TRUE(host.boxes.empty());
  // The design stays for the run; the dialog's timer is gone with it.
  rt.advance(300);
  EXPECT_EQ(g.m.intLetterDesign, 2);
  EXPECT_EQ(board.c().lblLetter(1).backColor(), kBlack);
  EXPECT_FALSE(dialog.isLoaded());
}

TEST_F(DesignDialog, ReopeningWhileOpenOnlyBringsItToTheFront) {
  writePicture(photos / "playa.jpg", 8, 6);
  open();
  browseTo(photos);
  pick(u"playa.jpg");
  ASSERT_TRUE(dialog.c().Option2.userClick());
  // Puts the board in front first, so that the active form has to change for the check below to
  // pass.
  board.show();
  ASSERT_TRUE(board.c().mnuMenuColors.userClick());
  EXPECT_EQ(rt.activeForm(), &dialog);
  // The folder alone would prove little, since a newly opened dialog also starts in the last
  // pick's folder; the selected file is checked with it.
  EXPECT_EQ(dialog.c().Dir1.path(), u16(photos));
  EXPECT_EQ(dialog.c().File1.fileName(), u"playa.jpg");
  EXPECT_TRUE(dialog.c().Option2.value());
}

TEST_F(DesignDialog, GuardarTurnsGreenUnderThePointerAndBlueOverTheDialog) {
  open();
  auto& ok = dialog.c().cmdOk;
  ASSERT_TRUE(ok.userMouseMove());
  EXPECT_EQ(ok.backColor(), kGreen);
  ASSERT_TRUE(dialog.c().cmdNormal.userMouseMove());  // another control: still green
  EXPECT_EQ(ok.backColor(), kGreen);
  // Only movement over the dialog's own surface restores the blue; leaving the button for another
  // control does not.
  ASSERT_TRUE(dialog.userMouseMove());
  EXPECT_EQ(ok.backColor(), kBlue);
}

}  // namespace
