#pragma once
// Message boxes in the front-end tests. A test that expects a box says how to
// answer it before the box opens; any other box fails the running test and is
// closed at once, so that it cannot hold the test up.

#include <QMessageBox>
#include <functional>

namespace qttest {

// Answers the next box that opens, from within the box's own loop. A box the
// answer leaves open fails the test and is closed.
void answerNextBox(std::function<void(QMessageBox&)> answer);

}  // namespace qttest
