// Creates and owns the fourteen windows of the program, in the order of the form set.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "Windows.h"

namespace ui {

class DesktopViewer;
class FileDialogs;
class MessageBoxes;

class WindowSet {
public:
    // Main window, "Misc", about box, cone amplitude, power, impedance, radiation impedance,
    // SPL, sketch, options, maximum SPL, phase, then the impedance's phase and the group delay.
    // The main window shows its dialogs and documents through `boxes`, `dialogs`, `viewer`.
    WindowSet(MessageBoxes& boxes, FileDialogs& dialogs, DesktopViewer& viewer);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    const Windows& windows() const { return m_windows; }
    MainWindow& main() const { return *m_windows.main; }

    // Shows the main window (its first showing runs the start-up steps and places the
    // windows), then the other windows in their start states: SPL, impedance, sketch and
    // "Misc" normal, the other plot windows minimised.
    void show();
    // On X11 the window manager places new windows itself and often ignores a requested
    // position of (0, 0); once the main window's frame is on the screen (or after a short
    // wait), the windows are placed again. Does nothing on other platforms.
    void placeAfterWindowManager();

private:
    std::vector<std::unique_ptr<QWidget>> m_owned; // in creation order
    Windows m_windows;
};

} // namespace ui
