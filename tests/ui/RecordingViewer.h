// The desktop's viewer for tests: keeps the paths it was handed.
#pragma once

#include <QStringList>

#include "DesktopViewer.h"

class RecordingViewer : public ui::DesktopViewer {
public:
    bool open(const QString& path) override {
        opened << path;
        return handles;
    }
    QStringList opened;
    bool handles = true; // false: the desktop has no program for the file
};
