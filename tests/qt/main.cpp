// The main of every test that runs the Qt front end: a QApplication on the
// offscreen platform unless told otherwise, reading no configuration of the
// person running the tests, and a watch on message boxes (MessageBoxes.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/qt/MessageBoxes.h"

namespace {

std::deque<std::function<void(QMessageBox&)>> answers;

void close(QMessageBox& box) {
  box.reject();
  box.hide();
}

void answer(QMessageBox& box) {
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected message box: " << box.text().toStdString();
    close(box);
    return;
  }
  const auto next = std::move(answers.front());
  answers.pop_front();
  next(box);
  if (box.isVisible()) {
    ADD_FAILURE() << "message box left open: " << box.text().toStdString();
    close(box);
  }
}

// Every box is answered once its loop runs, whoever opened it.
class BoxWatch : public QObject {
 public:
  BoxWatch() {
    soon_.setSingleShot(true);
    soon_.setInterval(0);
    QObject::connect(&soon_, &QTimer::timeout, [this] {
      std::vector<QPointer<QMessageBox>> opened;
      opened.swap(opened_);
      for (const QPointer<QMessageBox>& box : opened)
        if (!box.isNull() && box->isVisible()) answer(*box);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        opened_.emplace_back(box);
        soon_.start();
      }
    return false;
  }

 private:
  QTimer soon_;
  std::vector<QPointer<QMessageBox>> opened_;
};

// An answer nobody needed means the box the test waited for never came.
class LeftoverAnswers : public ::testing::EmptyTestEventListener {
 public:
  bool any = false;

 private:
  void OnTestEnd(const ::testing::TestInfo& test) override {
    if (answers.empty()) return;
    any = true;
    std::fprintf(stderr, "%s.%s: %zu message box answer(s) left over: the box never opened\n",
                 test.test_suite_name(), test.name(), answers.size());
    answers.clear();
  }
};

}  // namespace

namespace qttest {
void answerNextBox(std::function<void(QMessageBox&)> answer) { answers.push_back(std::move(answer)); }
}  // namespace qttest

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  BoxWatch watch;
  app.installEventFilter(&watch);
  auto* leftovers = new LeftoverAnswers;
  ::testing::UnitTest::GetInstance()->listeners().Append(leftovers);  // owned by gtest
  const int failed = RUN_ALL_TESTS();
  return failed != 0 || leftovers->any ? 1 : 0;
}
