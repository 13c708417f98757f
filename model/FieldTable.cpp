// The field table: every input control of the main window, declared once.
#include "FieldTable.h"

#include <array>
#include <climits>
#include <map>
#include <stdexcept>
#include <type_traits>

namespace model {

namespace {

using S = FormState;
using CS = CheckStage;
using CR = CheckRule;
using engine::ChoiceAt;
using engine::ItemIndex;

// Member is a pointer to a choice member of FormState. Each instantiation is a separate plain
// function, so combo() can store its address in the row without capturing anything.
template <auto Member> int choiceItem(const S& s) {
    return ItemIndex(s.*Member);
}
// The inverse of choiceItem: engine::ChoiceAt turns an item index back into the member's own type.
// remove_reference_t is needed because s.*Member is an lvalue of that type.
template <auto Member> void setChoiceItem(S& s, int index) {
    using Choice = std::remove_reference_t<decltype(s.*Member)>;
    s.*Member = ChoiceAt<Choice>(index);
}
// The grid accessors are indexed [column][row]. OptionGrid has a single dimension and ignores the
// column, but keeps the same signature so that cell() accepts all three accessors.
std::string& crossoverCell(S& s, int column, int row) {
    return s.FWGrid[column][row];
}
std::string& rangeCell(S& s, int column, int row) {
    return s.MinMaxGrid[column][row];
}
std::string& optionCell(S& s, int, int row) {
    return s.OptionGrid[row];
}
// The item is the axis row, 0 to 8, as addCrossoverAndAxes passes it.
bool& autoItem(S& s, int item) {
    return s.CheckListAuto[item];
}

// One row of the table, written as a chain: Field("EditVas").number(&S::EditVas)…
class Field {
public:
    // Name and widget start out equal. cell() and listCheck() add an index to the name only, so
    // many rows share the widget "FWGrid" while each row keeps a name of its own.
    explicit Field(std::string name) {
        m_f.name = name;
        m_f.widget = std::move(name);
    }

    // number() and text() both set textMember; they differ only in kind.
    Field& number(std::string S::*member) {
        m_f.kind = FieldKind::Number;
        m_f.textMember = member;
        return *this;
    }
    Field& text(std::string S::*member) {
        m_f.kind = FieldKind::Text;
        m_f.textMember = member;
        return *this;
    }
    Field& check(bool S::*member, const char* caption) {
        m_f.kind = FieldKind::Check;
        m_f.checkMember = member;
        m_f.caption = caption;
        return *this;
    }
    template <auto Member> Field& combo(std::vector<const char*> items) {
        m_f.kind = FieldKind::ComboBox;
        m_f.itemOf = &choiceItem<Member>;
        m_f.setItem = &setChoiceItem<Member>;
        m_f.items = std::move(items);
        return *this;
    }
    // Reuses combo's accessors and item list, then overwrites the kind, which combo() has just set
    // to ComboBox.
    template <auto Member> Field& radio(const char* caption, std::vector<const char*> items) {
        combo<Member>(std::move(items));
        m_f.kind = FieldKind::RadioGroup;
        m_f.caption = caption;
        return *this;
    }
    // Cell [column, row] of grid `widget`; its name is "widget[column,row]".
    Field& cell(std::string& (*of)(S&, int, int), int column, int row) {
        m_f.kind = FieldKind::GridCell;
        m_f.cellOf = of;
        m_f.column = column;
        m_f.row = row;
        // For example, Field("FWGrid").cell(&crossoverCell, 3, 2) is named "FWGrid[3,2]". Each
        // call appends another suffix.
        m_f.name += "[" + std::to_string(column) + "," + std::to_string(row) + "]";
        return *this;
    }
    // Item `item` of check list `widget`; its name is "widget[item]".
    Field& listCheck(bool& (*of)(S&, int), int item, const char* caption) {
        m_f.kind = FieldKind::ListCheck;
        m_f.itemCheckOf = of;
        m_f.caption = caption;
        // The item is kept in column: CheckListAuto item 4 is named "CheckListAuto[4]".
        m_f.column = item;
        m_f.name += "[" + std::to_string(item) + "]";
        return *this;
    }

