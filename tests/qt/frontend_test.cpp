// The front end on Qt's offscreen platform: real Qt input reaches the model
// only through its user entries, and the widgets show what the model holds.

#include "forms/qt/FrontEnd.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/qt/Look.h"
#include "tests/qt/MessageBoxes.h"

namespace {

using forms::RGB;

// The colours differ from one another and from the white window, so one sampled pixel tells which
// control was drawn there.
constexpr forms::Colour kRed = RGB(255, 0, 0);
constexpr forms::Colour kGreen = RGB(0, 128, 0);
constexpr forms::Colour kOpaque = RGB(200, 30, 30);
constexpr forms::Colour kYellow = RGB(255, 255, 0);
constexpr forms::Colour kCyan = RGB(0, 200, 200);
constexpr forms::Colour kDot = RGB(0, 0, 200);

// Places in twips; the comments give them in pixels.
struct SampleControls : forms::ControlSet {
  // The order of the members below matters to the focus tests: the text box comes first in the tab
  // order, and Tab goes from cmdGo over the disabled cmdOff to chkMark.
  explicit SampleControls(forms::Form& f) : ControlSet(f) {}

  // There are 15 twips to the pixel, so 600 is 40 and 1200 is 80. The repaint test repeats this
  // rectangle in pixels and must change with it.
  forms::Label lblOpaque{
      *this, {.name = u"lblOpaque", .at = {600, 600, 1200, 600}, .backColor = kOpaque}};  // 40,40 80x40
  // Black on a white window: if this label were drawn in spite of being hidden, the sample at its
  // place would turn black.
  forms::Label lblHidden{
      *this,
      {.name = u"lblHidden", .at = {2250, 600, 600, 300}, .backColor = RGB(0, 0, 0), .visible = false}};
  // The border lies inside the box, on columns 100 to 102 at the left. The drawing test reads 101
  // and 102 as red and 99 as white.
  forms::Shape shpBox{*this,
                      {.name = u"shpBox",
                       .at = {1500, 1800, 1500, 750},
                       .borderColor = kRed,
                       .borderWidth = 3}};  // 100,120 100x50
  // The circle takes the box's shorter side, 40, and is centred across the longer one: 220 + (60 -
  // 40) / 2 = 230. The box's corners therefore stay white.
  forms::Shape shpDot{*this,
                      {.name = u"shpDot",
                       .at = {3300, 1800, 900, 600},  // 220,120 60x40: a circle 40 across at 230,120
                       .shape = forms::ShapeKind::Circle,
                       .filled = true,
                       .fillColor = kDot}};
  // At 3300 / 15 = 220 a width of three covers rows 219 to 221, so row 223 is already clear of it.
  forms::Line lnRule{
      *this, {.name = u"lnRule", .x1 = 150, .y1 = 3300, .x2 = 4500, .y2 = 3300, .color = kGreen, .width = 3}};
  // The limit of five is what cuts "abcdefgh" to "abcde" and what the pasted "12" after "cde" just
  // fills.
  forms::TextBox txtEntry{*this,
                          {.name = u"txtEntry", .at = {150, 3600, 2400, 405}, .maxLength = 5}};  // 10,240
  forms::CommandButton cmdGo{*this,
                             {.name = u"cmdGo",
                              .at = {3000, 3600, 1200, 405},  // 200,240 80x27
                              .caption = u"Ir",
                              .backColor = RGB(0, 0, 255),
                              .graphical = true}};
  // Stands between cmdGo and chkMark so that Tab has a disabled control to pass over.
  forms::CommandButton cmdOff{
      *this, {.name = u"cmdOff", .at = {4500, 3600, 1200, 405}, .caption = u"No", .enabled = false}};
  forms::CheckBox chkMark{*this, {.name = u"chkMark", .at = {150, 4200, 2000, 300}, .caption = u"Marca"}};
  forms::ListBox lstItems{*this, {.name = u"lstItems", .at = {2700, 4200, 1500, 600}}};  // 180,280 100x40
  forms::Frame fraBox{
      *this,
      {.name = u"fraBox", .at = {4500, 150, 1800, 1500}, .backColor = kYellow, .border = false}};  // 300,10
  // The place counts from the frame's corner, not the window's: 300 + 10 = 310 across and 10 + 10
  // = 20 down.
  forms::Label lblInFrame{
      *this,
      {.name = u"lblInFrame", .parent = &fraBox, .at = {150, 150, 600, 300}, .backColor = kCyan}};  // 310,20
  forms::MenuItem mnuFile{*this, {.name = u"mnuFile", .caption = u"Archivo"}};
  // Starts checked, so the first F3 that arrives clears the mark, and a test can tell a refused F3
  // by the mark still being there.
  forms::MenuItem mnuFileMark{*this,
                              {.name = u"mnuFileMark",
                               .parent = &mnuFile,
                               .caption = u"Marca",
                               .shortcut = forms::Shortcut::F3,
                               .checked = true}};
  // A caption of a single hyphen becomes a separator in the Qt menu.
  forms::MenuItem mnuFileSep{*this, {.name = u"mnuFileSep", .parent = &mnuFile, .caption = u"-"}};
  // No handler is wired for this entry, so its mark must survive being triggered.
  forms::MenuItem mnuFileFixed{
      *this, {.name = u"mnuFileFixed", .parent = &mnuFile, .caption = u"Fija", .checked = true}};
};

// A window of 440 x 320 pixels whose handlers record what reached them, so that a test can tell an
// event that ran a handler from one that merely changed a widget. The two flags make the handlers
// work against the input that called them.
class frmSample : public forms::FormOf<SampleControls> {
 public:
  explicit frmSample(forms::Runtime& rt)
      : FormOf(rt, {.name = u"frmSample",
                    .caption = u"Muestra",
                    .clientWidth = 6600,
                    .clientHeight = 4800,
                    .border = forms::BorderStyle::FixedSingle}) {}

  // Holds the codes as they arrived, before the handler replaces or drops them.
  std::vector<std::int16_t> keys;
  int goClicks = 0, picks = 0, labelClicks = 0, labelDblClicks = 0, ticks = 0;
  bool refuseTick = false;  // the check box's handler clears it again
  bool closeOnGo = false;   // the button unloads its own window

