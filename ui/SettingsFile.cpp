// The per-user settings file Velmora.ini in DataFolder, opened for each use.
#include "SettingsFile.h"

#include <utility>

#include "IniFile.h"
#include "MainWindowState.h"

namespace ui {

namespace {

// Section names as they stand in the file; each key below belongs to one of them.
const char* const OptionsSection = "Optionen";
const char* const FoldersSection = "Verzeichnis";
const char* const WindowsSection = "Plotfenster";

} // namespace

// Only the folder is kept; the file is opened by each call, never here.
SettingsFile::SettingsFile(std::string dataFolder) : m_dataFolder(std::move(dataFolder)) {}

std::string SettingsFile::path() const {
    return model::MainWindowState::joinPath(m_dataFolder, "Velmora.ini");
}

// Whatever load reports is ignored, so a missing or unreadable file gives `fallback`.
bool SettingsFile::option(const char* key, bool fallback) const {
    files::IniFile ini;
    ini.load(path());
    return ini.readBool(OptionsSection, key, fallback);
}

void SettingsFile::setOption(const char* key, bool on) const {
    files::IniFile ini;
    // A file that exists but cannot be read is left alone rather than replaced.
    if (!ini.load(path()).empty())
        return;
    // The whole file was loaded first, so saving keeps every other section and key that was in it.
    ini.writeBool(OptionsSection, key, on);
    ini.save(path());
}

bool SettingsFile::colourChange() const {
    return option("CBFarbeWechseln", true);
}

void SettingsFile::setColourChange(bool on) const {
    setOption("CBFarbeWechseln", on);
}

bool SettingsFile::liveUpdate() const {
    return option("LiveUpdate", false);
}

void SettingsFile::setLiveUpdate(bool on) const {
    setOption("LiveUpdate", on);
}

bool SettingsFile::legend() const {
    return option("Legend", true);
}

void SettingsFile::setLegend(bool on) const {
    setOption("Legend", on);
}

// Width and height decide whether anything is stored: a Width of 0 or less gives none even when
// Left and Top are present. Left and Top may then be 0 or negative.
std::optional<model::WindowGeometry> SettingsFile::windowGeometry(const std::string& name) const {
    files::IniFile ini;
    ini.load(path());
    model::WindowGeometry g;
    g.width = ini.readInteger(WindowsSection, name + "Width", 0);
    g.height = ini.readInteger(WindowsSection, name + "Height", 0);
    if (g.width <= 0 || g.height <= 0)
        return std::nullopt;
    g.left = ini.readInteger(WindowsSection, name + "Left", 0);
    g.top = ini.readInteger(WindowsSection, name + "Top", 0);
    return g;
}

// All four keys are written together and saved once, and only after a load that reported no error.
void SettingsFile::setWindowGeometry(const std::string& name,
                                     const model::WindowGeometry& geometry) const {
    files::IniFile ini;
    if (!ini.load(path()).empty())
        return;
    ini.writeInteger(WindowsSection, name + "Left", geometry.left);
    ini.writeInteger(WindowsSection, name + "Top", geometry.top);
    ini.writeInteger(WindowsSection, name + "Width", geometry.width);
    ini.writeInteger(WindowsSection, name + "Height", geometry.height);
    ini.save(path());
}

std::string SettingsFile::folder(const std::string& key, const std::string& fallback) const {
    files::IniFile ini;
    ini.load(path());
    return ini.readString(FoldersSection, key, fallback);
}

void SettingsFile::setFolder(const std::string& key, const std::string& folder) const {
    files::IniFile ini;
    if (!ini.load(path()).empty())
        return;
    ini.writeString(FoldersSection, key, folder);
    ini.save(path());
}

} // namespace ui