    Field& start(std::string value) {
        m_f.start = std::move(value);
        return *this;
    }
    Field& unit(const char* unit) {
        m_f.unit = unit;
        return *this;
    }
    Field& hint(const char* hint) {
        m_f.hint = hint;
        return *this;
    }
    // The English caption: of a check box or radio group, and of an option cell the text of
    // the cell before it.
    Field& caption(const char* caption) {
        m_f.caption = caption;
        return *this;
    }
    // Kept in [section] under `key`, at place `place` of the section; `missing` when absent.
    Field& stored(const char* section, std::string key, int place, std::string missing,
                  StoredAs as = StoredAs::Text) {
        // Filled in the order section, key, place, kind, missing value, fallback control, item
        // names. Each of stored, storedByName and storedOr replaces whatever an earlier call set.
        m_f.stored = {section, std::move(key), place, as, std::move(missing), nullptr, {}};
        return *this;
    }
    // A choice kept in [section] under `key` by the name of its item; a missing key or a
    // name not in `names` gives the item named `missing`.
    Field& storedByName(const char* section, std::string key, int place,
                        std::vector<const char*> names, std::string missing) {
        m_f.stored = {section, std::move(key),  place, StoredAs::ItemName, std::move(missing),
                      nullptr, std::move(names)};
        return *this;
    }
    // The same, but a missing key takes the value control `from` has by then.
    Field& storedOr(const char* section, std::string key, int place, const char* from) {
        m_f.stored = {section, std::move(key), place, StoredAs::Text, {}, from, {}};
        return *this;
    }
    // Without low and high, the bounds cover the whole int range. In this table, only the
    // WholeNumber rows of OptionGrid pass bounds of their own.
    Field& rule(CheckStage stage, CheckRule rule, int low = INT_MIN, int high = INT_MAX) {
        m_f.stage = stage;
        m_f.rule = rule;
        m_f.low = low;
        m_f.high = high;
        return *this;
    }
    // The values the check accepts, in the field's unit.
    Field& range(double minimum, double maximum) {
        m_f.range = ValueRange{minimum, maximum, false};
        return *this;
    }
    // The same, and 0 for the part left out.
    Field& rangeOrZero(double minimum, double maximum) {
        m_f.range = ValueRange{minimum, maximum, true};
        return *this;
    }
    Field& checkedOnLeave() {
        m_f.trigger = CheckTrigger::OnLeave;
        return *this;
    }
    Field& checkedOnClick() {
        m_f.trigger = CheckTrigger::OnClick;
        return *this;
    }
    Field& driverValue(int driver, DriverValue value) {
        m_f.driver = driver;
        m_f.driverValue = value;
        return *this;
    }