 protected:
  void wire() override {
    auto& k = c();
    // The key comes by reference, and what the handler leaves in it is what gets typed: 'x' enters
    // the text as 'y', and 0 enters nothing.
    k.txtEntry.onKeyPress = [this](std::int16_t& key) {
      keys.push_back(key);
      if (key == 'x') key = 'y';
      if (key == '!') key = 0;
    };
    // The count goes up before the unload, since the unload takes the window away while its own
    // button's click is still running.
    k.cmdGo.onClick = [this] {
      ++goClicks;
      if (closeOnGo) unload();
    };
    k.lblOpaque.onClick = [this] { ++labelClicks; };
    k.lblOpaque.onDblClick = [this] { ++labelDblClicks; };
    // Asking for the value 1 limits the refusal to a fresh tick. A click that clears the box is
    // counted and left alone.
    k.chkMark.onClick = [this] {
      ++ticks;
      if (refuseTick && c().chkMark.value() == 1) c().chkMark.setValue(0);
    };
    k.lstItems.onClick = [this] { ++picks; };
    // The mark changes because this handler changes it; triggering the entry does not by itself
    // flip the model's value.
    k.mnuFileMark.onClick = [this] { c().mnuFileMark.setChecked(!c().mnuFileMark.checked()); };
  }
};

// Goes through the model's own channel functions, so the tests need not know how a Colour packs
// its red, green and blue.
QColor rgbOf(forms::Colour c) { return QColor(forms::redOf(c), forms::greenOf(c), forms::blueOf(c)); }

// Counts paint events and what they covered.
class PaintWatch : public QObject {
 public:
  // The watch sees the widget's events before the widget does. Qt drops the filter when the watch
  // is destroyed, so a watch local to a test needs no removal.
  explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;
  QRegion region;
  void reset() {
    paints = 0;
    region = QRegion();
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints;
      // Adds up the areas of all paints since the last reset, in the watched widget's coordinates,
      // so a test can ask about an update that came in several pieces.
      region += static_cast<QPaintEvent*>(e)->region();
    }
    // False passes the event on, so the watched widget still paints itself.
    return false;
  }
};

// Counts the title changes Qt announces to a widget, which shows how often a caption was really
// pushed rather than merely set in the model.
class TitleWatch : public QObject {
 public:
  explicit TitleWatch(QWidget* w) { w->installEventFilter(this); }
  int changes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowTitleChange) ++changes;
    return false;
  }
};

// Handling one event may post others, such as a paint after a layout change. Three rounds let
// those follow-up events run before a test looks at the result.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Gives each test its own front end, runtime and sample form. The runtime's clock is virtual, so
// time does not pass by itself during a test.
class QtFrontEnd : public ::testing::Test {
 protected:
  // Attaching comes before any form is shown, because the front end opens its windows for the
  // forms of this runtime.
  void SetUp() override { fe.attach(rt); }

  // Shows the form and lets its first events run, so the widget lookups that follow find a window
  // that is already open. After an unload it opens the form anew.
  QWidget* open() {
    form.show();
    settle();
    return fe.windowOf(form);
  }
  SampleControls& k() { return form.c(); }
  // Looked up at each call rather than kept, because an unload destroys the window and its widgets
  // and the next opening makes new ones.
  QLineEdit* entry() { return static_cast<QLineEdit*>(fe.widgetOf(k().txtEntry)); }
  // For controls the client area draws itself, such as labels: they are clicked through the client
  // widget at the control's point, not through a widget of their own.
  void clickAt(const forms::Control& c) {
    QTest::mouseClick(fe.clientOf(form), Qt::LeftButton, {}, fe.clientPointOf(c));
  }
  // Searches all menus of the window for the exact text. Gives nullptr when no action has it, so
  // callers assert on the result before using it.
  QAction* action(const QString& text) {
    for (QAction* a : fe.windowOf(form)->findChildren<QAction*>())
      if (a->text() == text) return a;
    return nullptr;
  }

  // Icons of one colour each: the program's in two sizes, the help window's in one.
  static forms::Picture plain(int size, std::uint32_t argb) {
    // One entry per pixel, 256 for a 16 x 16 icon, all of the same colour, so any pixel read back
    // identifies the icon.
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                                            argb);
    return forms::Picture::fromPixels(size, size, pixels.data());
  }
  // The program's icon is blue and the help window's is green. They also differ in their sizes, so
  // a window wearing the wrong one fails on either count.
  const std::vector<forms::Picture> programIcon{plain(16, 0xFF0000FFu), plain(32, 0xFF0000FFu)};
  const std::vector<forms::Picture> helpIcon{plain(16, 0xFF00FF00u)};

  // The order of these members matters: the icons are ready before fe takes them, rt is given fe,
  // and form is given rt. They are destroyed in reverse, so the form goes while its runtime and
  // front end still exist.
  forms::qt::FrontEnd fe{{.program = programIcon, .help = helpIcon}};
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  frmSample form{rt};
};

// --- keys -----------------------------------------------------------------------------------

TEST_F(QtFrontEnd, RealKeysReachTheKeyPressHandlerWhichMayReplaceOrDropThem) {
  // The widget must follow the model and not the raw keys: 'a' stays, 'x' turns into 'y', '!'
  // vanishes and 'b' stays. That gives "ayb" with the caret after its third character, while the
  // handler has seen all four keys.
  open();
  QTest::keyClicks(entry(), "ax!b");

  EXPECT_EQ(form.keys, (std::vector<std::int16_t>{'a', 'x', '!', 'b'}));
  EXPECT_EQ(k().txtEntry.text(), u"ayb");
  EXPECT_EQ(entry()->text(), "ayb");
  EXPECT_EQ(entry()->cursorPosition(), 3);
}

TEST_F(QtFrontEnd, ControlKeysArriveAsTheirClassicCodes) {
  open();
  struct Case {
    Qt::Key key;
    std::int16_t code;
    const char16_t* textAfter;
  };
  // The rows build on one another: Backspace comes first and shortens "abc" to "ab", and the three
  // keys after it must leave that text alone.
  const Case cases[] = {
      {Qt::Key_Backspace, 8, u"ab"},
      {Qt::Key_Return, 13, u"ab"},  // a one-line box takes no line end
      {Qt::Key_Enter, 13, u"ab"},
      {Qt::Key_Escape, 27, u"ab"},
  };
  QTest::keyClicks(entry(), "abc");
  for (const Case& c : cases) {
    // Without this, the codes of "abc" and of earlier rows would still be in the list, and the
    // comparison with a single code would fail.
    form.keys.clear();
    QTest::keyClick(entry(), c.key);
    EXPECT_EQ(form.keys, std::vector<std::int16_t>{c.code}) << c.code;
    EXPECT_EQ(k().txtEntry.text(), c.textAfter) << c.code;
    EXPECT_EQ(entry()->text(), QString::fromUtf16(c.textAfter)) << c.code;
  }
}

