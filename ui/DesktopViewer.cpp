// The one way the program hands a document to the desktop, so that tests can see what.
#include "DesktopViewer.h"

#include <QDir>

#include "MessageBoxes.h"

namespace ui {

void DesktopViewer::show(const QString& path, MessageBoxes& boxes, QWidget* parent) {
    if (open(path))
        return;
    boxes.inform(parent, QStringLiteral("Notice"),
                 QStringLiteral("No program of this desktop opens this file. Please open it by "
                                "hand:\n%1")
                     .arg(QDir::toNativeSeparators(path)));
}

} // namespace ui
