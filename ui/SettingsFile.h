// The per-user settings file Velmora.ini in DataFolder, opened for each use.
#pragma once

#include <optional>
#include <string>

#include "FormState.h"

namespace ui {

// Sections "Verzeichnis" (folders of the file dialogs) and "Optionen". Each call reads the
// file afresh; a missing file or key reads as the default; a failed write is not reported.
class SettingsFile {
public:
    explicit SettingsFile(std::string dataFolder);

    std::string path() const;

    // "Optionen"/"CBFarbeWechseln": advance the colour slot after a run; default true.
    bool colourChange() const;
    void setColourChange(bool on) const;

    // "Optionen"/"LiveUpdate": re-run and redraw after every passing input check; default
    // false (the plots then change only on Start).
    bool liveUpdate() const;
    void setLiveUpdate(bool on) const;

    // "Optionen"/"Legend": the plot windows show the legend of the runs; default true.
    bool legend() const;
    void setLegend(bool on) const;

    // "Plotfenster"/`name`Left, …Top, …Width, …Height: the place (of the frame) and the
    // client size of a plot
    // window that the project file has no keys for (name "ZelPhase", "GroupDelay"); none
    // until a size above 0 was stored.
    std::optional<model::WindowGeometry> windowGeometry(const std::string& name) const;
    void setWindowGeometry(const std::string& name, const model::WindowGeometry& geometry) const;

    // "Verzeichnis"/`key` ("Aktuell", "html"), a folder; `fallback` when missing.
    std::string folder(const std::string& key, const std::string& fallback) const;
    void setFolder(const std::string& key, const std::string& folder) const;

private:
    // A yes/no of section "Optionen".
    bool option(const char* key, bool fallback) const;
    void setOption(const char* key, bool on) const;

    std::string m_dataFolder;
};

} // namespace ui
