// The board window and its load: the design state every load brings back,
// the theme label, the menu check marks and the background picture.

#include <sys/stat.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "forms/qt/PictureReader.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Watchdog.h"

namespace boardtest {
namespace {

using BoardLoad = Board;

TEST_F(BoardLoad, WindowIsTheGameBoard) {
  board.show();
  EXPECT_EQ(board.caption(), u"ZANDRIO");
  EXPECT_EQ(board.height(), 6165);
  const forms::FormDesign& d = board.design();
  EXPECT_EQ(d.clientWidth, 12255);
  EXPECT_EQ(d.clientHeight, 5925);
  EXPECT_EQ(d.backColor, kWhite);
  EXPECT_EQ(d.border, forms::BorderStyle::Sizable);
  EXPECT_TRUE(d.controlBox);
  EXPECT_TRUE(d.minButton);
  EXPECT_FALSE(d.maxButton);
  EXPECT_EQ(d.icon, forms::FormIcon::Program);
  EXPECT_TRUE(d.centred);
  // "JUGAR" is the one control a person can use at first.
  EXPECT_TRUE(k().cmdGame.hasFocus());
}

// The board is not shown here, so the grid must already stand in the controls before any load.
TEST_F(BoardLoad, GridIsThreeRowsOfFourteenWithUnderlinesAtTheFoot) {
  struct Cell {
    int i, left, top;
  };
  // The samples are the ends of the rows. Columns are 600 apart and rows 720: cell 14 lies at 3600
  // + 13 * 600 = 11400, cell 15 starts the second row at 2160 + 720 = 2880, and cell 29 = 2 * 14 +
  // 1 starts the third.
  for (const Cell& cell : {Cell{1, 3600, 2160}, Cell{14, 11400, 2160}, Cell{15, 3600, 2880},
                           Cell{29, 3600, 3600}, Cell{42, 11400, 3600}}) {
    SCOPED_TRACE(cell.i);
    const forms::Label& l = k().lblLetter(cell.i);
    EXPECT_EQ(l.left(), cell.left);
    EXPECT_EQ(l.top(), cell.top);
    EXPECT_EQ(l.width(), 495);
    EXPECT_EQ(l.height(), 495);
    const forms::Line& u = k().lnLetter(cell.i);
    // The line runs 480 across at 480 down, in a cell of 495, so it stays 15 inside the right and
    // lower edges. Cell 42 gives x2 = 11880 and y = 4080.
    EXPECT_EQ(u.x1(), cell.left);
    EXPECT_EQ(u.x2(), cell.left + 480);
    EXPECT_EQ(u.y1(), cell.top + 480);
    EXPECT_EQ(u.y2(), cell.top + 480);
    EXPECT_EQ(u.borderWidth(), 2);
  }
  EXPECT_EQ(k().lblLetter.count(), 42);
  EXPECT_EQ(k().lnLetter.count(), 42);
  // One name with a single digit and one with two: the index follows the name directly, without
  // padding.
  EXPECT_EQ(std::u16string(k().lnLetter(7).name()), u"lnLetter7");
  EXPECT_EQ(std::u16string(k().lnLetter(42).name()), u"lnLetter42");
}

TEST_F(BoardLoad, LoadPaintsThePanelsBlueAndLeavesTheStrikeBoxes) {
  board.show();
  EXPECT_EQ(k().lblPlayer.backColor(), kBlue);
  EXPECT_EQ(k().lblPlayer2.backColor(), kBlue);
  EXPECT_EQ(k().cmdMore.backColor(), kBlue);
  EXPECT_EQ(k().cmdMore2.backColor(), kBlue);
  EXPECT_EQ(k().cmdOk.backColor(), kBlue);
  EXPECT_EQ(k().Line1.borderColor(), kBlue);
  EXPECT_EQ(k().Line2.borderColor(), kBlue);
  EXPECT_EQ(k().lblShape.backColor(), kBlue);
  EXPECT_EQ(k().txtTheme.backColor(), kBlue);
  // The strike boxes still hold the system colour, which tells them apart from the panels that the
  // load paints with the palette's blue.
  for (int box = 1; box <= 8; ++box) EXPECT_EQ(k().lblStrike(box).backColor(), forms::sys::Highlight);
}

// However the last game ended, the next load starts from the design.
struct LastGame {
  const char* name;
  // Takes a Board because BoardReload is declared only further down and itself needs this type as
  // its parameter. The lambdas given at the instantiation cast back to BoardReload, which holds
  // because the one caller passes the BoardReload test itself.
  void (*play)(Board&);
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failures, instead of
// the raw bytes of the two pointers.
void PrintTo(const LastGame& last, std::ostream* os) { *os << last.name; }

class BoardReload : public Board, public ::testing::WithParamInterface<LastGame> {
 public:
  // The O opens two cells, so the next load has letters to hide as well as strikes to clear. None
  // of the eight misses is in the phrase, and together they fill the eight strike boxes.
  void dieAfterAHit() {
    playTyped(u"SOPA DE FLOR", u"Comida");
    guess(u"O");
    for (StringView miss : {u"B", u"C", u"G", u"H", u"I", u"J", u"K", u"M"}) guess(miss);
    // guess() moves the clock only before its click on "OK", so the last guess needs this further
    // time before the end is checked.
    rt.advance(100);
    ASSERT_EQ(k().lblGame.caption(), u"¡MUERTO!");
  }
  // B and C miss, then S, O and L complete the phrase: the win leaves two strikes and three open
  // cells behind. The empty theme skips the typing, and the theme is confirmed by key 13 alone.
  void winWithStrikes() {
    playTyped(u"SOL", u"");
    for (StringView l : {u"B", u"C", u"S", u"O", u"L"}) guess(l);
    rt.advance(100);
    ASSERT_EQ(k().lblGame.caption(), u"¡SALVADO!");
  }
};

TEST_P(BoardReload, EveryNewGameStartsInTheDesignState) {
  // An ASSERT that fails inside the played helper returns from that helper only, so the checks
  // below still run and may fail as a consequence. Look at the first failure.
  GetParam().play(*this);
  ASSERT_TRUE(k().mnuMenuNew.userClick());

  auto& c = k();
  for (int i = 1; i <= 42; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(c.lblLetter(i).visible());
    EXPECT_EQ(c.lblLetter(i).caption(), u"");
    EXPECT_FALSE(c.lnLetter(i).visible());
  }
  // strikes() writes "_" for an empty caption, so this means eight boxes without a letter.
  EXPECT_EQ(strikes(), u"________");
  for (int box = 1; box <= 8; ++box) EXPECT_EQ(k().lblStrike(box).backColor(), forms::sys::Highlight);
  for (const forms::Control* part :
       std::initializer_list<const forms::Control*>{&c.prt1, &c.prt2, &c.prt3, &c.prt4, &c.prt5, &c.prt6,
                                                    &c.prt7, &c.LnSoga2, &c.Line4, &c.Line5, &c.Line6})
    EXPECT_FALSE(part->visible()) << forms::toUtf8(part->name());
  EXPECT_TRUE(c.prt8.visible());
  // Hidden parts are checked for their place too: one left displaced would go unnoticed here and
  // then appear out of place when the next game's strikes show it.
  EXPECT_EQ(c.prt1.top(), 1680);
  EXPECT_EQ(c.prt7.top(), 1800);
  // An end look sets this caption to its own face, so it has to come back along with the
  // positions.
  EXPECT_EQ(c.prt7.caption(), u"- -");
  EXPECT_EQ(c.prt5.y2(), 4320);
  EXPECT_EQ(c.prt3.x2(), 1680);
  EXPECT_TRUE(c.cmdGame.visible());
  // A finished game puts the focus on one of these two, chosen by blnUseImitacion, so both have to
  // be hidden again.
  EXPECT_FALSE(c.cmdNewGame.visible());
  EXPECT_FALSE(c.cmdImitacion.visible());
  EXPECT_EQ(c.lblGame.caption(), u"NUEVO JUEGO >>>");
  EXPECT_EQ(c.lblGame.foreColor(), zandrio::palette::kDarkBlue);
  EXPECT_FALSE(c.lblRe.visible());
  EXPECT_FALSE(c.lblWords.visible());
  EXPECT_FALSE(c.txtLetter.enabled());
  EXPECT_EQ(c.txtLetter.backColor(), kWhite);
  EXPECT_FALSE(c.txtTheme.visible());
  EXPECT_FALSE(c.cmdConfirm.enabled());
  EXPECT_EQ(c.cmdConfirm.backColor(), RGB(192, 192, 255));
  EXPECT_EQ(c.Line1.borderColor(), kBlue);
  EXPECT_EQ(c.lblPlayer.backColor(), kBlue);
  EXPECT_EQ(c.txtAlfa.text(), u"");
  EXPECT_EQ(c.List1.listCount(), 0);
  EXPECT_FALSE(g.m.blnGuessingOpen);
  // The phrase and its length live in the shared game state, not in the window, so bringing the
  // controls back would not clear them by itself.
  EXPECT_EQ(g.m.strPhrase, u"");
  EXPECT_EQ(g.m.intPhraseLength, 0);
  EXPECT_EQ(board.intLettersFound, 0);
  EXPECT_EQ(board.intStep, 1);

  // The new game plays: the figure follows the strikes again.
  playTyped(u"MAR");
  // S is not in MAR, so it is the first strike: it goes into box 1, the other seven stay "_", and
  // prt1 appears.
  guess(u"S");
  rt.advance(100);
  EXPECT_TRUE(k().prt1.visible());
  EXPECT_EQ(strikes(), u"S_______");
}

INSTANTIATE_TEST_SUITE_P(
    LastGameEnded, BoardReload,
    ::testing::Values(LastGame{"Dead", [](Board& b) { static_cast<BoardReload&>(b).dieAfterAHit(); }},
                      LastGame{"Saved", [](Board& b) { static_cast<BoardReload&>(b).winWithStrikes(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BoardLoad, TypedThemeCarriesOverAndDrawnThemeIsCleared) {
  playTyped(u"MAR", u"Playa");
  ASSERT_EQ(g.m.strTheme, u"Playa");
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(k().lblTheme.caption(), u"Playa");
  // The label is checked right after the click, but the text box only once the clock has moved:
  // its text is not promised before that.
  rt.advance(10);
  EXPECT_EQ(k().txtTheme.text(), u"Playa");

  // Played on the same board, which still carries "Playa". What changes the outcome of the next
  // load is blnThemeFromBank, which playDrawn() sets and playTyped() leaves alone.
  playDrawn(u"SOPA DE FLOR DE CALABAZA", u"COMIDA MEXICANA");
  ASSERT_EQ(k().lblTheme.caption(), u"COMIDA MEXICANA");
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(g.m.strTheme, u"");
  EXPECT_EQ(k().lblTheme.caption(), u"");
  rt.advance(10);
  EXPECT_EQ(k().txtTheme.text(), u"");
}

TEST_F(BoardLoad, DrawnThemeIsClearedAlsoWhenTheBoardIsLoadedFromOutside) {
  // No game is played and no menu used: the state is set by hand, so the clearing can only come
  // from the load that show() brings.
  g.m.strTheme = u"ANIMALES";
  g.m.blnThemeFromBank = true;
  board.show();
  EXPECT_EQ(g.m.strTheme, u"");
  EXPECT_EQ(k().lblTheme.caption(), u"");
  EXPECT_TRUE(g.m.blnThemeFromBank) << "the load leaves the mark itself alone";
}

struct Options {
  bool showSteps, showAnimation, autoWord;
};

TEST_F(BoardLoad, CheckMarksFollowTheOptionsAtEveryLoad) {
  // Each option is on in some rows and off in others, and any two of them differ in at least one
  // row, so marks tied to the wrong option would fail. Between the first two rows all three flip,
  // so a mark left over from the load before would fail too.
  for (const Options& o : {Options{true, false, false}, Options{false, true, true},
                           Options{true, true, false}, Options{false, false, true}}) {
    SCOPED_TRACE(testing::Message() << o.showSteps << o.showAnimation << o.autoWord);
    g.m.blnShowSteps = o.showSteps;
    g.m.blnShowAnimation = o.showAnimation;
    g.m.blnAutoWord = o.autoWord;
    // Unloaded so that show() has to load again, after the options are set. In the first row the
    // board has not been shown yet, and the call must be harmless there as well.
    board.unload();
    board.show();
    EXPECT_EQ(k().mnuMenuLessons.checked(), o.showSteps);
    EXPECT_EQ(k().mnuMenuTime.checked(), o.showAnimation);
    EXPECT_EQ(k().mnuMenuAuto.checked(), o.autoWord);
  }
}

TEST_F(BoardLoad, MenusHoldEveryEntryWithItsShortcut) {
  auto& c = k();
  struct Entry {
    const forms::MenuItem& item;
    // Null marks a menu of the top row; otherwise the parent is compared by address, so it must be
    // the very control and not one with an equal caption.
    const forms::MenuItem* parent;
    StringView caption;
    forms::Shortcut shortcut;
  };
  for (const Entry& e : {Entry{c.mnuMenu, nullptr, u"Menu", forms::Shortcut::None},
                         Entry{c.mnuMenuNew, &c.mnuMenu, u"Nuevo juego", forms::Shortcut::F2},
                         Entry{c.mnuMenuBack, &c.mnuMenu, u"Reelegir jugadores", forms::Shortcut::None},
                         Entry{c.Space, &c.mnuMenu, u"-", forms::Shortcut::None},
                         Entry{c.mnuMenuExit, &c.mnuMenu, u"Salir", forms::Shortcut::None},
                         Entry{c.mnuOptions, nullptr, u"Opciones", forms::Shortcut::None},
                         Entry{c.mnuMenuLessons, &c.mnuOptions, u"Señalar pasos", forms::Shortcut::F3},
                         Entry{c.mnuMenuAuto, &c.mnuOptions, u"Palabra automática", forms::Shortcut::F4},
                         Entry{c.mnuMenuTime, &c.mnuOptions, u"Mostrar animación", forms::Shortcut::None},
                         Entry{c.Space2, &c.mnuOptions, u"-", forms::Shortcut::None},
                         Entry{c.mnuMenuColors, &c.mnuOptions, u"Cambiar diseño", forms::Shortcut::None},
                         Entry{c.mnuHelp, nullptr, u"Ayuda", forms::Shortcut::None},
                         Entry{c.mnuHelpAyuda, &c.mnuHelp, u"Ver la Ayuda", forms::Shortcut::F1},
                         Entry{c.Space3, &c.mnuHelp, u"-", forms::Shortcut::None},
                         Entry{c.mnuHelpAbout, &c.mnuHelp, u"Acerca de Zandrio", forms::Shortcut::None}}) {
    SCOPED_TRACE(forms::toUtf8(e.caption));
    EXPECT_EQ(e.item.caption(), e.caption);
    EXPECT_EQ(e.item.menuParent(), e.parent);
    EXPECT_EQ(e.item.shortcut(), e.shortcut);
    EXPECT_TRUE(e.item.enabled());
  }
}

// --- Background picture ---------------------------------------------------------------------------

class BoardBackground : public Board {
 protected:
  // The size is what the tests later recognise a picture by, so pictures that must be told apart
  // need different widths. EXPECT is used because ASSERT cannot stand in a function that returns a
  // value.
  String writePicture(const char* file, const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const std::filesystem::path path = folder / file;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), format));
    return forms::fromUtf8(path.string());
  }
  // Sets folder and path together, since a path without its folder counts as nothing picked.
  void picked(const String& path) {
    g.m.strBackgroundFolder = forms::fromUtf8(folder.string() + "/");
    g.m.strBackgroundPath = path;
  }

  testsupport::TempFolder temp;
  // Members are initialised in the order they are declared, so temp has to stay above this
  // reference to its path.
  const std::filesystem::path& folder = temp.path();
};

TEST_F(BoardBackground, PicturePickedDuringTheRunIsAppliedAtEveryLoad) {
  picked(writePicture("fondo.png", "PNG", 7, 5));
  board.show();
  EXPECT_EQ(board.picture().width(), 7);
  EXPECT_EQ(board.picture().height(), 5);
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 7);

  picked(writePicture("fondo.jpg", "JPG", 9, 4));
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 9);
  EXPECT_EQ(board.picture().height(), 4);
}

TEST_F(BoardBackground, AnUnchangedPictureIsReadOnceOverManyNewGames) {
  picked(writePicture("fondo.jpg", "JPG", 64, 48));
  board.show();
  // A weak pointer, so that the test does not keep the bitmap alive itself; otherwise expired()
  // below could never become true.
  const std::weak_ptr<const forms::Bitmap> first = board.picture().shared();
  // Counted after the first load, as the level to keep: a bitmap leaked at each new game would
  // raise it by 200 in the loop.
  const long held = forms::Bitmap::alive();
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().shared(), first.lock());
  EXPECT_EQ(forms::Bitmap::alive(), held);