TEST_F(QtFrontEnd, TheTextBoxNeverEditsItself) {
  open();
  auto& box = k().txtEntry;

  // The box is full after 'e', so 'f', 'g' and 'h' change neither the model nor the widget.
  QTest::keyClicks(entry(), "abcdefgh");  // the maximum length is 5
  EXPECT_EQ(box.text(), u"abcde");
  EXPECT_EQ(entry()->text(), "abcde");

  QTest::keyClick(entry(), Qt::Key_Home);
  EXPECT_EQ(box.selStart(), 0);
  // Two steps to the right with Shift stretch the selection from the caret's place: the start
  // stays at 0 and the length grows to 2.
  QTest::keyClick(entry(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(entry(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(box.selStart(), 0);
  EXPECT_EQ(box.selLength(), 2);
  EXPECT_EQ(entry()->selectedText(), "ab");

  // With "ab" selected, Delete removes the whole selection rather than one character, which turns
  // "abcde" into "cde".
  QTest::keyClick(entry(), Qt::Key_Delete);
  EXPECT_EQ(box.text(), u"cde");
  QTest::keyClick(entry(), Qt::Key_End);
  EXPECT_EQ(box.selStart(), 3);

  // A paste stops at the first line end, and the maximum length still holds.
  QGuiApplication::clipboard()->setText("12\n34");
  // Of "12", a line end and "34", just the "12" arrives, and it brings the text to the full five
  // characters.
  QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.text(), u"cde12");
  EXPECT_EQ(entry()->text(), "cde12");
  // The eight are the typed "abcdefgh": the three letters that no longer fitted still reached the
  // handler, while Home, End, the arrows, Delete and the paste did not.
  EXPECT_TRUE(form.keys.size() == 8u) << "a paste is no key press";

  // What the model sets is what the box shows.
  box.setText(u"zz");
  fe.sync();
  EXPECT_EQ(entry()->text(), "zz");
  // Text set by the program puts the caret back at the start, unlike typed text, which leaves it
  // behind the last character.
  EXPECT_EQ(entry()->cursorPosition(), 0);
}

TEST_F(QtFrontEnd, APasswordCharacterShowsInPlaceOfTheText) {
  open();
  auto& box = k().txtEntry;
  // The bullets are the widget's actual text, one for each of the model's characters. The widget
  // therefore no longer holds "abc", and the model is the one place to read it from.
  box.setText(u"abc");
  box.setPasswordChar(u'•');
  fe.sync();
  EXPECT_EQ(entry()->text(), QString::fromUtf16(u"•••"));
  EXPECT_EQ(box.text(), u"abc");
}

// --- the pointer ------------------------------------------------------------------------------

TEST_F(QtFrontEnd, ClicksReachTheModel) {
  open();
  // The button has a Qt widget of its own and is clicked there. The label below is drawn by the
  // client area and is clicked through it.
  QTest::mouseClick(fe.widgetOf(k().cmdGo), Qt::LeftButton);
  EXPECT_EQ(form.goClicks, 1);

  clickAt(k().lblOpaque);
  EXPECT_EQ(form.labelClicks, 1);
  // A double click as the window system gives it: press, release, double click, release.
  QWidget* window = fe.windowOf(form);
  // This goes to the native window, so the label's point has to be mapped out of the client area,
  // which lies below the menu bar. Together with the click before it, the first press makes two
  // label clicks.
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                     fe.clientOf(form)->mapTo(window, fe.clientPointOf(k().lblOpaque)));
  EXPECT_EQ(form.labelClicks, 2) << "the first press is a click";
  EXPECT_EQ(form.labelDblClicks, 1);

  // A click in the text box puts the model's caret where it lands.
  k().txtEntry.setText(u"hola");
  fe.sync();
  // Two pixels from the right edge lies far beyond the short "hola", so the caret goes behind its
  // fourth character. One pixel from the left edge puts it before the first.
  QTest::mouseClick(entry(), Qt::LeftButton, {}, QPoint(entry()->width() - 2, entry()->height() / 2));
  EXPECT_EQ(k().txtEntry.selStart(), 4);
  QTest::mouseClick(entry(), Qt::LeftButton, {}, QPoint(1, entry()->height() / 2));
  EXPECT_EQ(k().txtEntry.selStart(), 0);
  EXPECT_EQ(entry()->cursorPosition(), 0);
}

TEST_F(QtFrontEnd, ACheckBoxShowsTheModelsValueNotItsOwnToggle) {
  open();
  auto* box = static_cast<QAbstractButton*>(fe.widgetOf(k().chkMark));
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(k().chkMark.value(), 1);
  EXPECT_TRUE(box->isChecked());

  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(k().chkMark.value(), 0);
  EXPECT_FALSE(box->isChecked());

  // Now the handler sets the value back to 0 during the click. Qt's own toggle would leave the box
  // checked, so this shows that the widget is put back in line with the model afterwards.
  form.refuseTick = true;
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(k().chkMark.value(), 0);
  EXPECT_FALSE(box->isChecked());
}

TEST_F(QtFrontEnd, AListSelectsThroughTheModel) {
  open();
  auto& list = k().lstItems;
  // The items go into the model alone; the sync after the loop is what fills the Qt list.
  for (const char16_t* item : {u"uno", u"dos", u"tres"}) list.addItem(item);
  fe.sync();
  auto* view = static_cast<QListWidget*>(fe.widgetOf(list));
  ASSERT_EQ(view->count(), 3);

  // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and not
  // to the list widget. Rows count from 0: item 1 is "dos".
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
  EXPECT_EQ(list.listIndex(), 1);
  EXPECT_EQ(form.picks, 1);
  EXPECT_EQ(view->currentRow(), 1);

  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(list.listIndex(), 2);
  EXPECT_EQ(view->currentRow(), 2);
  // The index is already 2, so nothing changes and no click is raised: picks stays at 2, one from
  // the mouse and one from the first Down.
  QTest::keyClick(view, Qt::Key_Down);  // already the last
  EXPECT_EQ(form.picks, 2);

  list.clear();
  fe.sync();
  EXPECT_EQ(view->count(), 0);
}

// One enabled and one disabled control of every kind that the pointer can
// land on, each 80 x 20 pixels, a row per kind; then a shape, a line, a
// hidden label and frames beside them, and a shape, a line and a disabled
// text box each over a label.
struct KindsControls : forms::ControlSet {
  explicit KindsControls(forms::Form& f) : ControlSet(f) {}
  // Columns lie 110 pixels apart and rows 30, which leaves gaps between the 80 x 20 controls. For
  // example, at(1, 2) is {1800, 1050} twips, or 120, 70 in pixels.
  static forms::Place at(int column, int row) { return {150 + 1650 * column, 150 + 450 * row, 1200, 300}; }

  forms::Label lblOn{*this, {.name = u"lblOn", .at = at(0, 0), .caption = u"Sí"}};
  forms::Label lblOff{*this, {.name = u"lblOff", .at = at(1, 0), .caption = u"No", .enabled = false}};
  forms::TextBox txtOn{*this, {.name = u"txtOn", .at = at(0, 1)}};
  forms::TextBox txtOff{*this, {.name = u"txtOff", .at = at(1, 1), .enabled = false}};
  forms::CommandButton cmdOn{*this, {.name = u"cmdOn", .at = at(0, 2), .caption = u"Sí"}};
  forms::CommandButton cmdOff{*this, {.name = u"cmdOff", .at = at(1, 2), .caption = u"No", .enabled = false}};
  forms::CommandButton cmdArtOn{*this, {.name = u"cmdArtOn", .at = at(0, 3), .graphical = true}};
  forms::CommandButton cmdArtOff{*this,
                                 {.name = u"cmdArtOff", .at = at(1, 3), .graphical = true, .enabled = false}};
  forms::FormsButton cmdOkOn{*this, {.name = u"cmdOkOn", .at = at(0, 4), .caption = u"OK"}};
  forms::FormsButton cmdOkOff{*this,
                              {.name = u"cmdOkOff", .at = at(1, 4), .caption = u"OK", .enabled = false}};
  forms::OptionButton optOn{*this, {.name = u"optOn", .at = at(0, 5), .caption = u"Sí"}};
  forms::OptionButton optOff{*this, {.name = u"optOff", .at = at(1, 5), .caption = u"No", .enabled = false}};
  forms::OptionButton optArtOn{*this, {.name = u"optArtOn", .at = at(0, 6), .graphical = true}};
  forms::OptionButton optArtOff{*this,
                                {.name = u"optArtOff", .at = at(1, 6), .graphical = true, .enabled = false}};
  forms::CheckBox chkOn{*this, {.name = u"chkOn", .at = at(0, 7), .caption = u"Sí"}};
  forms::CheckBox chkOff{*this, {.name = u"chkOff", .at = at(1, 7), .caption = u"No", .enabled = false}};
  forms::Image imgOn{*this, {.name = u"imgOn", .at = at(0, 8)}};
  forms::Image imgOff{*this, {.name = u"imgOff", .at = at(1, 8), .enabled = false}};
  forms::ListBox lstOn{*this, {.name = u"lstOn", .at = at(0, 9)}};
  forms::ListBox lstOff{*this, {.name = u"lstOff", .at = at(1, 9), .enabled = false}};

  // The box is 80 pixels wide and its border three, so the test's point 39 pixels to the left of
  // the shape's own still falls on the border.
  forms::Shape shpEdge{*this, {.name = u"shpEdge", .at = at(2, 0), .borderWidth = 3}};
  // Lies at 750 / 15 = 50 pixels, halfway down row 1 of the third column, with nothing beneath it
  // but the window.
  forms::Line lnRule{*this, {.name = u"lnRule", .x1 = 3450, .y1 = 750, .x2 = 4650, .y2 = 750, .width = 3}};
  forms::Label lblHidden{*this, {.name = u"lblHidden", .at = at(2, 2), .visible = false}};
  forms::Frame fraOff{*this,
                      {.name = u"fraOff", .at = {3450, 1500, 1500, 900}, .border = false, .enabled = false}};
  // Enabled itself, so that its frame alone is what silences it. It covers 40 x 20 pixels near the
  // frame's upper left corner, which keeps it clear of the point where the test tries the bare
  // frame.
  forms::Label lblInOff{*this, {.name = u"lblInOff", .parent = &fraOff, .at = {150, 150, 600, 300}}};
  forms::Frame fraOn{*this, {.name = u"fraOn", .at = {3450, 2700, 1500, 900}, .border = false}};

  // Shares its place with the shape declared next: the pointer meets the shape on the outermost
  // pixel and this label everywhere inside.
  forms::Label lblUnderShape{*this, {.name = u"lblUnderShape", .at = at(2, 8)}};
  forms::Shape shpOverLabel{*this, {.name = u"shpOverLabel", .at = at(2, 8)}};  // its frame, one pixel wide
  forms::Label lblUnderLine{*this, {.name = u"lblUnderLine", .at = at(2, 9)}};
  // Runs at 4350 / 15 = 290 pixels, through the middle of a label that spans 280 to 300. Five
  // pixels above the line the pointer is back on the label.
  forms::Line lnOverLabel{
      *this, {.name = u"lnOverLabel", .x1 = 3450, .y1 = 4350, .x2 = 4650, .y2 = 4350, .width = 2}};
  forms::Label lblUnderBox{*this, {.name = u"lblUnderBox", .at = at(0, 10)}};
  // Covers its label completely. The disabled box must swallow the pointer and not let the label
  // underneath hear of it.
  forms::TextBox txtOverLabel{*this, {.name = u"txtOverLabel", .at = at(0, 10), .enabled = false}};
};

// Counts MouseMove by control name, so one map shows both who heard of a move and who else did.
// The window is 360 pixels each way and its controls end at 330 across, which leaves a bare strip
// at the right.
class frmKinds : public forms::FormOf<KindsControls> {
 public:
  explicit frmKinds(forms::Runtime& rt)
      : FormOf(rt, {.name = u"frmKinds", .caption = u"Clases", .clientWidth = 5400, .clientHeight = 5400}) {}
  std::map<std::u16string, int> moves;  // by control, and u"" for the window
  std::vector<std::u16string> optionClicks;

 protected:
  void wire() override {
    auto& k = c();
    // Each handler captures its own copy of the pointer o, so it reports its own button after the
    // loop has moved on.
    for (forms::OptionButton* o : {&k.optOn, &k.optOff, &k.optArtOn, &k.optArtOff})
      o->onClick = [this, o] { optionClicks.emplace_back(o->name()); };
    // The option buttons, check boxes, lists and frames get no such handler. The table below
    // expects silence over the first three, but the window's own MouseMove over an enabled frame.
    auto count = [this](const forms::Control& ctl) { return [this, &ctl] { ++moves[ctl.name()]; }; };
    for (forms::Label* l :
         {&k.lblOn, &k.lblOff, &k.lblHidden, &k.lblInOff, &k.lblUnderShape, &k.lblUnderLine, &k.lblUnderBox})
      l->onMouseMove = count(*l);
    for (forms::TextBox* t : {&k.txtOn, &k.txtOff}) t->onMouseMove = count(*t);
    for (forms::CommandButton* b : {&k.cmdOn, &k.cmdOff, &k.cmdArtOn, &k.cmdArtOff})
      b->onMouseMove = count(*b);
    for (forms::FormsButton* b : {&k.cmdOkOn, &k.cmdOkOff}) b->onMouseMove = count(*b);
    for (forms::Image* i : {&k.imgOn, &k.imgOff}) i->onMouseMove = count(*i);
  }
  // No control has an empty name, so the window's count cannot mix with a control's.
  void Form_MouseMove() override { ++moves[u""]; }
};

TEST_F(QtFrontEnd, ThePointerOverADisabledControlOfAnyKindRaisesNothing) {
  frmKinds kinds(rt);
  kinds.show();
  settle();
  auto& c = kinds.c();
  QWidget* client = fe.clientOf(kinds);
  struct Case {
    const char* where;
    QPoint at;
    const forms::Control* raised;  // whose MouseMove runs, nullptr for the window's
    bool nothing;                  // no MouseMove runs at all
  };
  auto over = [&](const forms::Control& ctl) { return fe.clientPointOf(ctl); };
  // There are three outcomes: the control hears the move, the window hears it because nothing that
  // takes the pointer is there, or nobody does. Disabled controls belong to the last group; hidden
  // labels, lines and shape borders to the second.
  const Case cases[] = {
      {"an enabled label", over(c.lblOn), &c.lblOn, false},
      {"a disabled label", over(c.lblOff), nullptr, true},
      {"an enabled text box", over(c.txtOn), &c.txtOn, false},
      {"a disabled text box", over(c.txtOff), nullptr, true},
      {"an enabled button", over(c.cmdOn), &c.cmdOn, false},
      {"a disabled button", over(c.cmdOff), nullptr, true},
      {"an enabled graphical button", over(c.cmdArtOn), &c.cmdArtOn, false},
      {"a disabled graphical button", over(c.cmdArtOff), nullptr, true},
      {"an enabled letter \"OK\"", over(c.cmdOkOn), &c.cmdOkOn, false},
      {"a disabled letter \"OK\"", over(c.cmdOkOff), nullptr, true},
      {"an enabled option button", over(c.optOn), nullptr, true},
      {"a disabled option button", over(c.optOff), nullptr, true},
      {"an enabled graphical option button", over(c.optArtOn), nullptr, true},
      {"a disabled graphical option button", over(c.optArtOff), nullptr, true},
      {"an enabled check box", over(c.chkOn), nullptr, true},
      {"a disabled check box", over(c.chkOff), nullptr, true},
      {"an enabled image", over(c.imgOn), &c.imgOn, false},
      {"a disabled image", over(c.imgOff), nullptr, true},
      {"an enabled list", over(c.lstOn), nullptr, true},
      {"a disabled list", over(c.lstOff), nullptr, true},
      {"a label in a disabled frame", over(c.lblInOff), nullptr, true},
      {"a disabled frame", over(c.fraOff) + QPoint(20, 20), nullptr, true},
      {"a shape's border", over(c.shpEdge) - QPoint(39, 0), nullptr, false},
      {"a line", over(c.lnRule), nullptr, false},
      {"a hidden label", over(c.lblHidden), nullptr, false},
      {"an enabled frame", over(c.fraOn), nullptr, false},
      {"a shape's border over a label", forms::qt::rectOf(c.shpOverLabel.place()).topLeft() + QPoint(0, 10),
       nullptr, false},
      {"inside the shape's border, the label", over(c.shpOverLabel), &c.lblUnderShape, false},
      {"a line over a label", over(c.lnOverLabel), nullptr, false},
      {"beside the line, the label", over(c.lnOverLabel) - QPoint(0, 5), &c.lblUnderLine, false},
      {"a disabled text box over a label", over(c.txtOverLabel), nullptr, true},
      {"the bare window", {340, 300}, nullptr, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.where);
    // Starts each row from nothing, so a count can come from this row's move alone.
    kinds.moves.clear();
    QTest::mouseMove(client, k.at);
    settle();
    std::map<std::u16string, int> expected;
    // When nothing is expected the map must stay empty. Comparing whole maps fails on a missing
    // call, on a second call and on a call to some other control alike.
    if (!k.nothing) expected[k.raised != nullptr ? k.raised->name() : u""] = 1;
    EXPECT_EQ(kinds.moves, expected);
  }
}

TEST_F(QtFrontEnd, ArrowKeysOnAnOptionButtonChooseTheNextOneOfItsGroup) {
  frmKinds kinds(rt);
  kinds.show();
  auto& c = kinds.c();
  // The model's focus is set first and the sync carries it to the widget, since the keys below go
  // to whatever widget holds the window's focus.
  c.optOn.setFocus();
  fe.sync();
  struct Step {
    Qt::Key key;
    forms::OptionButton* to;  // the disabled ones are passed over, round the group
  };
  // The group runs optOn, optOff, optArtOn, optArtOff. Right passes over optOff to optArtOn, and
  // Down passes over optArtOff and wraps to optOn. Left and Up make the same round backwards.
  for (const Step& s : {Step{Qt::Key_Right, &c.optArtOn}, Step{Qt::Key_Down, &c.optOn},
                        Step{Qt::Key_Left, &c.optArtOn}, Step{Qt::Key_Up, &c.optOn}}) {
    SCOPED_TRACE(forms::toUtf8(s.to->name()));
    kinds.optionClicks.clear();
    // Asks the window for its focus widget and not the application, so the key finds its target
    // even if the window is not the active one.
    QTest::keyClick(fe.windowOf(kinds)->focusWidget(), s.key);
    EXPECT_TRUE(s.to->value());
    // One arrow key must raise exactly one click, that of the button reached, and none for the
    // disabled ones passed over.
    EXPECT_EQ(kinds.optionClicks, std::vector<std::u16string>{s.to->name()});
    EXPECT_EQ(fe.windowOf(kinds)->focusWidget(), fe.widgetOf(*s.to));
    EXPECT_TRUE(static_cast<QAbstractButton*>(fe.widgetOf(*s.to))->isChecked());
  }
}

TEST_F(QtFrontEnd, TabAndShiftTabStopOnceInAGroupOfOptionButtons) {
  frmKinds kinds(rt);
  kinds.show();
  auto& c = kinds.c();
  QWidget* window = fe.windowOf(kinds);
  struct Step {
    const char* what;
    // Runs just before the key; an empty function means that the step starts from where the
    // previous one ended. The steps therefore cannot be reordered or run alone.
    std::function<void()> before;
    bool back;
    const forms::Control* to;
  };
  // The disabled controls are no stops; the group is optOn, optArtOn and the two disabled ones.
  const Step steps[] = {
      {"from the opening focus", {}, false, &c.cmdOn},
      {"past the disabled ones", {}, false, &c.cmdArtOn},
      {"to the letter \"OK\"", {}, false, &c.cmdOkOn},
      {"into the group, none selected: its first", {}, false, &c.optOn},
      {"out of the group at once", {}, false, &c.chkOn},
      {"back into it at its selected button",
       [&] {
         // Selects a button other than the group's first, so that coming back from the check box
         // shows whether Tab looks for the selected button or merely for the nearest or first one.
         c.optArtOn.setValue(true);
         fe.sync();
       },
       true, &c.optArtOn},
      {"and out before it", {}, true, &c.cmdOkOn},
      {"round from the first to the last", [&] { QTest::mouseClick(fe.widgetOf(c.txtOn), Qt::LeftButton); },
       true, &c.lstOn},
      {"and from the list round to the first", {}, false, &c.txtOn},
  };
  EXPECT_EQ(window->focusWidget(), fe.widgetOf(c.txtOn));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.before) s.before();
    // Comes after s.before(), so a click raised by that preparation is not mistaken for one raised
    // by Tab.
    kinds.optionClicks.clear();
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab, s.back ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(kinds.activeControl(), s.to) << forms::toUtf8(kinds.activeControl()->name());
    EXPECT_EQ(window->focusWidget(), fe.widgetOf(*s.to));
    EXPECT_TRUE(kinds.optionClicks.empty()) << "Tab selects nothing";
  }
  // Tab put the focus on optOn earlier. Neither the model nor Qt's button may have taken that for
  // a choice.
  EXPECT_FALSE(c.optOn.value());
  EXPECT_FALSE(static_cast<QAbstractButton*>(fe.widgetOf(c.optOn))->isChecked());
}

