// The one way the program hands a document to the desktop, so that tests can see what.
#pragma once

#include <QString>

class QWidget;

namespace ui {

class MessageBoxes;

// Opens a file in the program the desktop associates with it. Nothing waits for the viewer.
class DesktopViewer {
public:
    virtual ~DesktopViewer() = default;
    // False when the desktop has no program for the file (or none could be started).
    virtual bool open(const QString& path) = 0;

    // Opens `path`; when the desktop cannot, says so in a message that names the path, so
    // that the user can open it by hand.
    void show(const QString& path, MessageBoxes& boxes, QWidget* parent);
};

} // namespace ui
