#pragma once
// The fixture of every headless test: a runtime on a virtual clock with a
// scripted host and scripted random values. A message box that nobody
// scripted, an answer left over, or a random value drawn without one being
// given fails the test.

#include <gtest/gtest.h>

#include "forms/Runtime.h"
#include "forms/testing/ScriptedHost.h"

namespace testsupport {

class Headless : public ::testing::Test {
 protected:
  Headless();
  void TearDown() override;

  forms::testing::ScriptedHost host;
  forms::testing::ScriptedRandom* random;  // owned by rt
  forms::Runtime rt;
};

}  // namespace testsupport
