/*
 * Shows two controls, a plain list and a folder list, as Qt widgets, with the control's own state
 * as the truth. showModel copies that state into the widget with the widget's signals blocked;
 * user choices go the other way, as a userSelect call handed to the front end's input. ItemList
 * keeps Qt's own mouse and key handling out, so a click or key moves no highlight by itself.
 * FolderList lets Qt move the current row and tells the control only on a double click or Enter.
 */
#include "forms/qt/Lists.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "forms/FileLists.h"
#include "forms/qt/FrontEnd.h"
#include "forms/qt/Look.h"
#include "forms/qt/Window.h"

namespace forms::qt {

namespace {

void setListLook(QListWidget* w, const Font& font) {
  w->setFont(fontOf(font));
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->setContextMenuPolicy(Qt::NoContextMenu);
  w->setFocusPolicy(Qt::StrongFocus);
  // ItemList's paging relies on this too: it takes the height of row 0 for every row.
  w->setUniformItemSizes(true);
}

// A name's bytes that are no UTF-8 are kept in the model's text, to give its
// path back; on screen each is the replacement character.
QString shownText(StringView s) { return toQString(withStandIns(s)); }

// Folder entries are indented by their depth.
class FolderDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    // Only the left edge moves, by 10 pixels a level: an entry at depth 3 starts 30 pixels in and
    // is 30 narrower.
    o.rect.adjust(index.data(Qt::UserRole).toInt() * 10, 0, 0, 0);
    QStyledItemDelegate::paint(p, o, index);
  }
};

}  // namespace

ItemList::ItemList(ControlView& v, QWidget* parent) : QListWidget(parent), v_(v) {
  setListLook(this, list()->font());
}

ListCore* ItemList::list() const { return static_cast<ListCore*>(v_.control); }

void ItemList::showModel() {
  const ListCore* l = list();
  if (l == nullptr) return;
  const QSignalBlocker block(this);
  const auto& items = l->items();
  // Rows are rebuilt only when a shown text differs, as clearing would also lose the scroll
  // position.
  bool same = count() == static_cast<int>(items.size());
  for (int i = 0; same && i < count(); ++i)
    same = item(i)->text() == shownText(items[static_cast<std::size_t>(i)]);
  if (!same) {
    clear();
    for (const String& s : items) addItem(shownText(s));
  }
  const int index = l->listIndex();
  if (index >= 0 && index < count()) {
    setCurrentRow(index);
    scrollToItem(item(index));
  } else {
    clearSelection();
    setCurrentItem(nullptr);
  }
}

// A row out of range is dropped here, so callers need not check for an empty list, where End asks
// for row -1.
void ItemList::select(int row) {
  ListCore* l = list();
  if (l == nullptr || row < 0 || row >= count()) return;
  v_.owner->fe.input([l, row] { l->userSelect(row); });
}

void ItemList::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (QListWidgetItem* it = itemAt(e->position().toPoint())) select(row(it));
}

void ItemList::mouseMoveEvent(QMouseEvent*) {}
void ItemList::mouseReleaseEvent(QMouseEvent*) {}
// Qt sends the second press of a quick pair as a double click, which would otherwise be lost.
void ItemList::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void ItemList::keyPressEvent(QKeyEvent* e) {
  const ListCore* l = list();
  if (l == nullptr) return;
  const int current = l->listIndex();
  const int last = count() - 1;
  // One row of the old page stays in view: a viewport of 200 with rows of 16 gives 12 - 1 = 11.
  // The inner max guards the division in an empty list, whose size hint is -1.
  const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)) - 1);
  switch (e->key()) {
    case Qt::Key_Up:
      select(std::max(0, current - 1));
      return;
    case Qt::Key_Down:
      select(std::min(last, current + 1));
      return;
    case Qt::Key_PageUp:
      select(std::max(0, current - page));
      return;
    case Qt::Key_PageDown:
      select(std::min(last, std::max(0, current) + page));
      return;
    case Qt::Key_Home:
      select(0);
      return;
    case Qt::Key_End:
      select(last);
      return;
    default:
      e->ignore();
  }
}

// Qt's handler can make a row current when none is, so the control's state is put back after it.
void ItemList::focusInEvent(QFocusEvent* e) {
  QListWidget::focusInEvent(e);
  showModel();
  v_.owner->fe.qtFocused(v_);
}

FolderList::FolderList(ControlView& v, QWidget* parent) : QListWidget(parent), v_(v) {
  const auto* d = static_cast<const DirListBox*>(v.control);
  setListLook(this, d->font());
  setItemDelegate(new FolderDelegate(this));
}

void FolderList::showModel() {
  const auto* d = static_cast<const DirListBox*>(v_.control);
  if (d == nullptr) return;
  const QSignalBlocker block(this);
  clear();
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  int current = -1;
  for (const auto& entry : d->entries()) {
    // Given the list as parent, the item appends itself, so count() - 1 below is its row. Of
    // several open entries the last becomes current.
    auto* it = new QListWidgetItem(entry.open ? openIcon : closedIcon, shownText(entry.label), this);
    it->setData(Qt::UserRole, entry.depth);
    if (entry.open) current = count() - 1;
  }
  if (current >= 0) {
    setCurrentRow(current);
    scrollToItem(item(current));
  }
}

void FolderList::open(int row) {
  auto* d = static_cast<DirListBox*>(v_.control);
  if (d == nullptr || row < 0 || row >= count()) return;
  v_.owner->fe.input([d, row] { d->userSelect(row); });
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (QListWidgetItem* it = itemAt(e->position().toPoint())) open(row(it));
}

void FolderList::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    open(currentRow());
    return;
  }
  QListWidget::keyPressEvent(e);
}

void FolderList::mouseMoveEvent(QMouseEvent* e) {
  QListWidget::mouseMoveEvent(e);
  e->accept();
}

void FolderList::focusInEvent(QFocusEvent* e) {
  QListWidget::focusInEvent(e);
  v_.owner->fe.qtFocused(v_);
}

}  // namespace forms::qt
