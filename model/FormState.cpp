// Start-up values of the main window's input controls.
#include "FormState.h"

#include "FieldTable.h"

namespace model {

FormState::FormState() {
    for (const InputField& field : FieldTable::all()) {
        field.setValueText(*this, field.start);
        // The check's messages quote the hints of the edit boxes.
        if ((field.kind == FieldKind::Number || field.kind == FieldKind::Text) && *field.hint)
            hints[field.name] = field.hint;
    }

    // Window placement defaults (outer sizes of the design).
    constexpr WindowState normal = WindowState::Normal;
    constexpr WindowState minimised = WindowState::Minimised;
    const std::pair<const char*, WindowGeometry> windowDefaults[] = {
        {"Phia", {380, 0, 260, 420, minimised}},    {"Area", {520, 140, 260, 420, normal}},
        {"Ausl", {400, 20, 260, 420, minimised}},   {"Param", {0, 360, 250, 300, normal}},
        {"Pmax", {420, 40, 260, 420, minimised}},   {"SPL", {440, 60, 260, 420, normal}},
        {"SPLmax", {460, 80, 260, 420, minimised}}, {"Znorm", {500, 120, 260, 420, minimised}},
        {"Zel", {480, 100, 260, 420, normal}},      {"Main", {0, 0, 0, 0, normal}},
    };
    for (const auto& [name, geometry] : windowDefaults)
        windows[name] = geometry;
}

} // namespace model
