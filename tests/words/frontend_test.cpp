// The friends' phrase dialog on Qt's offscreen platform: real key events
// reach the key filter, and the window shows its design colours.

#include "forms/qt/FrontEnd.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "board/Game.h"
#include "board/Pictures.h"
#include "forms/Runtime.h"
#include "words/frmWord.h"

namespace {

// A place given in twips, as a pixel of the client area.
QColor at(const QImage& image, int xTwips, int yTwips) {
  return image.pixelColor(xTwips / forms::kTwipsPerPixel, yTwips / forms::kTwipsPerPixel);
}

class FriendsDialogOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    fe.attach(rt);
    g.w.frmWord = &word;
    g.m.intThemeIndex = 1;
    word.show();
  }

  forms::qt::FrontEnd fe{
      {.program = zandrio::pictures::programIcon(), .help = zandrio::pictures::helpIcon()}};
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  zandrio::Game g{rt};
  zandrio::frmWord word{g};
};

TEST_F(FriendsDialogOnScreen, KeysGoThroughTheFilterAndTheWindowShowsItsColours) {
  auto* box = qobject_cast<QLineEdit*>(fe.widgetOf(word.c().txtWord));
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, " a");
  // QTest spells only ASCII keys; "ñ" goes as the keyboard sends it.
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Ntilde, QString(QChar(0x00F1)), Qt::NoModifier);
  QTest::keyClicks(box, "o-2");
  EXPECT_EQ(word.c().txtWord.text(), u"año2");
  rt.advance(10);
  fe.sync();
  EXPECT_EQ(box->text(), QString::fromUtf8("año2"));

  const QImage client = fe.grabClient(word);
  ASSERT_EQ(client.size(), QSize(9255 / forms::kTwipsPerPixel, 2775 / forms::kTwipsPerPixel));
  EXPECT_EQ(at(client, 2340, 1980), QColor(27, 84, 227));  // the right panel, blue from the load on
  EXPECT_EQ(at(client, 60, 1380), QColor(0, 0, 0));        // the left panel
  EXPECT_EQ(at(client, 7830, 2400), QColor(207, 75, 51));  // "OK", red from the load on
}

TEST_F(FriendsDialogOnScreen, TheArrowKeysChooseLibreOrAlAzar) {
  word.c().Option1.setFocus();
  fe.sync();

  QTest::keyClick(fe.widgetOf(word.c().Option1), Qt::Key_Right);
  EXPECT_TRUE(word.c().Option2.value());
  EXPECT_FALSE(word.c().txtWord.text().empty()) << "\"AL AZAR\" drew a phrase";
  // Its click, as a person's, sends the focus on into the phrase box.
  EXPECT_EQ(fe.windowOf(word)->focusWidget(), fe.widgetOf(word.c().txtWord));

  word.c().Option2.setFocus();
  fe.sync();
  QTest::keyClick(fe.widgetOf(word.c().Option2), Qt::Key_Left);
  EXPECT_TRUE(word.c().Option1.value());
  EXPECT_TRUE(word.c().txtWord.text().empty()) << "\"LIBRE\" empties the box";
}

TEST_F(FriendsDialogOnScreen, TabStopsOnceOnTheSelectedModeButton) {
  auto& k = word.c();
  QTest::mouseClick(fe.widgetOf(k.Option2),
                    Qt::LeftButton);  // "AL AZAR" draws, and the focus goes to the box
  rt.advance(10);
  QWidget* window = fe.windowOf(word);
  ASSERT_EQ(window->focusWidget(), fe.widgetOf(k.txtWord));
  const struct {
    Qt::KeyboardModifiers modifiers;
    const forms::Control* to;
  } steps[] = {{Qt::NoModifier, &k.Check1},   {Qt::NoModifier, &k.cmdOk},      {Qt::NoModifier, &k.Option2},
               {Qt::NoModifier, &k.cmdOther}, {Qt::ShiftModifier, &k.Option2}, {Qt::ShiftModifier, &k.cmdOk}};
  for (const auto& step : steps) {
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab, step.modifiers);
    EXPECT_EQ(window->focusWidget(), fe.widgetOf(*step.to)) << forms::toUtf8(step.to->name());
    EXPECT_EQ(word.activeControl(), step.to);
  }
  EXPECT_TRUE(k.Option2.value());
  EXPECT_FALSE(k.Option1.value()) << "Tab onto the pair selects nothing";
}

}  // namespace
