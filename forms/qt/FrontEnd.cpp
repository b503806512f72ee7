#include "forms/qt/FrontEnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <algorithm>
#include <climits>

#include "forms/TabOrder.h"
#include "forms/qt/BusyPointer.h"
#include "forms/qt/Buttons.h"
#include "forms/qt/Colours.h"
#include "forms/qt/Lists.h"
#include "forms/qt/Look.h"
#include "forms/qt/PictureReader.h"
#include "forms/qt/Surface.h"
#include "forms/qt/TextBoxes.h"
#include "forms/qt/Window.h"
#include "forms/qt/WindowFrame.h"

namespace forms::qt {

namespace {

// A classic window's frame, title bar and menu bar: what a window's outer
// height counts besides the client area below its menu bar.
constexpr int kClassicFramePixels = 68;

ControlView* viewOf(const Control& c) { return static_cast<ControlView*>(c.view); }
FormView* viewOf(const Form& f) { return static_cast<FormView*>(f.view); }

// An icon of the pictures of its images, one a size.
QIcon iconOf(std::span<const Picture> images) {
  QIcon icon;
  for (const Picture& p : images)
    if (!p.empty()) icon.addPixmap(QPixmap::fromImage(imageOf(p)));
  return icon;
}

// The classic look, whatever the desktop's theme.
QPalette classicPalette() {
  QPalette pal;
  const QColor face = colourOf(sys::ButtonFace);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool off = group == QPalette::Disabled;
    pal.setColor(group, QPalette::Window, face);
    pal.setColor(group, QPalette::Button, face);
    pal.setColor(group, QPalette::Base, Qt::white);
    pal.setColor(group, QPalette::AlternateBase, face);
    pal.setColor(group, QPalette::WindowText, off ? greyText() : Qt::black);
    pal.setColor(group, QPalette::ButtonText, off ? greyText() : Qt::black);
    pal.setColor(group, QPalette::Text, off ? greyText() : Qt::black);
    pal.setColor(group, QPalette::Highlight, colourOf(sys::Highlight));
    pal.setColor(group, QPalette::HighlightedText, Qt::white);
    pal.setColor(group, QPalette::ToolTipBase, Qt::white);
    pal.setColor(group, QPalette::ToolTipText, Qt::black);
    pal.setColor(group, QPalette::Light, Qt::white);
    pal.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
    pal.setColor(group, QPalette::Mid, QColor(160, 160, 160));
    pal.setColor(group, QPalette::Dark, QColor(105, 105, 105));
    pal.setColor(group, QPalette::Shadow, Qt::black);
  }
  return pal;
}

Qt::WindowFlags flagsOf(const FormDesign& d) {
  Qt::WindowFlags flags = d.showInTaskbar ? Qt::Window : Qt::Tool;
  // Without border and out of the taskbar, it is none of the window manager's
  // business: one that ignores the hint of no border would frame it all the same.
  if (d.border == BorderStyle::None)
    return flags | Qt::FramelessWindowHint |
           (d.showInTaskbar ? Qt::WindowFlags() : Qt::BypassWindowManagerHint);
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (d.controlBox) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

QKeySequence keyOf(Shortcut s) {
  switch (s) {
    case Shortcut::F1:
      return QKeySequence(Qt::Key_F1);
    case Shortcut::F2:
      return QKeySequence(Qt::Key_F2);
    case Shortcut::F3:
      return QKeySequence(Qt::Key_F3);
    case Shortcut::F4:
      return QKeySequence(Qt::Key_F4);
    case Shortcut::None:
      break;
  }
  return QKeySequence();
}

// Where a window's client stands when the whole window, the frame given
// around it, is centred in an area of the screen.
QRect centredIn(const QRect& area, QSize client, QMargins frame) {
  const QSize outer = client.grownBy(frame);
  const QPoint corner =
      area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
  return {corner + QPoint(frame.left(), frame.top()), client};
}

// Only a checked entry is checkable, so that an unchecked one shows no empty box.
void showCheck(QAction& a, bool checked) {
  const QSignalBlocker block(&a);
  a.setCheckable(checked);
  a.setChecked(checked);
}

// Given an empty title, the platform would show the application's name: a
// blank one keeps the title bar empty.
QString titleOf(StringView caption) { return caption.empty() ? QStringLiteral(" ") : toQString(caption); }

bool lightweight(Kind k) {
  return k == Kind::Label || k == Kind::Shape || k == Kind::Line || k == Kind::Image;
}

// Buttons, option and check boxes: the caption, a command button's picture, the value.
void applyButton(const Control& c, QAbstractButton& b, std::uint32_t bits) {
  const auto& k = static_cast<const Captioned&>(c);
  if (bits & change::Text) b.setText(captionOf(k.font(), k.caption()));
  const QSignalBlocker block(&b);
  switch (c.kind()) {
    case Kind::CommandButton:
      if (bits & change::Picture)
        static_cast<Button&>(b).setPicture(imageOf(static_cast<const CommandButton&>(c).picture()));
      break;
    case Kind::OptionButton:
      if (bits & change::Value) b.setChecked(static_cast<const OptionButton&>(c).value());
      break;
    case Kind::CheckBox:
      if (bits & change::Value) b.setChecked(static_cast<const CheckBox&>(c).value() == 1);
      break;
    default:
      break;
  }
}

}  // namespace

FrontEnd::FrontEnd(const Icons& icons) : programIcon_(iconOf(icons.program)), helpIcon_(iconOf(icons.help)) {
  // One look everywhere: the classic colours on Qt's own style, never the desktop theme's.
  if (QApplication::style() == nullptr ||
      QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(classicPalette());
  pictureReading_.desktopWidth = pictureReading_.desktopHeight = 0;
  scheduler_.setSingleShot(true);
  scheduler_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&scheduler_, &QTimer::timeout, [this] { tick(); });
  burial_.setSingleShot(true);
  burial_.setInterval(0);
  QObject::connect(&burial_, &QTimer::timeout, [this] { bury(); });
}

FrontEnd::~FrontEnd() {
  scheduler_.stop();
  // The model may be gone already: cut the links from our side only.
  for (const QPointer<WindowWidget>& w : windows_) {
    if (w.isNull()) continue;
    for (auto& cv : w->view().controls) cv->control = nullptr;
    w->view().form = nullptr;
  }
  for (const QPointer<WindowWidget>& w : windows_) delete w.data();
}

void FrontEnd::attach(Runtime& rt) {
  rt_ = &rt;
  arm();
}

// --- lookups --------------------------------------------------------------------------

QWidget* FrontEnd::windowOf(Form& form) const {
  FormView* fv = viewOf(form);
  return fv != nullptr ? fv->window : nullptr;
}

QWidget* FrontEnd::clientOf(Form& form) const {
  FormView* fv = viewOf(form);
  return fv != nullptr ? fv->client : nullptr;
}

QWidget* FrontEnd::widgetOf(const Control& c) const {
  ControlView* cv = viewOf(c);
  return cv != nullptr ? cv->widget : nullptr;
}

QPoint FrontEnd::clientPointOf(const Control& c) const {
  ControlView* cv = viewOf(c);
  if (cv == nullptr || cv->container == nullptr) return {};
  QPoint centre = rectOf(c.place()).center();
  if (c.kind() == Kind::Line) {
    const auto& l = static_cast<const Line&>(c);
    centre = QPoint((px(l.x1()) + px(l.x2())) / 2, (px(l.y1()) + px(l.y2())) / 2);
  }
  return cv->container->mapTo(cv->owner->client, centre);
}

QImage FrontEnd::grabClient(Form& form) {
  sync();
  FormView* fv = viewOf(form);
  if (fv == nullptr) return {};
  return fv->client->grab().toImage();
}

// --- building ----------------------------------------------------------------------------

void FrontEnd::formLoaded(Form& form) {
  auto owned = std::make_unique<FormView>(*this, form);
  FormView& fv = *owned;
  form.view = &fv;
  const auto parked =
      std::find_if(parked_.begin(), parked_.end(), [&form](const auto& p) { return p.first == &form; });
  if (parked != parked_.end()) {
    // Unloaded earlier in this event: the same window shows the new load, where it stands.
    WindowWidget* window = parked->second;
    parked_.erase(parked);
    WindowWidget* husk = window->renew(std::move(owned));
    windows_.emplace_back(husk);
    graveyard_.push_back(husk);
    renewed_.push_back(window);
  } else {
    auto* window = new WindowWidget(std::move(owned), flagsOf(form.design()));
    windows_.emplace_back(window);
  }
  build(fv);
}

void FrontEnd::build(FormView& fv) {
  Form& form = *fv.form;
  WindowWidget* w = fv.window;
  w->setWindowTitle(titleOf(form.caption()));
  // A renewed window shows its icon already: set again, it would go to the window manager at every new game.
  const QIcon& icon = form.design().icon == FormIcon::Help ? helpIcon_ : programIcon_;
  if (w->windowIcon().cacheKey() != icon.cacheKey()) w->setWindowIcon(icon);
  w->setAttribute(Qt::WA_DeleteOnClose, false);

  ControlSet& set = *form.controlSet();
  const bool hasMenus = std::any_of(set.all().begin(), set.all().end(),
                                    [](const Control* c) { return c->kind() == Kind::Menu; });
  if (hasMenus) {
    fv.menuBar = new QMenuBar(w);
    fv.menuBar->setNativeMenuBar(false);  // inside the window, so the client area stays where it is designed
    QPalette pal = fv.menuBar->palette();
    for (auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
      pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    fv.menuBar->setPalette(pal);
  }
  fv.client = new Surface(fv, nullptr, w);

  fv.controls.reserve(set.all().size());
  for (Control* c : set.all()) {
    if (c->kind() == Kind::Timer) continue;
    auto cv = std::make_unique<ControlView>();
    cv->control = c;
    cv->owner = &fv;
    c->view = cv.get();
    fv.controls.push_back(std::move(cv));
  }
  if (hasMenus) buildMenus(fv);
  for (auto& cv : fv.controls)
    if (cv->control->kind() != Kind::Menu) buildControl(fv, *cv);
  setTabOrder(fv);
  for (auto& cv : fv.controls) apply(*cv, ~0u);
  fv.picture = imageOf(form.picture());
  if (!w->isVisible()) {
    resizeWindow(fv);
    return;
  }
  // A renewed window: its new contents appear whole, in one paint. Its size
  // waits for the end of the load, which may set it: until then the design's
  // would resize it on the screen for an instant.
  fv.sizeDue = true;
  w->layOut();
  if (fv.menuBar != nullptr) fv.menuBar->show();
  fv.client->show();
}

void FrontEnd::buildMenus(FormView& fv) {
  const auto& all = fv.form->controlSet()->all();
  auto holdsOthers = [&all](const MenuItem* m) {
    return std::any_of(all.begin(), all.end(), [m](const Control* c) {
      return c->kind() == Kind::Menu && static_cast<const MenuItem*>(c)->menuParent() == m;
    });
  };
  for (auto& owned : fv.controls) {
    ControlView* cv = owned.get();
    if (cv->control->kind() != Kind::Menu) continue;
    auto* item = static_cast<MenuItem*>(cv->control);
    const QString caption = toQString(item->caption());
    MenuItem* parent = item->menuParent();
    ControlView* pv = parent != nullptr ? viewOf(*parent) : nullptr;
    if (parent != nullptr && (pv == nullptr || pv->menu == nullptr))
      continue;  // its menu was declared after it
    if (parent == nullptr || holdsOthers(item)) {
      cv->menu = parent == nullptr ? fv.menuBar->addMenu(caption) : pv->menu->addMenu(caption);
      cv->action = cv->menu->menuAction();
      // A menu's own Click comes as it opens, so it can set its entries first.
      QObject::connect(cv->menu, &QMenu::aboutToShow, cv->menu, [this, cv] {
        if (auto* m = static_cast<MenuItem*>(cv->control)) input([m] { m->userClick(); });
      });
      continue;
    }
    if (item->separator()) {
      cv->action = pv->menu->addSeparator();
      continue;
    }
    cv->action = pv->menu->addAction(caption);
    if (item->shortcut() != Shortcut::None) {
      cv->action->setShortcut(keyOf(item->shortcut()));
      cv->action->setShortcutContext(Qt::WindowShortcut);
      fv.window->addAction(cv->action);  // the shortcut works while the menu is closed
    }
    QObject::connect(cv->action, &QAction::triggered, cv->action, [this, cv] {
      auto* m = static_cast<MenuItem*>(cv->control);
      if (m == nullptr) return;
      // The check mark is the model's: undo Qt's own toggle before the click.
      showCheck(*cv->action, m->checked());
      input([m] { m->userClick(); });
    });
  }
}

void FrontEnd::buildControl(FormView& fv, ControlView& cv) {
  Control& c = *cv.control;
  Surface* container = fv.client;
  if (Frame* frame = c.parent()) {
    ControlView* pv = viewOf(*frame);
    if (pv != nullptr && pv->widget != nullptr) container = static_cast<Surface*>(pv->widget);
  }
  cv.container = container;
  if (lightweight(c.kind())) {
    container->addLightweight(&cv);
    return;
  }
  QWidget* w = nullptr;
  switch (c.kind()) {
    case Kind::TextBox:
      if (static_cast<TextBox&>(c).multiLine())
        w = new TextArea(cv, container);
      else
        w = new LineBox(cv, container);
      break;
    case Kind::CommandButton:
    case Kind::FormsButton:
      w = new Button(cv, container);
      break;
    case Kind::OptionButton:
      if (static_cast<OptionButton&>(c).graphical())
        w = new Button(cv, container);
      else
        w = new Toggle<QRadioButton>(cv, container);
      break;
    case Kind::CheckBox:
      w = new Toggle<QCheckBox>(cv, container);
      break;
    case Kind::ListBox:
    case Kind::FileListBox:
      w = new ItemList(cv, container);
      break;
    case Kind::DirListBox:
      w = new FolderList(cv, container);
      break;
    case Kind::Frame:
      w = new Surface(fv, &cv, container);
      break;
    default:
      return;
  }
  cv.widget = w;
}

void FrontEnd::setTabOrder(FormView& fv) {
  // Tab itself goes through the model (WindowWidget::focusNextPrevChild); Qt's
  // own chain serves where Qt moves the focus alone, off a widget being hidden.
  QWidget* previous = nullptr;
  for (Control* c : tabOrder(*fv.form->controlSet())) {
    ControlView* cv = viewOf(*c);
    if (cv == nullptr || cv->widget == nullptr) continue;
    if (c->kind() == Kind::Frame) {
      cv->widget->setFocusPolicy(Qt::NoFocus);
      continue;
    }
    if (previous != nullptr) QWidget::setTabOrder(previous, cv->widget);
    previous = cv->widget;
  }
}

// --- pushing changes -----------------------------------------------------------------------

void FrontEnd::sync() {
  if (rt_ == nullptr || syncing_) return;
  syncing_ = true;
  for (Form* f : rt_->forms()) {
    FormView* fv = viewOf(*f);
    if (fv == nullptr || !f->isLoaded()) continue;
    ControlSet* set = f->controlSet();
    for (Control* c : set->changed())
      if (ControlView* cv = viewOf(*c)) apply(*cv, c->changes());
    set->clearChanged();
    if (fv->sizeDue) resizeWindow(*fv);
    if (const std::uint32_t bits = f->changes()) {
      f->clearChanges();
      applyForm(*fv, bits);
    }
  }
  syncing_ = false;
}

void FrontEnd::applyLightweight(ControlView& cv) {
  const QRect now = cv.control->visible() ? Surface::extentOf(*cv.control) : QRect();
  if (!cv.drawn.isNull()) cv.container->update(cv.drawn);
  if (!now.isNull()) cv.container->update(now);
  // Kept even while hidden, so that showing it again repaints its place.
  cv.drawn = Surface::extentOf(*cv.control);
}

void FrontEnd::apply(ControlView& cv, std::uint32_t bits) {
  Control& c = *cv.control;
  if (c.kind() == Kind::Menu) {
    if (cv.action == nullptr) return;
    auto& m = static_cast<MenuItem&>(c);
    if (bits & change::Visible) cv.action->setVisible(m.visible());
    if (bits & change::Enabled) cv.action->setEnabled(m.enabled());
    if (bits & change::Value) showCheck(*cv.action, m.checked());
    return;
  }
  if (lightweight(c.kind())) {
    applyLightweight(cv);
    return;
  }
  QWidget* w = cv.widget;
  if (w == nullptr) return;
  if (bits & change::Geometry) w->setGeometry(rectOf(c.place()));
  if (bits & change::Enabled) w->setEnabled(c.enabled());
  if (bits & (change::Colour | change::Enabled)) showLook(cv);
  switch (c.kind()) {
    case Kind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      if (bits & (change::Text | change::Caret | change::Style)) {
        if (t.multiLine())
          static_cast<TextArea*>(w)->showModel((bits & change::Caret) != 0);
        else
          static_cast<LineBox*>(w)->showModel();
      }
      break;
    }
    case Kind::CommandButton:
    case Kind::FormsButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
      applyButton(c, *static_cast<QAbstractButton*>(w), bits);
      break;
    case Kind::ListBox:
    case Kind::FileListBox:
      if (bits & change::Items) static_cast<ItemList*>(w)->showModel();
      break;
    case Kind::DirListBox:
      if (bits & change::Items) static_cast<FolderList*>(w)->showModel();
      break;
    default:
      break;
  }
  // Shown last, so that a control appears with its new content.
  if (bits & change::Visible) w->setVisible(c.visible());
}

void FrontEnd::applyForm(FormView& fv, std::uint32_t bits) {
  Form& f = *fv.form;
  if (bits & formChange::Caption) fv.window->setWindowTitle(titleOf(f.caption()));
  if (bits & formChange::Picture) {
    fv.picture = imageOf(f.picture());
    fv.client->update();
  }
  if (bits & formChange::Enabled) fv.window->setEnabled(f.enabled());
  if (bits & formChange::Height) resizeWindow(fv);
  if (bits & formChange::Focus) focusActive(fv);
}

void FrontEnd::resizeWindow(FormView& fv) {
  fv.sizeDue = false;
  Form& f = *fv.form;
  const FormDesign& d = f.design();
  const int width = px(d.clientWidth);
  // A height set at run time counts a classic frame, title bar and menu bar: the
  // client area below the menu bar keeps what the design showed in it.
  const int height = f.height() > 0 ? std::max(0, px(f.height()) - kClassicFramePixels) : px(d.clientHeight);
  int menu = 0;
  if (fv.menuBar != nullptr) {
    const int h = fv.menuBar->heightForWidth(width);
    menu = h > 0 ? h : fv.menuBar->sizeHint().height();
  }
  if (d.border == BorderStyle::Sizable)
    fv.window->resize(width, menu + height);
  else
    fv.window->setFixedSize(width, menu + height);
  fv.window->layOut();
}

void FrontEnd::focusActive(FormView& fv) {
  Control* a = fv.form->activeControl();
  ControlView* cv = a != nullptr ? viewOf(*a) : nullptr;
  if (cv == nullptr || cv->widget == nullptr) return;
  if (fv.window->focusWidget() != cv->widget) cv->widget->setFocus(Qt::OtherFocusReason);
}

void FrontEnd::qtFocused(ControlView& v) {
  if (syncing_ || v.control == nullptr) return;
  Control* c = v.control;
  if (c->hasFocus() || !c->canTakeFocus()) return;
  c->setFocus();
  sync();
}

// --- windows come and go -----------------------------------------------------------------

std::optional<QRect> FrontEnd::place(FormView& fv) {
  const FormDesign& d = fv.form->design();
  WindowWidget* w = fv.window;
  // Places are the client's: the window manager builds its frame around the
  // client where it stands, so a window put back there has its frame where it was.
  if (auto it = lastPlace_.find(fv.form); d.keepsPlace && it != lastPlace_.end()) {
    w->setGeometry(QRect(it->second, w->size()));
    return std::nullopt;
  }
  if (!d.centred) return std::nullopt;
  QScreen* screen = nullptr;
  if (QWidget* active = QApplication::activeWindow()) screen = active->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  const QRect area = screen->availableGeometry();
  // The whole window is centred, frame and title bar included.
  if (const std::optional<QMargins> frame = frameBeforeShown(*w)) {
    w->setGeometry(centredIn(area, w->size(), *frame));
    return std::nullopt;
  }
  // A window manager that cannot tell the frame beforehand frames the window
  // out of sight first, so that it appears once, in its place.
  w->setGeometry(QRect(area.topLeft() - QPoint(10000, 10000), w->size()));
  return area;
}

void FrontEnd::formShown(Form& form) {
  FormView* fv = viewOf(form);
  if (fv == nullptr) return;
  sync();
  WindowWidget* w = fv->window;
  std::optional<QRect> centreOnceFramed;
  if (!w->isVisible()) centreOnceFramed = place(*fv);
  if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  w->show();
  if (centreOnceFramed) w->setGeometry(centredIn(*centreOnceFramed, w->size(), frameOnceShown(*w)));
  w->raise();
  w->activateWindow();
  focusActive(*fv);
}

void FrontEnd::formUnloaded(Form& form) {
  FormView* fv = viewOf(form);
  if (fv == nullptr) return;
  WindowWidget* w = fv->window;
  if (w->isVisible()) lastPlace_[&form] = w->geometry().topLeft();
  fv->detach();
  // The event may load it again (a new game reloads the board): until the
  // event is over the window stays, so that the screen never shows it missing.
  if (rt_ != nullptr && rt_->inEvent() && w->isVisible()) {
    parked_.emplace_back(&form, w);
    return;
  }
  w->hide();
  graveyard_.push_back(w);
  if (busy_ == 0) bury();
}

void FrontEnd::settleWindows() {
  for (const auto& [form, w] : parked_) {
    w->hide();
    graveyard_.push_back(w);
  }
  parked_.clear();
  // Loaded again but not shown again.
  for (WindowWidget* w : renewed_) {
    const Form* f = w->view().form;
    if (f == nullptr || !f->isShown()) w->hide();
  }
  renewed_.clear();
  if (busy_ == 0 && !graveyard_.empty()) bury();
}

void FrontEnd::bury() {
  if (busy_ > 0) return;
  std::vector<WindowWidget*> dead;
  dead.swap(graveyard_);
  for (WindowWidget* w : dead) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
    delete w;
  }
}