  // Changed since, it is read anew.
  picked(writePicture("fondo.jpg", "JPG", 32, 24));
  // The path is the same as before and only the file behind it differs, so a check of the path
  // alone would keep the old 64 x 48 picture. One bitmap goes and one comes, which leaves the
  // count at held.
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 32);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(forms::Bitmap::alive(), held);
}

// A pick that the background-path file's picture replaces (a "GUARDAR" that failed, another copy of
// the game that saved another picture) is not read at all; once the file gives nothing, the pick
// shows again, read once and then held.
TEST_F(BoardBackground, APickTheFilesPictureReplacesIsNotRead) {
  std::map<String, int> reads;
  // Counts the calls for each path and then hands over to the real reader, so the pictures still
  // load. A path never asked for reads as 0 from the map.
  host.pictureLoader = [&reads](StringView path, forms::PictureRead) {
    ++reads[String(path)];
    return forms::qt::readPicture(path);
  };
  // Width 7 means the pick is shown and width 9 the saved picture.
  const String pick = writePicture("elegida.jpg", "JPG", 7, 5);
  const String saved = writePicture("guardada.jpg", "JPG", 9, 4);
  const std::filesystem::path file = folder / "Zandrio.txt";
  g.places.backgroundFile = forms::fromUtf8(file.string());
  // Written piece by piece: GCC 12 at -O3 takes "literal" + std::string for an overlapping copy.
  const auto save = [&file](const String& path) {
    // Each call replaces the whole content. The stream is a temporary that closes at the end of
    // the statement, so the file is complete before the next load reads it.
    std::ofstream(file, std::ios::binary) << '"' << forms::toUtf8(path) << "\"\r\n";
  };
  save(saved);
  picked(pick);

  board.show();
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 9);
  EXPECT_EQ(reads[pick], 0);

  save(u"");  // none saved: none shown, and the pick is not read for it either
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_TRUE(board.picture().empty());
  EXPECT_EQ(reads[pick], 0);

  std::filesystem::remove(forms::toUtf8(saved));  // the file's picture gone: the pick's turn
  save(saved);
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture().width(), 7);
  EXPECT_EQ(reads[pick], 1);
  const forms::Picture shown = board.picture();
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_EQ(board.picture(), shown) << "held, not decoded anew";
  // This counts calls to the loader, and each load makes one: 1 before the loop and 20 in it. That
  // the picture is held shows in the comparison with shown, not in this number.
  EXPECT_EQ(reads[pick], 21);
}

