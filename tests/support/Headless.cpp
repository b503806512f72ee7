#include "tests/support/Headless.h"

#include <memory>

#include "forms/qt/PictureReader.h"

namespace testsupport {

namespace {
std::unique_ptr<forms::testing::ScriptedRandom> makeRandom(forms::testing::ScriptedRandom*& out) {
  auto r = std::make_unique<forms::testing::ScriptedRandom>();
  out = r.get();
  return r;
}
}  // namespace

Headless::Headless() : random(nullptr), rt(host, forms::ClockKind::Virtual, makeRandom(random)) {
  host.pictureLoader = [](forms::StringView path, forms::PictureRead read) {
    forms::qt::ReadOptions options;
    options.read = read;
    return forms::qt::readPicture(path, options);
  };
}

void Headless::TearDown() {
  for (const auto& box : host.unexpected)
    ADD_FAILURE() << "unexpected message box: " << forms::toUtf8(box.text);
  EXPECT_EQ(host.pendingAnswers(), 0u) << "scripted message box answers left over";
  EXPECT_EQ(random->drawsWithoutValue, 0) << "random values drawn without one being scripted";
}

}  // namespace testsupport