void FrontEnd::programEnded() {
  scheduler_.stop();
  settleWindows();
  for (const QPointer<WindowWidget>& w : windows_)
    if (!w.isNull()) w->hide();
  // The running loops return once the current event is done. With none running
  // there is nothing to stop, and asking would make every later loop return at
  // once: whoever starts one checks Runtime::ended() first.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// --- host services --------------------------------------------------------------------------

MsgResult FrontEnd::messageBox(const MessageBoxRequest& request) {
  sync();
  // The box's loop paints: what the event has unloaded must be gone by then.
  settleWindows();
  QWidget* parent = nullptr;
  if (rt_ != nullptr && rt_->activeForm() != nullptr) {
    FormView* fv = viewOf(*rt_->activeForm());
    if (fv != nullptr && fv->window->isVisible()) parent = fv->window;
  }
  QMessageBox box(parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(toQString(request.title));
  box.setText(toQString(request.text));
  switch (request.icon) {
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  // The buttons speak the game's language, plain as classic ones, without the theme's icons.
  auto label = [&box](QMessageBox::StandardButton which, const QString& text) {
    QAbstractButton* b = box.button(which);
    b->setText(text);
    b->setIcon(QIcon());
    return b;
  };
  QAbstractButton* yes = nullptr;
  if (request.buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    yes = label(QMessageBox::Yes, QStringLiteral(u"Sí"));
    label(QMessageBox::No, QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    label(QMessageBox::Ok, QStringLiteral("Aceptar"));
  }
  // Timers go on ticking while the box waits.
  arm();
  ++busy_;
  box.exec();
  --busy_;
  const bool saidYes = yes != nullptr && box.clickedButton() == yes;
  if (busy_ == 0 && !graveyard_.empty()) burial_.start();
  if (request.buttons == MsgButtons::YesNo) return saidYes ? MsgResult::Yes : MsgResult::No;
  return MsgResult::Ok;
}

namespace {

// The bounding size of all screens: the most of a picture that any window can show unscaled.
QSize desktopSize() {
  QRect all;
  for (const QScreen* screen : QGuiApplication::screens()) all |= screen->geometry();
  return all.size();
}

}  // namespace

std::optional<Picture> FrontEnd::loadPicture(StringView path, PictureRead read) {
  ReadOptions options = pictureReading_;
  options.read = read;
  if (options.desktopWidth <= 0 || options.desktopHeight <= 0) {
    const QSize desktop = desktopSize();
    const ReadOptions unknown;
    options.desktopWidth = desktop.isEmpty() ? unknown.desktopWidth : desktop.width();
    options.desktopHeight = desktop.isEmpty() ? unknown.desktopHeight : desktop.height();
  }
  BusyPointer busy;
  options.beforeLongRead = [&busy, &then = pictureReading_.beforeLongRead] {
    busy.show();
    if (then) then();
  };
  return readPicture(path, options);
}

// --- the scheduler -----------------------------------------------------------------------------

void FrontEnd::afterEvent() {
  if (batching_ > 0) return;
  sync();
  if (rt_ != nullptr && !rt_->inEvent()) settleWindows();
  arm();
}

void FrontEnd::arm() {
  if (rt_ == nullptr || rt_->clockKind() != ClockKind::Real || rt_->ended()) {
    scheduler_.stop();
    armedFor_.reset();
    return;
  }
  const std::optional<std::int64_t> due = rt_->nextDue();
  if (!due) {
    scheduler_.stop();
    armedFor_.reset();
    return;
  }
  if (scheduler_.isActive() && armedFor_ == due) return;
  armedFor_ = due;
  const std::int64_t wait = std::clamp<std::int64_t>(*due - rt_->now(), 0, INT_MAX);
  scheduler_.start(static_cast<int>(wait));
}

void FrontEnd::tick() {
  if (rt_ == nullptr) return;
  armedFor_.reset();
  // Every tick due now runs in one batch; the widgets are brought up to date once after it.
  ++batching_;
  rt_->runDue();
  --batching_;
  sync();
  settleWindows();
  arm();
}

}  // namespace forms::qt
