#include "forms/qt/BusyPointer.h"

#include <xcb/xcb.h>

#include <QCursor>
#include <QGuiApplication>

namespace forms::qt {

BusyPointer::~BusyPointer() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

void BusyPointer::show() {
  if (shown_ || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  shown_ = true;
  // Qt hands X its requests when the event loop next runs; the step holds it up.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
}

}  // namespace forms::qt
