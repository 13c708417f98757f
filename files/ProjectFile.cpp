// Project file (*.vmx): the main window's inputs and window placement as INI sections.
#include "ProjectFile.h"

#include "FieldTable.h"
#include "IniFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace files {

namespace {

using model::FieldTable;
using model::FormState;
using model::InputField;
using model::StoredAs;

// The sections of the form's fields in the order they are written (a new file lists them so).
constexpr std::array<const char*, 8> SectionsWritten = {
    "Lautsprecher", "Treiber2", "Spannung",       "Horn",
    "Raumposition", "ET",       "Frequenzweiche", "Achsen"};

// The sections written after the window placement, so that a file saved before they were
// known keeps its order and gains them at its end.
constexpr std::array<const char*, 1> SectionsWrittenLast = {"Velmora"};

// Window prefixes in the order of writing and of reading, with the Left/Top defaults.
constexpr std::array<const char*, 9> WindowsWritten = {"Area", "Ausl",   "Param", "Phia", "Pmax",
                                                       "SPL",  "SPLmax", "Znorm", "Zel"};
struct WindowDefault {
    const char* prefix;
    int left;
    int top;
};
constexpr std::array<WindowDefault, 9> WindowsRead = {{{"Phia", 380, 0},
                                                       {"Area", 520, 140},
                                                       {"Ausl", 400, 20},
                                                       {"Param", 0, 360},
                                                       {"Pmax", 420, 40},
                                                       {"SPL", 440, 60},
                                                       {"SPLmax", 460, 80},
                                                       {"Znorm", 500, 120},
                                                       {"Zel", 480, 100}}};
// Window states in the written order, with their defaults.
struct StateDefault {
    const char* prefix;
    model::WindowState state;
};
constexpr model::WindowState Normal = model::WindowState::Normal;
constexpr model::WindowState Minimised = model::WindowState::Minimised;
constexpr std::array<StateDefault, 8> WindowStates = {{{"Zel", Normal},
                                                       {"SPL", Normal},
                                                       {"Area", Normal},
                                                       {"Ausl", Minimised},
                                                       {"Pmax", Minimised},
                                                       {"SPLmax", Minimised},
                                                       {"Znorm", Minimised},
                                                       {"Phia", Minimised}}};

model::WindowGeometry geometryOf(const FormState& form, const std::string& prefix) {
    const auto it = form.windows.find(prefix);
    return it == form.windows.end() ? model::WindowGeometry{} : it->second;
}

// Opens `path` for reading; true if a file was read.
bool openForReading(IniFile& ini, const std::string& path) {
    const bool failed = !ini.load(path).empty();
    std::error_code error;
    return !failed && std::filesystem::is_regular_file(path, error);
}

int integerOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The fields the file keeps, in the order they are written: section by section, each section's
// keys by their place.
template <size_t N>
std::vector<const InputField*> fieldsInWritingOrder(const std::array<const char*, N>& sections) {
    std::vector<const InputField*> order;
    for (const char* section : sections) {
        const size_t first = order.size();
        for (const InputField& field : FieldTable::all())
            if (field.stored.section && std::string_view(field.stored.section) == section)
                order.push_back(&field);
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(first), order.end(),
                         [](const InputField* a, const InputField* b) {
                             return a->stored.place < b->stored.place;
                         });
    }
    return order;
}

void writeField(IniFile& ini, const InputField& field, const FormState& form) {
    const model::StoredKey& k = field.stored;
    switch (k.as) {
    case StoredAs::Bool:
        ini.writeBool(k.section, k.key, field.checked(form));
        break;
    case StoredAs::ItemPlusOne:
        ini.writeInteger(k.section, k.key, field.itemOf(form) + 1);
        break;
    case StoredAs::ClampedItem:
        ini.writeInteger(k.section, k.key, field.itemOf(form));
        break;
    case StoredAs::ItemName: {
        // An index that names no item is written as the item a missing key gives.
        const int index = field.itemOf(form);
        const bool named = index >= 0 && index < static_cast<int>(k.names.size());
        ini.writeString(k.section, k.key,
                        named ? k.names[static_cast<size_t>(index)] : k.missing.c_str());
        break;
    }
    case StoredAs::Text:
    case StoredAs::Integer:
    case StoredAs::TextOrLegacyNone:
        ini.writeString(k.section, k.key, field.text(form));
        break;
    }
}

