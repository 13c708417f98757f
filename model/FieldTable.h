// The field table: every input control of the main window, declared once.
#pragma once

#include <string_view>
#include <vector>

#include "InputField.h"

namespace model {

// The form's start-up values, the input check's rules of single fields, the project file's
// keys, the driver take-over, the command line's control names, the English texts of the
// controls and the widgets of the pages all follow from this table. Adding a control is a
// member of FormState, one row here and its place on a page.
class FieldTable {
public:
    // Every field in page order (the order `velmora-sim check` lists them in).
    static const std::vector<InputField>& all();
    // The field of a control name ("EditVas", "FWGrid[3,1]"), or nullptr.
    static const InputField* find(std::string_view name);
    // The field of a FormState member (a plain edit box or check box); it must be in the table.
    static const InputField& of(std::string FormState::*member);
    static const InputField& of(bool FormState::*member);
    // Driver `driver`'s field of a data-sheet value, or nullptr.
    static const InputField* driverField(int driver, DriverValue value);
};

} // namespace model
