/*
 * Carries a control's colours from the model into its widget's palette. showLook works out the
 * back and fore colours, picks the palette roles by kind, and has setColours write them for every
 * widget state. A change of Enabled needs a new call as well as a change of colour, because the
 * grey of disabled text is chosen here and not by Qt.
 */
#include "forms/qt/Colours.h"

#include <QPalette>
#include <QTextEdit>
#include <initializer_list>

#include "forms/Control.h"
#include "forms/qt/Buttons.h"
#include "forms/qt/Look.h"
#include "forms/qt/Window.h"

namespace forms::qt {

namespace {

struct Role {
  QPalette::ColorRole role;
  QColor colour;
};

// The same colours in every state: what greys a control is its own Enabled, not its window's.
void setColours(QWidget* w, std::initializer_list<Role> roles) {
  // Starts from the widget's present palette, so roles not listed keep their colours.
  QPalette pal = w->palette();
  for (const Role& r : roles)
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      pal.setColor(group, r.role, r.colour);
  w->setPalette(pal);
}

}  // namespace

void showLook(ControlView& cv) {
  const Control* c = cv.control;
  QWidget* w = cv.widget;
  if (c == nullptr || w == nullptr) return;
  // Every windowed kind has colours of its own; a frame's surface takes its back colour when made.
  const auto& s = static_cast<const Styled&>(*c);
  const QColor back = colourOf(s.backColor());
  const QColor fore = c->enabled() ? colourOf(s.foreColor()) : greyText();
  switch (c->kind()) {
    case Kind::TextBox: {
      const std::initializer_list<Role> roles = {
          {QPalette::Base, back}, {QPalette::Window, back}, {QPalette::Text, fore}};
      setColours(w, roles);
      // A QTextEdit shows its text in a viewport, a widget of its own, which gets the same roles.
      if (auto* area = qobject_cast<QTextEdit*>(w)) setColours(area->viewport(), roles);
      break;
    }
    case Kind::CommandButton:
    case Kind::FormsButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
      setColours(w, {{QPalette::Button, back},
                     {QPalette::Window, back},
                     {QPalette::ButtonText, fore},
                     {QPalette::WindowText, fore}});
      // An option button may be a Toggle instead, and then the cast gives null. Button fills its
      // own background, so it needs the colour besides the palette.
      if (auto* b = dynamic_cast<Button*>(w)) b->setBack(back);
      break;
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox:
      setColours(w, {{QPalette::Base, back},
                     {QPalette::Text, fore},
                     {QPalette::Highlight, colourOf(sys::Highlight)},
                     {QPalette::HighlightedText, Qt::white}});
      break;
    default:
      break;
  }
}

}  // namespace forms::qt
