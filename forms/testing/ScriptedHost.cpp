#include "forms/testing/ScriptedHost.h"

namespace forms::testing {

MsgResult ScriptedHost::messageBox(const MessageBoxRequest& request) {
  boxes.push_back(request);
  if (answers_.empty()) {
    unexpected.push_back(request);
    return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
  }
  // Taken before the box's time passes, so that a box opened meanwhile gets the next answer.
  const Answer a = std::move(answers_.front());
  answers_.pop_front();
  if (a.whileOpen) a.whileOpen();
  return a.result;
}

std::optional<Picture> ScriptedHost::loadPicture(StringView path, PictureRead read) {
  if (pictureLoader) return pictureLoader(path, read);
  return std::nullopt;
}

float ScriptedRandom::next() {
  if (values_.empty()) {
    ++drawsWithoutValue;
    return 0.0f;
  }
  const float r = values_.front();
  values_.pop_front();
  return r;
}

}  // namespace forms::testing