// Reads one field from its section and key into its control; for the driver take-over the
// section and key of driver 1's field `keyOf` into driver 2's twin `into`. A missing key
// gives the field's default; a default that names a control takes that control's value, in
// the take-over that of the control's twin of the driver taken over into.
void readField(const IniFile& ini, const InputField& keyOf, const InputField& into,
               FormState& form) {
    const model::StoredKey& k = keyOf.stored;
    std::string missing = k.missing;
    if (k.missingFrom) {
        const InputField* from = FieldTable::find(k.missingFrom);
        if (&keyOf != &into && from->driver != into.driver)
            from = FieldTable::driverField(into.driver, from->driverValue);
        missing = from->text(form);
    }
    switch (k.as) {
    case StoredAs::Text:
        into.text(form) = ini.readString(k.section, k.key, missing);
        break;
    case StoredAs::Integer:
        into.text(form) = std::to_string(ini.readInteger(k.section, k.key, integerOf(missing)));
        break;
    case StoredAs::TextOrLegacyNone: {
        // Older files wrote "n" for no value.
        const std::string text = ini.readString(k.section, k.key, missing);
        into.text(form) = text == "n" || text.empty() || text == "0" ? missing : text;
        break;
    }
    case StoredAs::Bool:
        into.checked(form) = ini.readBool(k.section, k.key, missing == "1");
        break;
    case StoredAs::ItemPlusOne: {
        // A stored value outside the list selects nothing.
        const int index = ini.readInteger(k.section, k.key, integerOf(missing)) - 1;
        const int items = static_cast<int>(into.items.size());
        into.setItem(form, index >= 0 && index < items ? index : -1);
        break;
    }
    case StoredAs::ClampedItem: {
        const int index = ini.readInteger(k.section, k.key, integerOf(missing));
        const int last = static_cast<int>(into.items.size()) - 1;
        into.setItem(form, index > last ? last : index < 0 ? -1 : index);
        break;
    }
    case StoredAs::ItemName: {
        const int index = into.itemNamed(ini.readString(k.section, k.key, missing));
        into.setItem(form, index >= 0 ? index : into.itemNamed(missing));
        break;
    }
    }
}

// Section "Lautsprecher" into driver `driver`'s controls.
void readDriver(const IniFile& ini, FormState& form, int driver) {
    for (const InputField& field : FieldTable::all())
        if (field.driver == 1)
            readField(ini, field, *FieldTable::driverField(driver, field.driverValue), form);
}

void writeWindows(IniFile& ini, const FormState& form) {
    const char* s = "Plotoptionen";
    for (const char* prefix : WindowsWritten) {
        const std::string p = prefix;
        const model::WindowGeometry g = geometryOf(form, p);
        ini.writeInteger(s, p + "Left", g.left);
        ini.writeInteger(s, p + "Top", g.top);
        ini.writeInteger(s, p + "Height", g.height);
        ini.writeInteger(s, p + "Width", g.width);
    }
    const model::WindowGeometry main = geometryOf(form, "Main");
    ini.writeInteger(s, "MainLeft", main.left);
    ini.writeInteger(s, "MainTop", main.top);
    for (const StateDefault& state : WindowStates) {
        const std::string p = state.prefix;
        ini.writeInteger(s, p + "WS", static_cast<int>(geometryOf(form, p).state));
    }
}