// As after Qt's own Tab, the window shows the keyboard's focus from then on: a check box reached
// by Tab is drawn with its focus frame.
TEST_F(QtFrontEnd, TabShowsWhereTheFocusLands) {
  frmKinds kinds(rt);
  kinds.show();
  auto& c = kinds.c();
  QWidget* window = fe.windowOf(kinds);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));  // else no widget of it draws a focus
  QWidget* box = fe.widgetOf(c.chkOn);
  // Taken while the focus is elsewhere. The same unticked box is grabbed again after Tab, so any
  // difference comes from how the focus is drawn.
  const QImage unfocused = box->grab().toImage();
  rt.dispatch([&] { c.optOn.setFocus(); });  // the stop before the check box
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(window->focusWidget(), box);
  EXPECT_NE(box->grab().toImage(), unfocused) << "no focus frame";
}

TEST_F(QtFrontEnd, DisabledControlsAndWindowsRefuseInput) {
  QWidget* window = open();
  QTest::mouseClick(fe.widgetOf(k().cmdOff), Qt::LeftButton);
  EXPECT_FALSE(fe.widgetOf(k().cmdOff)->isEnabled());

  // Disabling the form in the model reaches Qt at the sync; the inputs after it try a button, the
  // keyboard, a drawn label and a menu shortcut in turn.
  form.setEnabled(false);
  fe.sync();
  EXPECT_FALSE(window->isEnabled());
  QTest::mouseClick(fe.widgetOf(k().cmdGo), Qt::LeftButton);
  QTest::keyClicks(entry(), "ab");
  clickAt(k().lblOpaque);
  QTest::keyClick(window, Qt::Key_F3);
  EXPECT_EQ(form.goClicks, 0);
  EXPECT_TRUE(form.keys.empty());
  EXPECT_EQ(form.labelClicks, 0);
  // The mark starts set, and an F3 that got through would have cleared it.
  EXPECT_TRUE(k().mnuFileMark.checked());

  form.setEnabled(true);
  fe.sync();
  QTest::mouseClick(fe.widgetOf(k().cmdGo), Qt::LeftButton);
  // One and not two: the click made while the form was disabled was dropped, not kept for later.
  EXPECT_EQ(form.goClicks, 1);
}

