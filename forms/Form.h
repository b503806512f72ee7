#pragma once
// A window class. One instance per class lives for the whole run; its
// controls come and go with each load and unload, its own variables (plain
// members of the derived class) stay.

#include <cstdint>
#include <memory>
#include <vector>

#include "forms/Colour.h"
#include "forms/Controls.h"
#include "forms/Picture.h"
#include "forms/Text.h"

namespace forms {

class Runtime;

enum class BorderStyle : std::uint8_t { None, FixedSingle, Sizable };
enum class FormIcon : std::uint8_t { Program, Help };

struct FormDesign {
  const char16_t* name = u"";
  StringView caption = {};
  int clientWidth = 0;  // twips, inside border, title bar and menu bar
  int clientHeight = 0;
  Colour backColor = colours::White;
  BorderStyle border = BorderStyle::Sizable;
  bool controlBox = true;  // close box and system menu
  bool minButton = true;
  bool maxButton = true;
  FormIcon icon = FormIcon::Program;
  bool centred = true;      // on the screen, each time it opens
  bool keepsPlace = false;  // opened again after an unload, it comes back where it last stood
  bool showInTaskbar = true;
};

// Every control of a loaded window, in layout order (back to front).
// A window's controls struct derives from it so that each member can
// register itself: `Label lblTema{*this, {...}};`.
class ControlSet {
 public:
  explicit ControlSet(Form& form) : form_(form) {}
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;
  virtual ~ControlSet();

  Form& form() const { return form_; }
  const std::vector<Control*>& all() const { return all_; }
  // Controls whose changes the front end has not taken yet.
  const std::vector<Control*>& changed() const { return changed_; }
  void clearChanged();

 private:
  friend class Control;
  friend class Form;
  void add(Control* c);
  void remove(Control* c);
  void noteChanged(Control* c);
  Form& form_;
  std::vector<Control*> all_;
  std::vector<Control*> changed_;
};

namespace formChange {
constexpr std::uint32_t Caption = 1u << 0;
constexpr std::uint32_t Picture = 1u << 1;
constexpr std::uint32_t Enabled = 1u << 2;
constexpr std::uint32_t Height = 1u << 3;
constexpr std::uint32_t Focus = 1u << 4;
}  // namespace formChange

class Form {
 public:
  Form(Runtime& runtime, const FormDesign& design);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const FormDesign& design() const { return design_; }
  Runtime& runtime() const { return runtime_; }

  bool isLoaded() const { return controls_ != nullptr; }
  bool isShown() const { return isLoaded() && shown_; }

  // Loads the window when it is not loaded, shows it modeless and brings it to the front.
  void show();
  // Destroys the controls (at the end of the current event) and stops the timers.
  void unload();
  // Loads without showing, as touching a property of a window does.
  void load();

  // Properties; reading or setting one loads the window when it is not loaded.
  const String& caption();
  void setCaption(StringView c);
  bool enabled();  // a disabled window takes no input
  void setEnabled(bool e);
  const Picture& picture();  // drawn unscaled at the top-left corner, under every control
  void setPicture(Picture p);
  // Outer height in twips, frame, title bar and menu bar included; 0 until set.
  int height();
  void setHeight(int twips);

  Control* activeControl() const { return active_; }

  // A person's input on the window itself.
  bool userMouseMove();  // the pointer over the window's own surface
  // The pointer over one of the window's controls, the topmost shown there.
  // One rule for every kind: a control that takes no input (disabled, or in a
  // disabled frame) raises nothing, neither on itself nor on the window; a
  // shape, a line or a frame takes no pointer of its own and counts as the
  // window's surface. False when nothing was raised.
  bool userMouseMove(Control& over);
  bool userClose();  // the close box
  // The Tab key, or Shift+Tab (forward false): the focus goes to the next stop
  // of the tab order (TabOrder.h).
  bool userTab(bool forward);

  // For the front end.
  ControlSet* controlSet() const { return controls_.get(); }
  std::uint32_t changes() const { return changes_; }
  void clearChanges() { changes_ = 0; }
  void* view = nullptr;

  // Focus bookkeeping used by Control::setFocus.
  void focusControl(Control* c);

 protected:
  virtual std::unique_ptr<ControlSet> createControls() = 0;
  // Connects the new controls' handlers to the window's procedures.
  virtual void wire() {}
  virtual void Form_Load() {}
  virtual void Form_MouseMove() {}

 private:
  friend class Runtime;
  void focusFirst();
  void changed(std::uint32_t bits) { changes_ |= bits; }

  Runtime& runtime_;
  FormDesign design_;
  std::unique_ptr<ControlSet> controls_;
  bool shown_ = false;
  bool loading_ = false;
  String caption_;
  bool enabled_ = true;
  Picture picture_;
  int height_ = 0;
  Control* active_ = nullptr;
  std::uint32_t changes_ = 0;
};

// A window whose controls are the struct C (derived from ControlSet, with a
// constructor taking the Form&). c() loads the window if needed.
template <class C>
class FormOf : public Form {
 public:
  using Form::Form;
  C& c() {
    if (!isLoaded()) load();
    return static_cast<C&>(*controlSet());
  }

 protected:
  std::unique_ptr<ControlSet> createControls() override { return std::make_unique<C>(*this); }
};

}  // namespace forms
