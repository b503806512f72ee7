// The watch of the front-end tests' main on message boxes: a box nobody asked
// for fails the test at once and is closed, so that it never holds a run up.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"
#include "tests/qt/MessageBoxes.h"

namespace {

class BoxWatch : public ::testing::Test {
 protected:
  void SetUp() override { fe.attach(rt); }

  forms::qt::FrontEnd fe;
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
};

TEST_F(BoxWatch, AnUnexpectedBoxFailsTheTestAndIsClosed) {
  EXPECT_NONFATAL_FAILURE(rt.msgBox(u"sorpresa", forms::MsgButtons::YesNo),
                          "unexpected message box: sorpresa");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(BoxWatch, ABoxTheAnswerLeavesOpenFailsTheTestAndIsClosed) {
  qttest::answerNextBox([](QMessageBox&) {});
  EXPECT_NONFATAL_FAILURE(rt.msgBox(u"olvidada"), "message box left open: olvidada");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(BoxWatch, AnExpectedBoxGetsItsAnswer) {
  qttest::answerNextBox([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
  EXPECT_EQ(rt.msgBox(u"¿Seguro?", forms::MsgButtons::YesNo), forms::MsgResult::Yes);
}

}  // namespace