// --- drawing -------------------------------------------------------------------------------------

TEST_F(QtFrontEnd, TheGrabbedClientShowsTheDesignColoursAtTheirPlaces) {
  // The picture is 20 x 20 pixels, so 5, 5 lies on it and 25, 5 just beside it. A stretched or
  // repeated picture would colour the second point too.
  const std::vector<std::uint32_t> magenta(std::size_t{20} * 20, 0xFFFF00FFu);
  form.setPicture(forms::Picture::fromPixels(20, 20, magenta.data()));
  open();
  const QImage shot = fe.grabClient(form);
  // 6600 / 15 = 440 and 4800 / 15 = 320: the grab holds the client area alone, without the menu
  // bar, so the points below need no offset.
  ASSERT_EQ(shot.size(), QSize(440, 320));

  struct Case {
    const char* what;
    QPoint at;
    QColor colour;
  };
  const Case cases[] = {
      {"the window's picture at the top-left corner", {5, 5}, QColor(255, 0, 255)},
      {"the picture unscaled", {25, 5}, Qt::white},
      {"an opaque label's fill", {80, 60}, rgbOf(kOpaque)},
      {"a hidden label is not drawn", fe.clientPointOf(k().lblHidden), Qt::white},
      {"a shape's border, inside its box", {101, 140}, rgbOf(kRed)},
      {"a shape's border three pixels wide", {102, 140}, rgbOf(kRed)},
      {"inside an unfilled shape", {150, 140}, Qt::white},
      {"just outside the shape", {99, 140}, Qt::white},
      {"a filled circle's centre", {250, 140}, rgbOf(kDot)},
      {"the corner of the circle's box", {222, 122}, Qt::white},
      {"a line three pixels wide", {150, 219}, rgbOf(kGreen)},
      {"the line's centre", {150, 220}, rgbOf(kGreen)},
      {"beside the line", {150, 223}, Qt::white},
      {"a frame's back colour", {410, 100}, rgbOf(kYellow)},
      {"a label inside the frame, placed from its corner", {330, 30}, rgbOf(kCyan)},
      {"a graphical button's back colour", {210, 250}, QColor(0, 0, 255)},
  };
  for (const Case& c : cases) EXPECT_EQ(QColor(shot.pixel(c.at)), c.colour) << c.what;
}

