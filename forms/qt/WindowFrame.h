#pragma once
// What the window manager puts around a top-level window: the frame's extents
// beyond the client on each side, learnt before the window is mapped where the
// window manager can tell, else as soon as it has framed the window. The
// window is then placed where its whole frame belongs.

#include <QMargins>
#include <optional>

class QWidget;

namespace forms::qt {

// The frame that will surround w, a window not shown yet (created here if it
// is not), when it is known before w is mapped. On X: none without a window
// manager or for a window that bypasses it; else what the window manager
// answers to _NET_REQUEST_FRAME_EXTENTS, if it answers. Elsewhere, what Qt
// knows of it.
std::optional<QMargins> frameBeforeShown(QWidget& w);

// The frame around w, just shown, once the window manager has framed it
// (waited for a moment at most).
QMargins frameOnceShown(QWidget& w);

}  // namespace forms::qt
