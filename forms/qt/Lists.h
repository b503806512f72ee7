#pragma once

#include <QListWidget>

#include "forms/Lists.h"

namespace forms::qt {

struct ControlView;

// List boxes and file lists: the selection is the model's.
class ItemList : public QListWidget {
 public:
  ItemList(ControlView& v, QWidget* parent);
  void showModel();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  ListCore* list() const;  // null once the window is unloaded
  void select(int row);
  ControlView& v_;
};

// Folder list: the folders from the root down, then the current one's own.
// A double click or Enter opens the highlighted folder.
class FolderList : public QListWidget {
 public:
  FolderList(ControlView& v, QWidget* parent);
  void showModel();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  void open(int row);
  ControlView& v_;
};

}  // namespace forms::qt