struct WrapControls : forms::ControlSet {
  explicit WrapControls(forms::Form& f) : ControlSet(f) {}
  // Shared by both controls and by the test, which measures this same font to know the line step
  // it should find.
  static constexpr forms::Font kCalibri12{.name = forms::fonts::Calibri, .size = 12};
  // Narrow enough for one word a line; white on black, so that the text is what is light.
  forms::Label lblWords{*this,
                        {.name = u"lblWords",
                         .at = {150, 150, 900, 1500},
                         .caption = u"Hola Hola Hola",
                         .font = kCalibri12,
                         .foreColor = RGB(255, 255, 255),
                         .backColor = RGB(0, 0, 0)}};
  // Has the label's caption, font, size and colours, so the same scan serves for both, although a
  // button and a label may set their text by different code.
  forms::CommandButton cmdWords{*this,
                                {.name = u"cmdWords",
                                 .at = {1500, 150, 900, 1500},
                                 .caption = u"Hola Hola Hola",
                                 .font = kCalibri12,
                                 .foreColor = RGB(255, 255, 255),
                                 .backColor = RGB(0, 0, 0),
                                 .graphical = true}};
};

class frmWrap : public forms::FormOf<WrapControls> {
 public:
  explicit frmWrap(forms::Runtime& rt)
      : FormOf(rt, {.name = u"frmWrap", .caption = u"Líneas", .clientWidth = 3000, .clientHeight = 1800}) {}
};

TEST_F(QtFrontEnd, WrappedCaptionsSetTheirLinesTheFontsAscentAndDescentApart) {
  frmWrap wrap(rt);
  wrap.show();
  const QImage shot = fe.grabClient(wrap);
  // In Qt, height() is ascent plus descent, while lineSpacing() would add the font's leading.
  // Lines set by lineSpacing() would fail here with any font that has a leading.
  const int step = QFontMetrics(forms::qt::fontOf(WrapControls::kCalibri12)).height();
  for (const forms::Control* c :
       std::initializer_list<const forms::Control*>{&wrap.c().lblWords, &wrap.c().cmdWords}) {
    SCOPED_TRACE(forms::toUtf8(c->name()));
    // The last row of each band of light pixels: the baseline of a line of "Hola".
    const QRect r = forms::qt::rectOf(c->place()).adjusted(4, 4, -4, -4);
    // "Hola" has no letter below the baseline, so a band of light rows ends on it. If rows 10 to
    // 19 are light and row 20 is dark, 19 is recorded. A band that touched the last row scanned
    // would not be.
    std::vector<int> baselines;
    bool inLine = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      bool light = false;
      for (int x = r.left(); x <= r.right() && !light; ++x) light = qGray(shot.pixel(x, y)) > 160;
      if (inLine && !light) baselines.push_back(y - 1);
      inLine = light;
    }
    // Stops here on any other count, since the lines below read the entries 0 to 2.
    ASSERT_EQ(baselines.size(), 3u);
    EXPECT_EQ(baselines[1] - baselines[0], step);
    EXPECT_EQ(baselines[2] - baselines[1], step);
  }
}

