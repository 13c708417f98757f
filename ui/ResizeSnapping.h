// FormResize of the plot windows and the sketch window: a window on the screen whose size
// changed snaps its outer size to multiples of 20.
#pragma once

#include <QResizeEvent>
#include <QWidget>

#include "WindowSize.h"

namespace ui {

enum class ResizeSnap {
    // Built, hidden, minimised or not resized: the size given stands.
    Kept,
    // The window was resized to its snapped size; that resize has come back through
    // resizeEvent already, so the caller's work on this event is done.
    Resnapped,
    // A window on the screen at its snapped size (or at the size the window system allowed).
    OnScreen,
};

// For a window's resizeEvent, after the base class has seen the event: snaps a window on
// the screen whose size changed, keeping the client area at or above the minimum size.
inline ResizeSnap SnapResizedWindow(QWidget& window, const QResizeEvent& event) {
    if (!window.isVisible() || window.isMinimized() || event.size() == event.oldSize())
        return ResizeSnap::Kept;
    const QSize client = window.size();
    const QSize frame = (window.frameGeometry().size() - client).expandedTo(QSize(0, 0));
    const QSize snapped(
        plot::SnappedClientLength(client.width(), frame.width(), window.minimumWidth()),
        plot::SnappedClientLength(client.height(), frame.height(), window.minimumHeight()));
    if (snapped != client) {
        window.resize(snapped);
        if (window.size() == snapped)
            return ResizeSnap::Resnapped;
    }
    return ResizeSnap::OnScreen;
}

} // namespace ui
