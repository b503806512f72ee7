#include "forms/qt/Window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <algorithm>

#include "forms/qt/FrontEnd.h"
#include "forms/qt/Surface.h"

namespace forms::qt {

void FormView::detach() {
  for (auto& cv : controls) {
    if (cv->control != nullptr) cv->control->view = nullptr;
    cv->control = nullptr;
  }
  if (form != nullptr) form->view = nullptr;
  form = nullptr;
}

WindowWidget::WindowWidget(std::unique_ptr<FormView> view, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), view_(std::move(view)) {
  view_->window = this;
}

WindowWidget::~WindowWidget() {
  // The children go first, while the views they point at still exist.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : children) delete w;
}

WindowWidget* WindowWidget::renew(std::unique_ptr<FormView> view) {
  auto* husk = new WindowWidget(std::move(view_), Qt::Window);
  // The old menus' shortcuts would clash with the new ones.
  for (QAction* a : actions()) removeAction(a);
  // A message box standing over this window is a window of its own: it stays, to be answered.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : children)
    if (!w->isWindow()) w->setParent(husk);
  view_ = std::move(view);
  view_->window = this;
  return husk;
}

void WindowWidget::layOut() {
  int top = 0;
  if (view_->menuBar != nullptr) {
    const int h = view_->menuBar->heightForWidth(width());
    top = h > 0 ? h : view_->menuBar->sizeHint().height();
    view_->menuBar->setGeometry(0, 0, width(), top);
  }
  if (view_->client != nullptr) view_->client->setGeometry(0, top, width(), std::max(0, height() - top));
}

void WindowWidget::closeEvent(QCloseEvent* e) {
  // The model decides: a window without a close box, or a disabled one, stays.
  e->ignore();
  Form* f = view_->form;
  if (f == nullptr || !f->enabled()) return;
  view_->fe.input([f] { f->userClose(); });
}

bool WindowWidget::focusNextPrevChild(bool next) {
  // Qt asks this too when it moves the focus off a widget being hidden,
  // disabled or taken away: no Tab, so Qt's own chain serves.
  const QWidget* from = focusWidget();
  Form* f = view_ != nullptr ? view_->form : nullptr;
  if (f == nullptr || (from != nullptr && (!from->isVisible() || !from->isEnabled())))
    return QWidget::focusNextPrevChild(next);
  // As Qt's own Tab does: from now on the window shows where the keyboard's focus is (the style
  // draws focus frames only then), which a focus set by the model alone would not turn on.
  setAttribute(Qt::WA_KeyboardFocusChange);
  view_->fe.input([f, next] { f->userTab(next); });
  return true;
}

void WindowWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layOut();
}

}  // namespace forms::qt