TEST_F(QtFrontEnd, OnlyWhatChangedIsPushed) {
  QWidget* window = open();
  // The client area paints the labels and shapes, while the button and the text box are widgets of
  // their own. Three watches can thus tell which of them a change disturbed.
  PaintWatch client(fe.clientOf(form));
  PaintWatch button(fe.widgetOf(k().cmdGo));
  PaintWatch box(entry());
  TitleWatch title(window);
  settle();
  // The paints of the opening are still in the counts; they are cleared so that what follows
  // measures the change alone.
  client.reset();
  button.reset();
  box.reset();

  k().lblOpaque.setBackColor(RGB(1, 2, 3));
  fe.sync();
  settle();
  EXPECT_GT(client.paints, 0);
  EXPECT_TRUE(QRegion(QRect(40, 40, 80, 40)).contains(client.region.boundingRect()))
      << "only the label's place";
  EXPECT_EQ(button.paints, 0);
  EXPECT_EQ(box.paints, 0);

  // A moved label repaints where it was and where it is, nothing else.
  client.reset();
  // 2700 / 15 = 180: the label goes from row 40 to row 180 in the same columns, which leaves the
  // bordered shape between its old and new places.
  k().lblOpaque.move({600, 2700, 1200, 600});
  fe.sync();
  settle();
  EXPECT_TRUE(client.region.contains(QRect(40, 40, 80, 40)));
  EXPECT_TRUE(client.region.contains(QRect(40, 180, 80, 40)));
  // The rectangle that bounds both places would cut into the shape, so this fails if the two
  // updates are merged into one large one.
  EXPECT_FALSE(client.region.intersects(QRect(100, 120, 100, 50))) << "the shape between them";

  // Nothing changed: nothing is touched.
  client.reset();
  fe.sync();
  settle();
  EXPECT_EQ(client.paints, 0);

  form.setCaption(u"Otra");
  fe.sync();
  form.setCaption(u"Otra");
  fe.sync();
  fe.sync();
  // The same caption is set twice and synced three times, yet Qt announces a single change.
  EXPECT_EQ(title.changes, 1);
  EXPECT_EQ(window->windowTitle(), "Otra");
}

// --- menus ----------------------------------------------------------------------------------------

TEST_F(QtFrontEnd, MenuCheckMarksAreTheModelsAndShortcutsReachIt) {
  QWidget* window = open();
  // Qt runs a window's shortcuts while that window is active, so without this the F3 below could
  // fail for a reason that has nothing to do with the menu.
  ASSERT_TRUE(window->isActiveWindow());
  QAction* mark = action("Marca");
  QAction* fixed = action("Fija");
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(fixed, nullptr);
  EXPECT_TRUE(mark->isChecked());
  EXPECT_EQ(mark->shortcut(), QKeySequence(Qt::Key_F3));

  QTest::keyClick(window, Qt::Key_F3);
  EXPECT_FALSE(k().mnuFileMark.checked());
  EXPECT_FALSE(mark->isChecked());

  // Qt flips a checkable action by itself when it is triggered, and the handler flips the model.
  // Both must end on the same value, with neither change undoing the other.
  mark->trigger();
  EXPECT_TRUE(k().mnuFileMark.checked());
  EXPECT_TRUE(mark->isChecked());

  // An entry whose handler leaves its mark alone keeps it, whatever Qt would toggle.
  fixed->trigger();
  EXPECT_TRUE(k().mnuFileFixed.checked());
  EXPECT_TRUE(fixed->isChecked());

  const auto menus = window->findChildren<QMenu*>();
  ASSERT_EQ(menus.size(), 1);
  EXPECT_EQ(menus[0]->title(), "Archivo");
  ASSERT_EQ(menus[0]->actions().size(), 3);
  EXPECT_TRUE(menus[0]->actions()[1]->isSeparator());
}

// --- message boxes ----------------------------------------------------------------------------------

TEST_F(QtFrontEnd, MessageBoxesAreModalQMessageBoxes) {
  open();
  struct Case {
    forms::MsgButtons buttons;
    forms::MsgIcon icon;
    QMessageBox::StandardButton press;
    forms::MsgResult expected;
    QMessageBox::Icon shownIcon;
  };
  // The model's Exclamation corresponds to Qt's Warning icon; the other three kinds go by the same
  // names on both sides.
  const Case cases[] = {
      {forms::MsgButtons::YesNo, forms::MsgIcon::Question, QMessageBox::Yes, forms::MsgResult::Yes,
       QMessageBox::Question},
      {forms::MsgButtons::YesNo, forms::MsgIcon::Question, QMessageBox::No, forms::MsgResult::No,
       QMessageBox::Question},
      {forms::MsgButtons::Ok, forms::MsgIcon::Information, QMessageBox::Ok, forms::MsgResult::Ok,
       QMessageBox::Information},
      {forms::MsgButtons::Ok, forms::MsgIcon::Exclamation, QMessageBox::Ok, forms::MsgResult::Ok,
       QMessageBox::Warning},
      {forms::MsgButtons::Ok, forms::MsgIcon::Critical, QMessageBox::Ok, forms::MsgResult::Ok,
       QMessageBox::Critical},
  };
  for (const Case& c : cases) {
    // These outlive the box: the answer copies what it sees into them while the box is open, and
    // the checks run after msgBox has returned.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false, yesIsDefault = false;
    // Has to be arranged before msgBox is called, because that call does not return until the box
    // has been answered.
    qttest::answerNextBox([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      icon = box.icon();
      modal = box.isModal() && QApplication::activeModalWidget() == &box;
      // An Ok box has no Yes button, so box.button() gives nullptr there. Without the first test,
      // a box that also lacks a default button would compare nullptr with nullptr and count as
      // having Yes for its default.
      yesIsDefault = box.defaultButton() != nullptr && box.defaultButton() == box.button(QMessageBox::Yes);
      // A failed ASSERT leaves just this lambda, with the box still open; the watch on message
      // boxes then closes it, so the run does not hang.
      ASSERT_NE(box.button(c.press), nullptr);
      box.button(c.press)->click();
    });
    const forms::MsgResult r = rt.msgBox(u"¿Está seguro?", c.buttons, c.icon);
    EXPECT_EQ(r, c.expected);
    EXPECT_EQ(title, "ZANDRIO");
    EXPECT_EQ(text, QString::fromUtf16(u"¿Está seguro?"));
    EXPECT_EQ(icon, c.shownIcon);
    EXPECT_TRUE(modal);
    EXPECT_EQ(yesIsDefault, c.buttons == forms::MsgButtons::YesNo);
  }
}

// --- windows --------------------------------------------------------------------------------------------

struct PlainControls : forms::ControlSet {
  explicit PlainControls(forms::Form& f) : ControlSet(f) {}
  forms::Label lblText{*this, {.name = u"lblText", .at = {120, 120, 1200, 300}, .caption = u"Hola"}};
};

class frmPlain : public forms::FormOf<PlainControls> {
 public:
  // The design comes from the caller, so one class can stand for windows of any border, icon or
  // placement.
  frmPlain(forms::Runtime& rt, const forms::FormDesign& d) : FormOf(rt, d) {}
};