// Positions; a missing size keeps the window's current size; no window above the screen.
void readWindows(const IniFile& ini, FormState& form) {
    const char* s = "Plotoptionen";
    for (const WindowDefault& window : WindowsRead) {
        const std::string p = window.prefix;
        model::WindowGeometry& g = form.windows[p];
        g.left = ini.readInteger(s, p + "Left", window.left);
        g.top = std::max(0, ini.readInteger(s, p + "Top", window.top));
        g.height = ini.readInteger(s, p + "Height", g.height);
        g.width = ini.readInteger(s, p + "Width", g.width);
    }
    model::WindowGeometry& main = form.windows["Main"];
    main.left = ini.readInteger(s, "MainLeft", 0);
    main.top = std::max(0, ini.readInteger(s, "MainTop", 0));
    for (const StateDefault& state : WindowStates) {
        const std::string p = state.prefix;
        form.windows[p].state = static_cast<model::WindowState>(
            ini.readInteger(s, p + "WS", static_cast<int>(state.state)));
    }
}

// The measurement list in the program's own section: "MeasurementN" (the path relative to the
// project file) and "MeasurementNShown" (1/0), N from 1. Nothing is written for an empty list;
// the keys of a longer list saved before are removed.
constexpr const char* MeasurementSection = "Velmora";

std::string measurementKey(int n) {
    return "Measurement" + std::to_string(n);
}

void writeMeasurements(IniFile& ini, const FormState& form, const std::string& projectFile) {
    int n = 0;
    for (const model::MeasurementEntry& entry : form.measurements) {
        const std::string key = measurementKey(++n);
        // An entry not resolved yet keeps its relative path; an absolute one becomes relative.
        const std::string& resolved =
            entry.resolved.empty() && std::filesystem::path(entry.path).is_absolute()
                ? entry.path
                : entry.resolved;
        ini.writeString(MeasurementSection, key,
                        resolved.empty() ? entry.path
                                         : model::StoredMeasurementPath(resolved, projectFile));
        ini.writeBool(MeasurementSection, key + "Shown", entry.shown);
    }
    for (;;) {
        const std::string key = measurementKey(++n);
        const bool hadPath = ini.removeKey(MeasurementSection, key);
        const bool hadShown = ini.removeKey(MeasurementSection, key + "Shown");
        if (!hadPath && !hadShown)
            break;
    }
}

// The list up to the first number without a path; every entry resolved against the project.
void readMeasurements(const IniFile& ini, FormState& form, const std::string& projectFile) {
    form.measurements.clear();
    for (int n = 1;; ++n) {
        const std::string key = measurementKey(n);
        const std::string path = ini.readString(MeasurementSection, key, "");
        if (path.empty())
            break;
        form.measurements.push_back({path, model::ResolvedMeasurementPath(path, projectFile),
                                     ini.readBool(MeasurementSection, key + "Shown", true)});
    }
}

} // namespace

std::string ProjectFile::SaveValues(const std::string& path, const FormState& form) {
    IniFile ini;
    const std::string loadError = ini.load(path);
    if (!loadError.empty())
        return loadError; // never overwrite a file whose other contents could not be kept
    for (const InputField* field : fieldsInWritingOrder(SectionsWritten))
        writeField(ini, *field, form);
    writeWindows(ini, form);
    for (const InputField* field : fieldsInWritingOrder(SectionsWrittenLast))
        writeField(ini, *field, form);
    writeMeasurements(ini, form, path);
    return ini.save(path);
}

bool ProjectFile::LoadDriver1Values(const std::string& path, FormState& form) {
    IniFile ini;
    const bool read = openForReading(ini, path);
    readDriver(ini, form, 1);
    return read;
}

bool ProjectFile::LoadDriver2Values(const std::string& path, FormState& form) {
    IniFile ini;
    const bool read = openForReading(ini, path);
    readDriver(ini, form, 2);
    return read;
}

bool ProjectFile::LoadOtherValues(const std::string& path, FormState& form) {
    IniFile ini;
    const bool read = openForReading(ini, path);
    // Driver 1 is read already: driver 2's missing values take its values.
    for (const InputField& field : FieldTable::all())
        if (field.stored.section && field.driver != 1)
            readField(ini, field, field, form);
    readWindows(ini, form);
    readMeasurements(ini, form, path);
    return read;
}

} // namespace files
