#include "forms/Form.h"

#include <algorithm>
#include <utility>

#include "forms/Runtime.h"
#include "forms/TabOrder.h"

namespace forms {

// --- ControlSet ------------------------------------------------------------------

ControlSet::~ControlSet() = default;

void ControlSet::add(Control* c) { all_.push_back(c); }

void ControlSet::remove(Control* c) {
  // Controls go in reverse order of their creation, so this is the last one.
  if (!all_.empty() && all_.back() == c) {
    all_.pop_back();
  } else {
    all_.erase(std::remove(all_.begin(), all_.end(), c), all_.end());
  }
  changed_.erase(std::remove(changed_.begin(), changed_.end(), c), changed_.end());
}

void ControlSet::noteChanged(Control* c) { changed_.push_back(c); }

void ControlSet::clearChanged() {
  for (Control* c : changed_) c->clearChanges();
  changed_.clear();
}

// --- Form -----------------------------------------------------------------------------

Form::Form(Runtime& runtime, const FormDesign& design)
    : runtime_(runtime), design_(design), caption_(design.caption) {
  runtime_.addForm(this);
}

Form::~Form() {
  if (controls_) {
    controls_.reset();
  }
  runtime_.removeForm(this);
}

void Form::load() {
  if (controls_ || loading_) return;
  loading_ = true;
  caption_.assign(design_.caption);
  enabled_ = true;
  picture_ = Picture();
  height_ = 0;
  shown_ = false;
  active_ = nullptr;
  changes_ = 0;
  controls_ = createControls();
  // Reserve room for every control's change note, so that a steady tick never allocates.
  controls_->changed_.reserve(controls_->all_.size());
  controls_->clearChanged();
  wire();
  runtime_.host().formLoaded(*this);
  loading_ = false;
  Form_Load();
}

void Form::show() {
  if (!controls_) load();
  if (!controls_) return;  // the load unloaded the window again
  const bool opening = !shown_;
  shown_ = true;
  if (opening) {
    if (active_ == nullptr) focusFirst();
  }
  runtime_.formShown(this);
}

void Form::unload() {
  if (!controls_) return;
  shown_ = false;
  active_ = nullptr;
  std::unique_ptr<ControlSet> old = std::move(controls_);
  // Timers stop now; the controls themselves go at the end of the current
  // event, since one of their handlers may be running.
  for (Control* c : old->all())
    if (c->kind() == Kind::Timer) static_cast<Timer*>(c)->setEnabled(false);
  runtime_.host().formUnloaded(*this);
  runtime_.retire(std::move(old));
  // Nothing shows the picture of a window that is not loaded; the next load sets its own.
  runtime_.retire(std::exchange(picture_, Picture()));
}

const String& Form::caption() {
  load();
  return caption_;
}

void Form::setCaption(StringView c) {
  load();
  if (caption_ == c) return;
  caption_.assign(c);
  changed(formChange::Caption);
}

bool Form::enabled() {
  load();
  return enabled_;
}

void Form::setEnabled(bool e) {
  load();
  if (enabled_ == e) return;
  enabled_ = e;
  changed(formChange::Enabled);
}

const Picture& Form::picture() {
  load();
  return picture_;
}

void Form::setPicture(Picture p) {
  load();
  if (picture_ == p) return;
  picture_ = std::move(p);
  changed(formChange::Picture);
}

int Form::height() {
  load();
  return height_;
}

void Form::setHeight(int twips) {
  load();
  if (height_ == twips) return;
  height_ = twips;
  changed(formChange::Height);
}

void Form::focusControl(Control* c) {
  if (active_ == c) return;
  active_ = c;
  changed(formChange::Focus);
}

void Form::focusFirst() {
  if (Control* first = firstTabStop(*controls_)) focusControl(first);
}

bool Form::userTab(bool forward) {
  if (!isShown() || !enabled_) return false;
  runtime_.dispatch([this, forward] {
    if (Control* next = nextTabStop(*controls_, active_, forward)) focusControl(next);
  });
  return true;
}

bool Form::userMouseMove() {
  if (!isShown() || !enabled_) return false;
  runtime_.dispatch([this] { Form_MouseMove(); });
  return true;
}

bool Form::userMouseMove(Control& over) {
  if (!over.acceptsInput()) return false;
  switch (over.kind()) {
    case Kind::Label:
      return static_cast<Label&>(over).userMouseMove();
    case Kind::TextBox:
      return static_cast<TextBox&>(over).userMouseMove();
    case Kind::CommandButton:
      return static_cast<CommandButton&>(over).userMouseMove();
    case Kind::FormsButton:
      return static_cast<FormsButton&>(over).userMouseMove();
    case Kind::Image:
      return static_cast<Image&>(over).userMouseMove();
    case Kind::Shape:
    case Kind::Line:
    case Kind::Frame:
      return userMouseMove();
    default:
      return false;  // option buttons, check boxes and lists have no pointer event
  }
}

bool Form::userClose() {
  if (!isShown() || !enabled_ || !design_.controlBox) return false;
  runtime_.dispatch([this] { unload(); });
  return true;
}

}  // namespace forms