TEST_F(BoardBackground, AfterXTheBoardHasNoPicture) {
  picked(writePicture("fondo.png", "PNG", 7, 5));
  board.show();
  // Without a picture at this point, the empty one at the end would prove nothing.
  ASSERT_FALSE(board.picture().empty());
  g.m.strBackgroundPath.clear();  // "X" empties the path and keeps the folder
  ASSERT_TRUE(k().mnuMenuNew.userClick());
  EXPECT_TRUE(board.picture().empty());
}

TEST_F(BoardBackground, NothingPickedGivesNoPictureWhateverThePathHolds) {
  // The file exists and is a good picture, but picked() is not called, so the folder is never set;
  // that alone decides that nothing is shown.
  g.m.strBackgroundPath = writePicture("fondo.png", "PNG", 7, 5);
  board.show();
  EXPECT_TRUE(board.picture().empty());
}

TEST_F(BoardBackground, PictureThatNoLongerLoadsDoesNotStopTheLoad) {
  for (const char* broken : {"borrada.jpg", "no_es_foto.jpg"}) {
    SCOPED_TRACE(broken);
    // The first name is never created, so it stands for a missing file; the second is written with
    // plain text, so it opens but does not decode.
    if (std::string(broken) == "no_es_foto.jpg") {
      std::FILE* f = std::fopen((folder / broken).string().c_str(), "w");
      std::fputs("esto no es una foto", f);
      std::fclose(f);
    }
    // The theme and the player's name are checked below to show that a failed picture does not
    // cost the rest of the load.
    g.m.strTheme = u"Playa";
    picked(forms::fromUtf8((folder / broken).string()));
    board.unload();
    board.show();
    EXPECT_TRUE(board.isShown());
    EXPECT_TRUE(board.picture().empty());
    EXPECT_EQ(k().lblTheme.caption(), u"Playa");
    rt.advance(10);
    EXPECT_EQ(k().txtTheme.text(), u"Playa");
    EXPECT_EQ(k().lblPlayer.caption(), u"Jugador 1");
  }
}

TEST_F(BoardBackground, PickedPathThatNowNamesAPipeDoesNotHoldTheLoad) {
  const std::filesystem::path pipe = folder / "fondo.jpg";
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here. Mode 0600 lets the owner open it, so it is not permissions that keep the load from
  // waiting.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  g.m.strTheme = u"Playa";
  picked(forms::fromUtf8(pipe.string()));
  {
    // The inner scope ends the watchdog with the load, so it covers show() and not the checks
    // after it.
    const testsupport::Watchdog watchdog;
    board.show();
  }
  EXPECT_TRUE(board.isShown());
  EXPECT_TRUE(board.picture().empty());
  EXPECT_EQ(k().lblTheme.caption(), u"Playa");
}

}  // namespace
}  // namespace boardtest