    // Moves the row out, so done() must be the last call on a Field. add() and addDriver() each
    // call it once per row.
    InputField done() { return std::move(m_f); }

private:
    InputField m_f;
};

// The data sheet of a driver: driver 1's control and driver 2's twin on one line. Driver 1
// keeps its values in "Lautsprecher", driver 2 in "Treiber2", where a missing key takes
// driver 1's value; both share the hint and the unit.
struct DriverPair {
    // The name and member of driver 1's control, then those of its twin for driver 2.
    const char* name1;
    std::string S::*member1;
    const char* name2;
    std::string S::*member2;
    DriverValue value;
    const char* start;
    const char* unit;
    const char* hint;
    const char* key;     // in "Lautsprecher"
    const char* missing; // in "Lautsprecher"; nullptr: the value of the driver's Rdc
    const char* key2;    // in "Treiber2"
    double minimum;      // the accepted values, in `unit`; none for the text
    double maximum;
};

// The order of the entries sets each key's place, 1 to 12, in both "Lautsprecher" and "Treiber2".
// EditRdc comes first; the entries with a null missing value (Z1k, Z10k) fall back to its value.
const DriverPair DriverSheet[] = {
    {"EditRdc", &S::EditRdc, "EditRdc2", &S::EditRdc2, DriverValue::Rdc, "8", "Ω",
     "Voice coil DC-resistance", "Gleichstromwiderstand", "8", "Rdc2", 0.01, 10000},
    {"Editfs", &S::Editfs, "Editfs2", &S::Editfs2, DriverValue::fs, "50", "Hz",
     "Free air resonance", "Freiluftresonanzfrequenz", "100", "fs2", 1, 20000},
    {"EditQes", &S::EditQes, "EditQes2", &S::EditQes2, DriverValue::Qes, "0.71", "",
     "Electrical Q-factor", "elektrische Güte", "0.71", "Qes2", 0.01, 100},
    {"EditQms", &S::EditQms, "EditQms2", &S::EditQms2, DriverValue::Qms, "0.71", "",
     "Mechanical Q-factor", "mechanische Güte", "0.71", "Qms2", 0.01, 100},
    {"EditVas", &S::EditVas, "EditVas2", &S::EditVas2, DriverValue::Vas, "60", "l",
     "Equivalent volume", "Äquivalentvolumen", "60", "Vas2", 1e-6, 1e5},
    {"EditPmax", &S::EditPmax, "EditPmax2", &S::EditPmax2, DriverValue::Pmax, "100", "W",
     "Power handling", "el. Belastbarkeit", "100", "Pmax2", 0.001, 1e5},
    {"EditSd", &S::EditSd, "EditSd2", &S::EditSd2, DriverValue::Sd, "200", "cm²", "Cone area",
     "Membranfläche", "200", "Sd2", 0.01, 1e5},
    {"EditZ1k", &S::EditZ1k, "EditZ1k2", &S::EditZ1k2, DriverValue::Z1k, "8", "Ω",
     "El. impedance @ 1 kHz", "Impedanz bei 1kHz", nullptr, "Z1k2", 0.01, 1e5},
    {"EditZ10k", &S::EditZ10k, "EditZ10k2", &S::EditZ10k2, DriverValue::Z10k, "8", "Ω",
     "El. impedance @ 10 kHz", "Impedanz bei 10kHz", nullptr, "Z10k2", 0.01, 1e5},
    {"EditXmax", &S::EditXmax, "EditXmax2", &S::EditXmax2, DriverValue::Xmax, "2", "mm",
     "Linear excursion", "lineare Auslenkung", "2", "Xmax2", 0.001, 1000},
    {"EditStk", &S::EditStk, "EditStk2", &S::EditStk2, DriverValue::Count, "1", "", nullptr,
     "Anzahl der Chassis", "1", "Stk2", 1, 1000},
    {"EditLSInfo", &S::EditLSInfo, "EditLSInfo2", &S::EditLSInfo2, DriverValue::Info, "", "",
     "Info Driver", "LSInfo", "", "LSInfo2", 0, 0},
};

// Driver `driver`'s controls, in the order of the data sheet.
void addDriver(std::vector<InputField>& t, int driver) {
    // One counter for both drivers, so a value has the same place in both sections: Vas, for
    // example, is at place 5 in each.
    int place = 0;
    for (const DriverPair& v : DriverSheet) {
        ++place;
        Field f(driver == 1 ? v.name1 : v.name2);
        std::string S::*member = driver == 1 ? v.member1 : v.member2;
        // Info is the only text entry: it gets no rule, no range and no trigger, so its range of 0
        // to 0 is never used.
        if (v.value == DriverValue::Info)
            f.text(member);
        else
            f.number(member)
                .rule(CS::DriverValues, CR::NonZero)
                .range(v.minimum, v.maximum)
                .checkedOnLeave();
        // The pieces are counted per driver: each count has a hint of its own.
        const char* hint = v.hint ? v.hint : driver == 1 ? "Number driver 1" : "Number driver 2";
        f.start(v.start).unit(v.unit).hint(hint).driverValue(driver, v.value);
        // Three storage cases. Driver 2 always falls back to its twin for driver 1 (name1) under
        // key2. Driver 1 falls back to EditRdc when missing is null. All other entries use a fixed
        // missing value, and the count alone is stored as an integer.
        if (driver == 2)
            f.storedOr("Treiber2", v.key2, place, v.name1);
        else if (!v.missing)
            f.storedOr("Lautsprecher", v.key, place, "EditRdc");
        else
            f.stored("Lautsprecher", v.key, place, v.missing,
                     v.value == DriverValue::Count ? StoredAs::Integer : StoredAs::Text);
        t.push_back(f.done());
    }
}

// The crossover's value cells: columns 1..14 are the positions, rows 1..3 R, C and L. Four
// cells have names of their own in the file.
std::string crossoverKey(int column, int row) {
    // Columns 1 to 14 and rows 1 to 3 only; row picks a letter from "RCL". For example, column 5,
    // row 2 gives "C5", and column 1, row 2 gives "C Hochpass".
    if (column == 1 && row == 2)
        return "C Hochpass";
    if (column == 2 && row == 3)
        return "L Hochpass";
    if (column == 3 && row == 3)
        return "L Tiefpass";
    if (column == 4 && row == 2)
        return "C Tiefpass";
    return std::string(1, "RCL"[row - 1]) + std::to_string(column);
}

// A crossover cell as the check's messages name it: "Crossover R at position 3".
const char* crossoverHint(int column, int row) {
    // Built once, on the first call, into a static table, so the returned c_str() pointers stay
    // valid for the rest of the run; hint() keeps only the const char*. Index 0 of each dimension
    // stays unused, so [column][row] keeps the 1-based numbering.
    static const auto hints = [] {
        std::array<std::array<std::string, 4>, 15> h;
        for (int c = 1; c <= 14; ++c)
            for (int r = 1; r <= 3; ++r)
                h[c][r] =
                    std::string("Crossover ") + "RCL"[r - 1] + " at position " + std::to_string(c);
        return h;
    }();
    return hints[column][row].c_str();
}

using Rows = std::vector<InputField>;

// Each chain returns Field&, an lvalue, so the temporary Field binds here and lives until the end
// of the full expression, which includes done().
void add(Rows& t, Field& f) {
    t.push_back(f.done());
}

// The driver page: both drivers, the voltage and how driver 2 takes part.
void addDriverPage(Rows& t) {
    // The table's order: driver 1, the voltage, driver 2, then driver 2's switches. Driver 2's
    // storedOr fallbacks name driver 1's controls, which come earlier.
    addDriver(t, 1);
    add(t, Field("EditUe")
               .number(&S::EditUe)
               .start("2.83")
               .unit("V")
               .hint("Input voltage")
               .stored("Spannung", "Volt", 1, "2.83", StoredAs::TextOrLegacyNone)
               .rule(CS::DriverValues, CR::NonZero)
               .range(0.001, 1000)
               .checkedOnLeave());
    addDriver(t, 2);
    // Places 13 to 15 in "Treiber2" come after the 12 places that addDriver gives driver 2's
    // values.
    add(t, Field("RGTreiber2")
               .radio<&S::RGTreiber2>("Driver 2", {"Without", "As driver 1", "Values from list"})
               .start("0")
               .stored("Treiber2", "GroupIndex", 13, "0", StoredAs::ClampedItem)
               .checkedOnClick());
    add(t, Field("CBumdrehen")
               .check(&S::CBumdrehen, "Turn over")
               .start("0")
               .stored("Treiber2", "Umdrehen", 14, "0", StoredAs::Bool)
               .checkedOnClick());
    add(t, Field("CBT2SkizzeOben")
               .check(&S::CBT2SkizzeOben, "Sketch top")
               .start("0")
               .stored("Treiber2", "SkizzeOben", 15, "0", StoredAs::Bool));
}

// The horn page: the horn itself.
void addHorn(Rows& t) {
    // Start and missing value are written in different forms: start as the control's item index
    // "0", missing as stored text under ItemPlusOne.
    add(t, Field("CBKontur")
               .combo<&S::CBKontur>({"Parabolic", "Conical", "Exponential", "Hyperbolic",
                                     "Octo-hyperbolic", "Geometric", "Tractrix"})
               .start("0")
               .hint("Contour")
               .stored("Horn", "Kontur", 1, "1", StoredAs::ItemPlusOne)
               .checkedOnLeave());
    add(t, Field("CBTyp")
               .combo<&S::CBTyp>({"Frontloaded", "Rearloaded"})
               .start("0")
               .hint("Horn type")
               .stored("Horn", "Typ", 3, "1", StoredAs::ItemPlusOne)
               .checkedOnLeave());
    // The "Horn" places do not follow the order of the rows (Kontur 1, Info 2, Typ 3, rear chamber
    // 4 to 9, and so on), so a new row needs a place that is still free in its section.
    add(t, Field("EditInfo").text(&S::EditInfo).hint("Project info").stored("Horn", "Info", 2, ""));
    // A file without "Halsfläche" takes the value of EditSd, the cone area, which is in the table
    // above. EditH falls back to it in the same way.
    add(t, Field("EditAh")
               .number(&S::EditAh)
               .start("50")
               .unit("cm²")
               .hint("Throat area")
               .storedOr("Horn", "Halsfläche", 21, "EditSd")
               .rule(CS::HornAndFrontChamber, CR::NonZero)
               .range(0.01, 1e6)
               .checkedOnLeave());
    // A new form starts at 1.2 m, while an older file without "Hornlänge" reads 0. rangeOrZero
    // accepts that 0.
    add(t, Field("Editl1")
               .number(&S::Editl1)
               .start("1.2")
               .unit("m")
               .hint("Horn length")
               .stored("Horn", "Hornlänge", 22, "0")
               .rule(CS::HornAndFrontChamber, CR::Normalise)
               .rangeOrZero(0.0001, 100)
               .checkedOnLeave());
    add(t, Field("EditBeta1")
               .number(&S::EditBeta1)
               .start("0")
               .hint("Damping at throat")
               .stored("Horn", "betha1", 23, "0")
               .rule(CS::HornAndFrontChamber, CR::Normalise)
               .range(0, 1e6)
               .checkedOnLeave());
    add(t, Field("EditBeta2")
               .number(&S::EditBeta2)
               .start("0")
               .hint("Damping at mouth")
               .stored("Horn", "betha2", 24, "0")
               .rule(CS::HornAndFrontChamber, CR::Normalise)
               .range(0, 1e6)
               .checkedOnLeave());
    add(t, Field("EditH")
               .number(&S::EditH)
               .start("20")
               .unit("cm")
               .hint("Mouth height")
               .storedOr("Horn", "Mundhöhe", 25, "EditSd")
               .rule(CS::HornAndFrontChamber, CR::NonZero)
               .range(0.01, 10000)
               .checkedOnLeave());
    add(t, Field("EditB")
               .number(&S::EditB)
               .start("10")
               .unit("cm")
               .hint("Mouth width")
               .stored("Horn", "Mundbreite", 26, "1")
               .rule(CS::HornAndFrontChamber, CR::NonZero)
               .range(0.01, 10000)
               .checkedOnLeave());
    // Accepts negative values, unlike the lengths above.
    add(t, Field("EditdL")
               .number(&S::EditdL)
               .start("0")
               .unit("m")
               .hint("Difference length")
               .stored("Horn", "Differenzlänge", 27, "0")
               .rule(CS::HornAndFrontChamber, CR::Normalise)
               .range(-100, 100)
               .checkedOnLeave());
    add(t, Field("EditxT1")
               .number(&S::EditxT1)
               .start("0")
               .unit("m")
               .hint("Position driver1")
               .stored("Horn", "SP", 13, "0")
               .rule(CS::HornAndFrontChamber, CR::Absolute)
               .range(0, 100)
               .checkedOnLeave());
    add(t, Field("CBMundGeschl")
               .check(&S::CBMundGeschl, "Mouth closed")
               .start("0")
               .hint("Horn mouth closed")
               .stored("Horn", "MundGeschl", 28, "0", StoredAs::Bool)
               .checkedOnClick());
}

// The horn page: front and rear chamber, port and absorber chamber.
void addChambers(Rows& t) {
    add(t, Field("EditVvk")
               .number(&S::EditVvk)
               .start("0")
               .unit("l")
               .hint("Volume of front chamber")
               .stored("Horn", "Vorkammervolumen", 10, "0")
               .rule(CS::HornAndFrontChamber, CR::Normalise)
               .rangeOrZero(1e-6, 1e5)
               .checkedOnLeave());
    add(t, Field("EditLvk")
               .number(&S::EditLvk)
               .start("0")
               .unit("m")
               .hint("Length of front chamber")
               .stored("Horn", "Lvk", 11, "0")
               .rule(CS::HornAndFrontChamber, CR::Normalise)
               .rangeOrZero(0.0001, 100)
               .checkedOnLeave());
    add(t, Field("EditBvk")
               .number(&S::EditBvk)
               .start("0")
               .hint("Damping of front chamber")
               .stored("Horn", "Bvk", 12, "0")
               .rule(CS::HornAndFrontChamber, CR::Normalise)
               .range(0, 1e6)
               .checkedOnLeave());
    // Must not be zero only for a front-loaded horn: the check's code decides.
    add(t, Field("EditVrk")
               .number(&S::EditVrk)
               .start("20")
               .unit("l")
               .hint("Volume of rear chamber")
               .storedOr("Horn", "Rückkammervolumen", 4, "EditVas")
               .range(1e-6, 1e5)
               .checkedOnLeave());
    // The rear-chamber rows check at their own stage, RearChamber, not at HornAndFrontChamber like
    // the front chamber.
    add(t, Field("EditLrk")
               .number(&S::EditLrk)
               .start("0.1")
               .unit("m")
               .hint("Length of rear chamber")
               .stored("Horn", "Lrk", 5, "0")
               .rule(CS::RearChamber, CR::Normalise)
               .rangeOrZero(0.0001, 100)
               .checkedOnLeave());
    add(t, Field("EditBrk")
               .number(&S::EditBrk)
               .start("500")
               .hint("Damping of rear chamber")
               .stored("Horn", "Brk", 6, "500")
               .rule(CS::RearChamber, CR::Normalise)
               .range(0, 1e6)
               .checkedOnLeave());
    add(t, Field("EditAbr")
               .number(&S::EditAbr)
               .start("0")
               .unit("cm²")
               .hint("Area of bassreflex port")
               .stored("Horn", "Abr", 8, "0")
               .rule(CS::RearChamber, CR::Normalise)
               .rangeOrZero(0.01, 1e6)
               .checkedOnLeave());
    // The range starts at 1 Hz although the row starts at "0". The rule applied is ZeroBecomesOne.
    add(t, Field("Editfbr")
               .number(&S::Editfbr)
               .start("0")
               .unit("Hz")
               .hint("Bassreflex frequency of rear chamber")
               .stored("Horn", "fbr", 7, "0")
               .rule(CS::RearChamber, CR::ZeroBecomesOne)
               .range(1, 20000)
               .checkedOnLeave());
    add(t, Field("EditBbr")
               .number(&S::EditBbr)
               .start("0")
               .hint("Damping of bassreflex port")
               .stored("Horn", "Bbr", 9, "0")
               .rule(CS::RearChamber, CR::Normalise)
               .range(0, 1e6)
               .checkedOnLeave());
    add(t, Field("CBAK")
               .check(&S::CBAK, "with AC")
               .start("0")
               .hint("With/without absorber chamber")
               .stored("Horn", "AK", 14, "0", StoredAs::Bool)
               .checkedOnClick());
    // Defaults to "1", unlike the other check boxes on this page.
    add(t, Field("CBAKSkizzeOben")
               .check(&S::CBAKSkizzeOben, "Sketch top")
               .start("1")
               .stored("Horn", "AKSkizzeOben", 20, "1", StoredAs::Bool));
    add(t, Field("EditVAK")
               .number(&S::EditVAK)
               .start("0")
               .unit("l")
               .hint("Volume of absorber chamber")
               .stored("Horn", "Vab", 16, "0")
               .rule(CS::AbsorberChamber, CR::Normalise)
               .rangeOrZero(1e-6, 1e5)
               .checkedOnLeave());
    add(t, Field("EditAAT")
               .number(&S::EditAAT)
               .start("0")
               .unit("cm²")
               .hint("Area of absorber chamber tunnel")
               .stored("Horn", "Aab", 18, "0")
               .rule(CS::AbsorberChamber, CR::Normalise)
               .rangeOrZero(0.01, 1e6)
               .checkedOnLeave());
    add(t, Field("EditfAK")
               .number(&S::EditfAK)
               .start("0")
               .unit("Hz")
               .hint("Resonance frequency of absorber chamber")
               .stored("Horn", "fab", 17, "0")
               .rule(CS::AbsorberChamber, CR::Normalise)
               .rangeOrZero(1, 20000)
               .checkedOnLeave());
    add(t, Field("EditBAK")
               .number(&S::EditBAK)
               .start("0")
               .hint("Damping of absorber chamber")
               .stored("Horn", "Bab", 19, "0")
               .rule(CS::AbsorberChamber, CR::Normalise)
               .range(0, 1e6)
               .checkedOnLeave());
    add(t, Field("EditxAK")
               .number(&S::EditxAK)
               .start("0")
               .unit("m")
               .hint("Position absorber chamber")
               .stored("Horn", "AKP", 15, "0")
               .rule(CS::AbsorberChamber, CR::Normalise)
               .range(0, 100)
               .checkedOnLeave());
}

// The horn page: driver 2's place and rear chamber 2, the extra tunnel, the placement.
void addBranchesAndPlacement(Rows& t) {
    // Places 29 to 32 continue "Horn" after CBMundGeschl's 28.
    add(t, Field("CBRK2")
               .check(&S::CBRK2, "with RC2")
               .start("0")
               .hint("With/without rear chamber 2")
               .stored("Horn", "RK2", 29, "0", StoredAs::Bool)
               .checkedOnClick());
    // Checked at the Driver2 stage, like the two rows that follow.
    add(t, Field("EditVrk2")
               .number(&S::EditVrk2)
               .start("20")
               .unit("l")
               .hint("Volume of rear chamber 2")
               .stored("Horn", "Vrk2", 30, "20")
               .rule(CS::Driver2, CR::NonZero)
               .range(1e-6, 1e5)
               .checkedOnLeave());
    add(t, Field("EditxT2")
               .number(&S::EditxT2)
               .start("0")
               .unit("m")
               .hint("Position driver2")
               .stored("Horn", "TP2", 32, "0")
               .rule(CS::Driver2, CR::Absolute)
               .range(0, 100)
               .checkedOnLeave());
    add(t, Field("EditdL2")
               .number(&S::EditdL2)
               .start("0")
               .unit("m")
               .hint("Difference length")
               .stored("Horn", "dL2", 31, "0")
               .rule(CS::Driver2, CR::Normalise)
               .range(-100, 100)
               .checkedOnLeave());

    // Extra tunnel.
    add(t, Field("CBET")
               .check(&S::CBET, "with ET")
               .start("0")
               .hint("With/without extra tunnel")
               .stored("ET", "ET", 1, "0", StoredAs::Bool)
               .checkedOnClick());
    add(t, Field("CBETSkizzeOben")
               .check(&S::CBETSkizzeOben, "Sketch top")
               .start("1")
               .stored("ET", "SkizzeOben", 7, "1", StoredAs::Bool));
    add(t, Field("EditAET")
               .number(&S::EditAET)
               .start("10")
               .unit("cm²")
               .hint("Area of extra tunnel")
               .stored("ET", "AET", 5, "10")
               .rule(CS::ExtraTunnel, CR::Normalise)
               .rangeOrZero(0.01, 1e6)
               .checkedOnLeave());
    add(t, Field("EditLET")
               .number(&S::EditLET)
               .start("0.01")
               .unit("m")
               .hint("Length of extra tunnel")
               .stored("ET", "LET", 3, "0.01")
               .rule(CS::ExtraTunnel, CR::Normalise)
               .rangeOrZero(0.0001, 100)
               .checkedOnLeave());
    add(t, Field("EditBET")
               .number(&S::EditBET)
               .start("0")
               .hint("Damping of extra tunnel")
               .stored("ET", "BET", 6, "0")
               .rule(CS::ExtraTunnel, CR::Normalise)
               .range(0, 1e6)
               .checkedOnLeave());
    add(t, Field("EditxET")
               .number(&S::EditxET)
               .start("0")
               .unit("m")
               .hint("Position extra tunnel")
               .stored("ET", "xET", 2, "0")
               .rule(CS::ExtraTunnel, CR::Normalise)
               .range(0, 100)
               .checkedOnLeave());
    // The check names the distance hints after the horn type.
    add(t, Field("EditdLET")
               .number(&S::EditdLET)
               .start("0")
               .unit("m")
               .stored("ET", "dLET", 4, "0")
               .rule(CS::ExtraTunnel, CR::Normalise)
               .range(-100, 100)
               .checkedOnLeave());

    // Placement in the room.
    add(t, Field("CBPosi")
               .combo<&S::CBPosi>({"Free", "Floor", "Half space", "Floor + wall", "Corner"})
               .start("2")
               .stored("Raumposition", "Position", 1, "1", StoredAs::ItemPlusOne));
    // The only row checked at the HornType stage.
    add(t, Field("EditAbst")
               .number(&S::EditAbst)
               .start("1")
               .unit("m")
               .hint("Distance mic->horn mouth")
               .stored("Raumposition", "Abstand", 2, "1")
               .rule(CS::HornType, CR::NonZero)
               .range(0.01, 1000)
               .checkedOnLeave());
}

// The crossover and axes pages: their check boxes and the cells of their grids.
void addCrossoverAndAxes(Rows& t) {
    // Place 1 of "Frequenzweiche". The crossover cells below take places 2 to 43.
    add(t, Field("CBohneFW")
               .check(&S::CBohneFW, "Ignore Crossover")
               .start("0")
               .stored("Frequenzweiche", "Ignorieren", 1, "0", StoredAs::Bool));
    add(t, Field("CBAmplTreiber2")
               .check(&S::CBAmplTreiber2, "Driver 2")
               .start("0")
               .stored("Achsen", "CBAmplTreiber2", 28, "0", StoredAs::Bool));
    add(t, Field("CBPmaxTreiber2")
               .check(&S::CBPmaxTreiber2, "Driver 2")
               .start("0")
               .stored("Achsen", "CBPmaxTreiber2", 29, "0", StoredAs::Bool));

    // FWGrid: the crossover's values; the grid's normalisation is the check's code. An empty
    // cell is no part.
    static const char* const units[] = {"", "Ω", "µF", "mH"};
    // 14 × 3 = 42 cells. A cell's place is 1 + (column − 1)·3 + row: column 1, row 1 gives 2, and
    // column 14, row 3 gives 43. units and crossoverHint are both indexed by row.
    for (int column = 1; column <= 14; ++column)
        for (int row = 1; row <= 3; ++row)
            add(t, Field("FWGrid")
                       .cell(&crossoverCell, column, row)
                       .unit(units[row])
                       .hint(crossoverHint(column, row))
                       .stored("Frequenzweiche", crossoverKey(column, row),
                               1 + (column - 1) * 3 + row, "")
                       .rangeOrZero(0.0001, 1e6)
                       .checkedOnLeave());

    // The axes: per plot row automatic or the range in MinMaxGrid (column 0 min, 1 max).
    static const char* const axisNames[] = {"Sound pressure level [dB]",
                                            "Electrical impedance [Ohms]",
                                            "Cone amplitude [mm]",
                                            "Linear maximum SPL [dB]",
                                            "Power for maximum linear SPL [W]",
                                            "Radiation impedance of the cone",
                                            "-",
                                            "Frequency axis [Hz]",
                                            "Simulation Frequency range [Hz]"};
    // Each axis row takes three places in "Achsen": row 0 takes 1 to 3 ("auto 1", "min 1", "max
    // 1"), and row 8 takes 25 to 27. Places 28 to 32 go to the two Driver 2 check boxes and the
    // option cells.
    for (int row = 0; row < 9; ++row) {
        const std::string n = std::to_string(row + 1);
        const int place = 3 * row + 1;
        add(t, Field("CheckListAuto")
                   .listCheck(&autoItem, row, axisNames[row])
                   .start("1")
                   .stored("Achsen", "auto " + n, place, "1", StoredAs::Bool));
        // The grid starts at "0", while a file without the key reads min 1 and max 2.
        add(t, Field("MinMaxGrid")
                   .cell(&rangeCell, 0, row)
                   .start("0")
                   .stored("Achsen", "min " + n, place + 1, "1")
                   .rule(CS::AxesGrids, CR::Normalise));
        add(t, Field("MinMaxGrid")
                   .cell(&rangeCell, 1, row)
                   .start("0")
                   .stored("Achsen", "max " + n, place + 2, "2")
                   .rule(CS::AxesGrids, CR::Normalise));
    }

    // OptionGrid column 1; column 0 holds their captions.
    add(t, Field("OptionGrid")
               .cell(&optionCell, 1, 0)
               .start("100")
               .caption("Frequency solution [points]")
               .stored("Achsen", "fAufl", 30, "100")
               .rule(CS::AxesGrids, CR::WholeNumber, 2, 170));
    add(t, Field("OptionGrid")
               .cell(&optionCell, 1, 1)
               .start("51")
               .caption("Contour solution [points]")
               .stored("Achsen", "KAufl", 31, "51")
               .rule(CS::AxesGrids, CR::WholeNumber, 2, 10001));
    add(t, Field("OptionGrid")
               .cell(&optionCell, 1, 2)
               .start("1")
               .caption("Line width [pixel]")
               .stored("Achsen", "LDicke", 32, "1")
               .rule(CS::AxesGrids, CR::WholeNumber));
}

// The options dialog: which physics a run uses, and the air of the physical model. Their
// section is one of their own, so that files without it read as before (classic, 20 °C).
void addPhysics(Rows& t) {
    // Kept by item name, not index. A missing key, or a name not among "classic" and "physical",
    // reads as Classic.
    add(t, Field("CBModel")
               .combo<&S::CBModel>({"Classic", "Physical"})
               .start("0")
               .hint("Model")
               .storedByName("Velmora", "Model", 1, {"classic", "physical"}, "classic"));
    add(t, Field("EditTemperature")
               .number(&S::EditTemperature)
               .start("20")
               .unit("°C")
               .hint("Air temperature")
               .stored("Velmora", "Temperature", 2, "20")
               .rule(CS::Physics, CR::Normalise)
               .range(-50, 60)
               .checkedOnLeave());
}

// The order of these calls is the order of all(). of() and driverField() return the first row that
// matches in this order.
Rows buildTable() {
    Rows t;
    addDriverPage(t);
    addHorn(t);
    addChambers(t);
    addBranchesAndPlacement(t);
    addCrossoverAndAxes(t);
    addPhysics(t);
    return t;
}

} // namespace

// Built on the first call and never changed afterwards. Pointers to its rows, as find's index
// holds them, therefore stay valid.
const std::vector<InputField>& FieldTable::all() {
    static const std::vector<InputField> rows = buildTable();
    return rows;
}

const InputField* FieldTable::find(std::string_view name) {
    // Built from all() on the first call to find. emplace keeps the first row when two names are
    // equal. std::less<> lets a string_view be looked up without building a std::string.
    static const std::map<std::string, const InputField*, std::less<>> byName = [] {
        std::map<std::string, const InputField*, std::less<>> index;
        for (const InputField& f : all())
            index.emplace(f.name, &f);
        return index;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// A linear search over the whole table. It throws std::logic_error when the member has no row,
// rather than returning null.
const InputField& FieldTable::of(std::string FormState::*member) {
    for (const InputField& f : all())
        if (f.textMember == member)
            return f;
    throw std::logic_error("a text member of FormState without a row in the field table");
}

// The same search, by the member that check() sets.
const InputField& FieldTable::of(bool FormState::*member) {
    for (const InputField& f : all())
        if (f.checkMember == member)
            return f;
    throw std::logic_error("a check member of FormState without a row in the field table");
}

// Returns nullptr when nothing matches. driver and driverValue are set only by driverValue(),
// which only addDriver calls.
const InputField* FieldTable::driverField(int driver, DriverValue value) {
    for (const InputField& f : all())
        if (f.driver == driver && f.driverValue == value)
            return &f;
    return nullptr;
}

} // namespace model
