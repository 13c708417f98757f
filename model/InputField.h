// One input control of the main window as the field table declares it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FormState.h"

namespace model {

// What a control is on the screen, and so how its value is written as text: an edit box
// holds its text, a check box "0"/"1", a drop-down list or radio group its item index, a
// grid cell its text, an item of a check list "0"/"1".
enum class FieldKind {
    Number,     // edit box of a number
    Text,       // edit box of free text
    Check,      // check box
    ComboBox,   // drop-down list, item index
    RadioGroup, // radio group, item index
    GridCell,   // one cell of a string grid
    ListCheck,  // one check item of a check list
};

// The step of the input check that applies a field's own rule; the steps run in this order,
// and within a step the fields in table order, so that the messages keep their order.
enum class CheckStage {
    None,
    DriverValues,
    HornAndFrontChamber,
    HornType,
    RearChamber,
    AbsorberChamber,
    Driver2,
    ExtraTunnel,
    AxesGrids,
    Physics,
};

// A field's own rule in the input check (rules over several fields are the check's code).
enum class CheckRule {
    None,
    Normalise,      // the number, written back in general format
    NonZero,        // normalised; zero gives a message with the focus on the box
    Absolute,       // normalised, then its absolute value
    ZeroBecomesOne, // normalised; "0" becomes "1"
    WholeNumber,    // a whole number clamped to [low, high]; no number counts as 0
};

// What running the check besides Start: leaving the control, or clicking it.
enum class CheckTrigger { None, OnLeave, OnClick };

// How the project file stores a value.
enum class StoredAs {
    Text,             // the text as it is
    Integer,          // an integer; the text of the integer read (a count)
    Bool,             // 0/1
    ItemPlusOne,      // item index + 1; a stored value outside the list is no selection
    ClampedItem,      // the item index; above the list the last item, below 0 no selection
    TextOrLegacyNone, // the text; "", "0" and the "n" of old files count as missing
    ItemName,         // the item's name (StoredKey::names); a name not in the list is missing
};

// The values of one driver's data sheet, to pair driver 1's controls with driver 2's.
enum class DriverValue { None, Rdc, fs, Qes, Qms, Vas, Pmax, Sd, Z1k, Z10k, Xmax, Count, Info };

// Where the project file keeps a field, and what a missing key gives.
struct StoredKey {
    const char* section = nullptr; // nullptr: not stored
    std::string key;
    int place = 0; // the key's place in its section when written
    StoredAs as = StoredAs::Text;
    std::string missing;               // the value of a missing key, as text
    const char* missingFrom = nullptr; // or: the value another control has by then
    std::vector<const char*> names;    // StoredAs::ItemName: the name of each item
};

// The values a number accepts, in the unit the user types it in: from `minimum` to `maximum`.
// A 0 passes the range: it is a part left out (`orZero`), or has the message of its NonZero
// rule.
struct ValueRange {
    double minimum = 0;
    double maximum = 0;
    bool orZero = false; // 0 leaves the part out; the message offers it
};

struct InputField {
    std::string name;   // "EditVas", "FWGrid[3,1]", "CheckListAuto[4]"
    std::string widget; // the widget's object name: "EditVas", "FWGrid", "CheckListAuto"
    int column = -1;    // the cell of a grid, the item of a check list; -1 otherwise
    int row = -1;
    FieldKind kind = FieldKind::Number;

    std::string start; // start-up value, as text
    const char* unit = "";
    const char* hint = "";    // English hint (tool tip); the check's messages quote it (a grid
                              // cell shows none: its hint only names it there)
    const char* caption = ""; // English caption of a check box or radio group
    std::vector<const char*> items; // English items of a drop-down list or radio group

    StoredKey stored;
    CheckStage stage = CheckStage::None;
    CheckRule rule = CheckRule::None;
    int low = 0; // range of CheckRule::WholeNumber
    int high = 0;
    std::optional<ValueRange> range; // what the check accepts besides the rule, if anything
    CheckTrigger trigger = CheckTrigger::None;
    int driver = 0; // 1 or 2 for a driver's data-sheet value, with its kind
    DriverValue driverValue = DriverValue::None;

    // Value access; which one a field has follows from its kind.
    std::string FormState::*textMember = nullptr;
    bool FormState::*checkMember = nullptr;
    std::string& (*cellOf)(FormState&, int column, int row) = nullptr; // grid cells
    bool& (*itemCheckOf)(FormState&, int item) = nullptr;              // check-list items
    int (*itemOf)(const FormState&) = nullptr;                         // choices
    void (*setItem)(FormState&, int) = nullptr;

    bool isText() const { return textMember || cellOf; }
    bool isCheck() const { return checkMember || itemCheckOf; }
    bool isChoice() const { return itemOf != nullptr; }

    const std::string& text(const FormState& state) const;
    std::string& text(FormState& state) const;
    bool checked(const FormState& state) const;
    bool& checked(FormState& state) const;

    // The value as text: the text, "0"/"1" or the item index.
    std::string valueText(const FormState& state) const;
    // Sets the value from text; false when it does not fit (a check takes "0"/"1", a
    // choice an integer; a choice stored by name only one of its items, by index or by
    // name).
    bool setValueText(FormState& state, const std::string& value) const;
    // A choice stored by name: the index of the item named `text` (letter case aside), or -1.
    int itemNamed(const std::string& text) const;
};

} // namespace model
