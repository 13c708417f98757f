// The main window's input check: clean numbers, blocking rules, looks, hints and grids.
#include "InputCheck.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>

#include "FieldTable.h"
#include "NumberFormat.h"

namespace model {

namespace {

using engine::FormatGeneral;
using engine::HornProfile;
using engine::HornType;
using engine::ParseGridNumber;
using S = FormState;
using Text = std::string S::*;
using Check = bool S::*;

// Profiles that need a mouth larger than the throat.
bool needsWideningHorn(HornProfile profile) {
    return profile == HornProfile::Hyperbolic || profile == HornProfile::OctoHyperbolic ||
           profile == HornProfile::Tractrix;
}

// The text as a whole number: optional blanks around an optional sign and decimal digits,
// nothing else; 0 when it is not one. Values beyond the int range saturate so that the
// clamps that follow still apply.
int wholeNumber(const std::string& text) {
    size_t i = 0;
    size_t end = text.size();
    while (i < end && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end)
        return 0;
    long long value = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return 0;
        if (value <= INT_MAX)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The text with the blanks around it removed, cut to a length a message can quote.
std::string quotedText(const std::string& text) {
    constexpr size_t longest = 24;
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::string trimmed = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    return trimmed.size() <= longest ? trimmed : trimmed.substr(0, longest) + "...";
}

// A number with the unit it is typed in: "60 l", "0.71".
std::string withUnit(double value, const char* unit) {
    return *unit ? FormatGeneral(value) + " " + unit : FormatGeneral(value);
}

// What to enter instead of a value outside the field's range: "a value from 0.01 to 100".
std::string acceptedValues(const InputField& field) {
    const ValueRange& range = *field.range;
    const std::string span = "a value from " + FormatGeneral(range.minimum) + " to " +
                             withUnit(range.maximum, field.unit);
    if (!range.orZero || range.minimum <= 0)
        return span;
    if (field.kind == FieldKind::GridCell)
        return span + " or leave the cell empty";
    return "0 or " + span;
}

// One run of the check over one state; collects what the window shows.
class CheckRun {
public:
    explicit CheckRun(FormState& state) : m_state(state) {}

    CheckResult run();

private:
    std::string& text(Text box) { return m_state.*box; }
    double number(Text box) { return ParseGridNumber(text(box)); }
    double hornLength() { return number(&S::Editl1); }
    static const std::string& name(Text box) { return FieldTable::of(box).name; }
    static const std::string& name(Check box) { return FieldTable::of(box).name; }

    std::string hint(const std::string& name) const {
        auto it = m_state.hints.find(name);
        return it == m_state.hints.end() ? std::string() : it->second;
    }
    // The name of a control in the messages: the hint its box shows, or a grid cell's own.
    std::string label(const InputField& field) const {
        auto it = m_state.hints.find(field.name);
        return it == m_state.hints.end() ? std::string(field.hint) : it->second;
    }

    // "Input <hint> not allowed!" and what to enter instead.
    void notAllowed(const std::string& name, const std::string& advice,
                    const std::string& focus = {}) {
        m_result.messages.push_back({"", "Input " + hint(name) + " not allowed! " + advice, focus});
    }

    // Blocking form of the message: a run may not start.
    void reject(Text box, const std::string& advice) {
        m_result.InputsValid = false;
        notAllowed(name(box), advice);
    }
    // A part placed beyond the horn's mouth.
    void rejectPosition(Text box) {
        reject(box,
               "Enter a position from 0 to the horn length, " + withUnit(hornLength(), "m") + ".");
    }
    // A horn length of 0 with a part that needs a horn to sit on.
    void rejectNoHorn(const char* part) {
        reject(&S::Editl1,
               std::string("Enter a length above 0 m, or switch the ") + part + " off.");
    }

    // The rules of the fields of one stage, in table order.
    void applyFieldRules(CheckStage stage);
    void applyRule(const InputField& field);
    // Reports a zero with the focus on the box, without blocking the run.
    void requireNonZero(const InputField& field);
    // Refuses a number outside the field's range, with the focus on the control; `typed` is
    // the text before the rule rewrote it.
    void checkRange(const InputField& field, const std::string& typed);
    // The ranges of the crossover cells, after NormaliseCrossover; `typed` holds the cells
    // before.
    void checkCrossoverRanges(const decltype(FormState::FWGrid)& typed);

    void setActive(const std::string& name, bool active) { m_result.active[name] = active; }
    void setActive(Text box, bool active) { setActive(name(box), active); }
    void setEnabled(Check box, bool enabled) { m_result.enabled[name(box)] = enabled; }
    // The look of every field of a stage.
    void setStageActive(CheckStage stage, bool active);

    void checkDriverValues();
    void checkHornAndFrontChamber();
    void checkHornType();
    void checkRearChamber();
    void checkAbsorberChamber();
    void checkDriver2();
    void checkExtraTunnel();

    FormState& m_state;
    CheckResult m_result;
};

void CheckRun::applyFieldRules(CheckStage stage) {
    for (const InputField& field : FieldTable::all())
        if (field.stage == stage)
            applyRule(field);
}

void CheckRun::applyRule(const InputField& field) {
    std::string& value = field.text(m_state);
    const std::string typed = value;
    switch (field.rule) {
    case CheckRule::None:
        break;
    case CheckRule::Normalise:
        value = FormatGeneral(ParseGridNumber(value));
        break;
    case CheckRule::NonZero:
        requireNonZero(field);
        break;
    case CheckRule::Absolute:
        value = FormatGeneral(ParseGridNumber(value));
        value = FormatGeneral(std::fabs(ParseGridNumber(value)));
        break;
    case CheckRule::ZeroBecomesOne:
        value = FormatGeneral(ParseGridNumber(value));
        if (value == "0")
            value = "1";
        break;
    case CheckRule::WholeNumber: {
        const int whole = wholeNumber(value);
        value = std::to_string(whole > field.high  ? field.high
                               : whole < field.low ? field.low
                                                   : whole);
        break;
    }
    }
    checkRange(field, typed);
}

void CheckRun::requireNonZero(const InputField& field) {
    std::string& value = field.text(m_state);
    value = FormatGeneral(ParseGridNumber(value));
    if (value == "0")
        notAllowed(field.name,
                   field.range ? "Enter " + acceptedValues(field) + "."
                               : std::string("Enter a value other than 0."),
                   field.name);
}

void CheckRun::checkRange(const InputField& field, const std::string& typed) {
    if (!field.range)
        return;
    const double value = ParseGridNumber(field.text(m_state));
    if (value == 0 || (value >= field.range->minimum && value <= field.range->maximum))
        return;
    // A number beyond the range of a double reads as the largest one, a value nobody typed:
    // the message quotes the typing instead.
    std::string shown = withUnit(value, field.unit);
    if (std::fabs(ParseGridNumber(typed)) == std::numeric_limits<double>::max()) {
        const std::string quoted = quotedText(typed);
        shown = *field.unit ? quoted + " " + field.unit : quoted;
    }
    m_result.InputsValid = false;
    m_result.messages.push_back({"",
                                 "Input " + label(field) + " not allowed! " + shown +
                                     " is out of range: enter " + acceptedValues(field) + ".",
                                 field.widget});
}

void CheckRun::checkCrossoverRanges(const decltype(FormState::FWGrid)& typed) {
    for (const InputField& field : FieldTable::all())
        if (field.widget == "FWGrid")
            checkRange(field, typed[field.column][field.row]);
}

void CheckRun::setStageActive(CheckStage stage, bool active) {
    for (const InputField& field : FieldTable::all())
        if (field.stage == stage)
            setActive(field.name, active);
}

CheckResult CheckRun::run() {
    m_result = CheckResult{};
    m_result.InputsValid = true;
    checkDriverValues();
    checkHornAndFrontChamber();
    checkHornType();
    checkRearChamber();
    checkAbsorberChamber();
    checkDriver2();
    checkExtraTunnel();
    const auto typed = m_state.FWGrid;
    m_result.elements = NormaliseCrossover(m_state);
    checkCrossoverRanges(typed);
    applyFieldRules(CheckStage::AxesGrids);
    applyFieldRules(CheckStage::Physics);
    return m_result;
}

void CheckRun::checkDriverValues() {
    applyFieldRules(CheckStage::DriverValues);
    const bool ownValues = m_state.RGTreiber2 == engine::Driver2Mode::ValuesFromList;
    for (const InputField& field : FieldTable::all())
        if (field.driver == 2)
            setActive(field.name, ownValues);
}

void CheckRun::checkHornAndFrontChamber() {
    applyFieldRules(CheckStage::HornAndFrontChamber);

    if (!(hornLength() >= number(&S::EditxT1)))
        rejectPosition(&S::EditxT1);

    if (number(&S::EditAh) >= number(&S::EditH) * number(&S::EditB) &&
        needsWideningHorn(m_state.CBKontur)) {
        m_result.InputsValid = false;
        const std::vector<const char*>& contours = FieldTable::find("CBKontur")->items;
        m_result.messages.push_back(
            {"",
             std::string("Throat area > or = mouth area. Shape not allowed! The contour is now ") +
                 contours[engine::ItemIndex(HornProfile::Exponential)] + "; the " +
                 contours[engine::ItemIndex(m_state.CBKontur)] +
                 " contour needs a mouth height × width larger than the throat area.",
             ""});
        m_state.CBKontur = HornProfile::Exponential;
    }

    // A list with nothing selected shows its first item, the placement "Half space".
    if (engine::ItemIndex(m_state.CBKontur) < 0)
        m_state.CBKontur = HornProfile::Parabolic;
    if (engine::ItemIndex(m_state.CBPosi) < 0)
        m_state.CBPosi = engine::Placement::HalfSpace;
}

void CheckRun::checkHornType() {
    // The message quotes the distance hint of the horn type the previous check saw.
    applyFieldRules(CheckStage::HornType);

    const bool rearLoaded = m_state.CBTyp == HornType::RearLoaded;
    if (!rearLoaded) {
        const InputField& rearChamber = FieldTable::of(&S::EditVrk);
        const std::string typed = text(&S::EditVrk);
        requireNonZero(rearChamber);
        checkRange(rearChamber, typed);
    }
    for (Text box : {&S::EditVrk, &S::EditLrk, &S::EditBrk, &S::EditAbr})
        setActive(box, !rearLoaded);
    auto& hints = m_state.hints;
    if (rearLoaded) {
        hints[name(&S::EditAbst)] = "Distance mic -> cone 1";
        hints[name(&S::EditdL)] = "Difference hornmouth - cone 1";
        hints[name(&S::EditdL2)] = "Difference cone 2 - cone 1";
        hints[name(&S::EditdLET)] = "Difference extra tunnel - cone 1";
    } else {
        hints[name(&S::EditAbst)] = "Distance mic -> hornmouth";
        hints[name(&S::EditdL)] = "Difference bassreflex port - hornmouth";
        hints[name(&S::EditdL2)] = "Difference cone 2 - hornmouth";
        hints[name(&S::EditdLET)] = "Difference extra tunnel - hornmouth";
    }
}

void CheckRun::checkRearChamber() {
    applyFieldRules(CheckStage::RearChamber);

    const bool frontLoaded = m_state.CBTyp == HornType::FrontLoaded;
    const bool port = number(&S::EditAbr) != 0;
    setActive(&S::EditBbr, frontLoaded && port);
    setActive(&S::Editfbr, frontLoaded && port);
    // Only a front-loaded horn without port has no second opening to measure against.
    setActive(&S::EditdL, !(frontLoaded && !port));
}

void CheckRun::checkAbsorberChamber() {
    applyFieldRules(CheckStage::AbsorberChamber);
    setStageActive(CheckStage::AbsorberChamber, m_state.CBAK);
    setEnabled(&S::CBAKSkizzeOben, m_state.CBAK);
    if (m_state.CBAK) {
        if (!(hornLength() >= number(&S::EditxAK)))
            rejectPosition(&S::EditxAK);
        if (hornLength() == 0)
            rejectNoHorn("absorber chamber");
    }
}

void CheckRun::checkDriver2() {
    applyFieldRules(CheckStage::Driver2);

    if (!engine::HasDriver2(m_state.RGTreiber2)) {
        setActive(&S::EditVrk2, false);
        setActive(&S::EditdL2, false);
        setActive(&S::EditxT2, false);
        setEnabled(&S::CBRK2, false);
        setEnabled(&S::CBT2SkizzeOben, false);
        return;
    }
    setActive(&S::EditxT2, true);
    setEnabled(&S::CBRK2, true);
    setEnabled(&S::CBT2SkizzeOben, true);
    if (!(hornLength() >= number(&S::EditxT2)))
        rejectPosition(&S::EditxT2);
    // The path difference of cone 2 matters only when its back radiates freely.
    setActive(&S::EditVrk2, m_state.CBRK2);
    setActive(&S::EditdL2, !m_state.CBRK2);
}

void CheckRun::checkExtraTunnel() {
    applyFieldRules(CheckStage::ExtraTunnel);
    setStageActive(CheckStage::ExtraTunnel, m_state.CBET);
    setEnabled(&S::CBETSkizzeOben, m_state.CBET);
    if (m_state.CBET) {
        if (number(&S::EditxET) > hornLength())
            rejectPosition(&S::EditxET);
        if (hornLength() == 0)
            rejectNoHorn("extra tunnel");
    }
}

} // namespace

CheckResult CheckVariables(FormState& state) {
    return CheckRun(state).run();
}

} // namespace model