TEST_F(QtFrontEnd, WindowsTakeTheBorderAndBoxesOfTheirDesign) {
  open();  // closing the others must not end the run
  struct Case {
    const char* what;
    forms::FormDesign design;
    // What the design should lead to: fixed is a window that cannot be resized, and closes tells
    // whether the window manager's close unloads the form.
    bool fixed, closeButton, minButton, frameless, tool, closes;
  };
  const Case cases[] = {
      {"sizable with a close box",
       {.name = u"a", .caption = u"A", .clientWidth = 3000, .clientHeight = 1500, .maxButton = false},
       false,
       true,
       true,
       false,
       false,
       true},
      {"fixed, no control box",
       {.name = u"b",
        .caption = u"B",
        .clientWidth = 3000,
        .clientHeight = 1500,
        .border = forms::BorderStyle::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false},
       true,
       false,
       false,
       false,
       false,
       false},
      {"borderless, not in the taskbar",
       {.name = u"c",
        .caption = u"C",
        .clientWidth = 3000,
        .clientHeight = 1500,
        .border = forms::BorderStyle::None,
        .showInTaskbar = false},
       true,
       false,
       false,
       true,
       true,
       true},
  };
  for (const Case& c : cases) {
    frmPlain plain(rt, c.design);
    plain.show();
    settle();
    QWidget* w = fe.windowOf(plain);
    ASSERT_NE(w, nullptr) << c.what;
    const Qt::WindowFlags f = w->windowFlags();
    // 3000 x 1500 twips are 200 x 100 pixels in every case: the border and the title bar must not
    // eat into the client area.
    EXPECT_EQ(fe.clientOf(plain)->size(), QSize(200, 100)) << c.what;
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), c.fixed) << c.what;
    EXPECT_EQ(f.testFlag(Qt::WindowCloseButtonHint), c.closeButton) << c.what;
    EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), c.minButton) << c.what;
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint)) << c.what;
    EXPECT_EQ(f.testFlag(Qt::FramelessWindowHint), c.frameless) << c.what;
    EXPECT_EQ(w->windowType() == Qt::Tool, c.tool) << c.what;
    // The captions in the table are one character long, hence the explicit length of 1.
    EXPECT_EQ(w->windowTitle(), QString::fromUtf16(c.design.caption.data(), 1)) << c.what;

    // The window manager's close runs the model's close, refused without a control box.
    w->close();
    settle();
    EXPECT_EQ(!plain.isLoaded(), c.closes) << c.what;
    EXPECT_EQ(fe.windowOf(plain) == nullptr, c.closes) << c.what;
    // w may be used again in this case alone: after a close that went through, the window is gone
    // and the pointer no longer valid.
    if (!c.closes) {
      EXPECT_TRUE(w->isVisible()) << c.what;
    }
    // The form without a control box is still loaded at this point and leaves here; for the other
    // two this is a second unload.
    plain.unload();
  }
}

TEST_F(QtFrontEnd, WindowsShowTheIconTheirDesignNamesMadeOnceForTheRun) {
  const QIcon program = open()->windowIcon();
  EXPECT_EQ(program.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
  // Blue at the larger size: the window wears the program's icon, which a design gets when it
  // names none.
  EXPECT_EQ(program.pixmap(32).toImage().pixel(5, 5), 0xFF0000FFu);

  frmPlain help(rt, {.name = u"help",
                     .caption = u"H",
                     .clientWidth = 3000,
                     .clientHeight = 1500,
                     .icon = forms::FormIcon::Help});
  // Keeps the key of the first opening. Copies of a QIcon share their cache key, whereas an icon
  // built again from the same pixels would get a new one, so the comparison means something at the
  // second opening.
  qint64 made = 0;
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    help.show();
    const QIcon icon = fe.windowOf(help)->windowIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_EQ(icon.pixmap(16).toImage().pixel(3, 3), 0xFF00FF00u);
    if (opening == 1) made = icon.cacheKey();
    EXPECT_EQ(icon.cacheKey(), made) << "the same icon at every opening, not one read anew";
    // The unload makes the second round open a new window, which has to be given its icon again.
    help.unload();
  }
}

TEST_F(QtFrontEnd, AHeightSetAtRunTimeCountsAClassicFrameAboveTheClientArea) {
  QWidget* window = open();
  form.setHeight(6165);
  fe.sync();
  // 6165 / 15 = 411 pixels for the outer height, less 68 for the frame, leaves 343 for the client
  // area. The width was not set and stays at 440.
  EXPECT_EQ(fe.clientOf(form)->height(), 411 - 68);
  EXPECT_EQ(fe.clientOf(form)->width(), 440);
  // The menu bar adds to the real window's height and takes nothing from the 343 pixels.
  EXPECT_EQ(window->height(), fe.clientOf(form)->geometry().top() + 343) << "the menu bar above it";
}

TEST_F(QtFrontEnd, AnUnloadedWindowGoesAtOnceAndOpensCentredAgainUnlessItKeepsItsPlace) {
  QPointer<QWidget> window = open();
  // Remembers where the first opening put the window. The move after it makes sure that the second
  // opening has a different place to forget.
  const QPoint centred = window->pos();
  window->move(120, 90);
  form.unload();
  // Checked without letting events run first: the QPointer is already null, so the widget was
  // destroyed during the unload itself.
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(fe.windowOf(form), nullptr);

  window = open();
  EXPECT_EQ(window->pos(), centred);

  frmPlain kept(
      rt, {.name = u"kept", .caption = u"K", .clientWidth = 3000, .clientHeight = 1500, .keepsPlace = true});
  kept.show();
  fe.windowOf(kept)->move(130, 70);
  // Read back after the move, so the comparison is with where the window really went and not with
  // the numbers asked for.
  const QPoint where = fe.windowOf(kept)->pos();
  kept.unload();
  kept.show();
  EXPECT_EQ(fe.windowOf(kept)->pos(), where);
  kept.unload();

  // A button may close its own window.
  form.closeOnGo = true;
  QTest::mouseClick(fe.widgetOf(k().cmdGo), Qt::LeftButton);
  EXPECT_FALSE(form.isLoaded());
  EXPECT_EQ(fe.windowOf(form), nullptr);
  // Here the unload comes from inside the button's own click, so the widget must outlive the call:
  // it is hidden at once but destroyed later, when events run. Destroying it right away would pull
  // the button from under its own event handler.
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());
  settle();
  EXPECT_TRUE(window.isNull());
}

TEST_F(QtFrontEnd, TheEndOfTheProgramHidesItsWindowsAndStopsNoLaterLoop) {
  QWidget* window = open();
  // Ends the program while no event loop runs. A request to quit that was kept for later would end
  // the next loop, the message box's, before it could be answered.
  rt.end();
  settle();
  EXPECT_FALSE(window->isVisible());

  // No event loop was running to stop; one started afterwards still waits for its answer.
  bool answered = false;
  qttest::answerNextBox([&](QMessageBox& box) {
    answered = true;
    box.button(QMessageBox::Ok)->click();
  });
  rt.msgBox(u"Fin");
  // Set from within the box's loop, so it proves that the loop ran and did not return at once.
  EXPECT_TRUE(answered);
}

TEST_F(QtFrontEnd, TheFocusFollowsTheModelAndTheTabKey) {
  open();
  EXPECT_EQ(QApplication::focusWidget(), entry()) << "the first control in the tab order";

  // Gives the focus to the model first; Qt's focus moves with the sync. The Tab below goes the
  // other way, from Qt's key to the model.
  k().cmdGo.setFocus();
  fe.sync();
  EXPECT_EQ(QApplication::focusWidget(), fe.widgetOf(k().cmdGo));

  // Tab skips the disabled button and the model follows.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), fe.widgetOf(k().chkMark));
  // The model must know of the move as well as Qt, since the next sync works from what the model
  // holds.
  EXPECT_EQ(form.activeControl(), &k().chkMark);
}

}  // namespace
