// The field table and the model that owns the form: declarations that the check, the project
// file and the driver take-over rely on, and the edits, observers and "edited" state that
// the widgets drive.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "FieldTable.h"
#include "FormFields.h"
#include "MainWindowState.h"
#include "NumberFormat.h"

namespace {

using model::FieldKind;
using model::FieldTable;
using model::InputField;

// A name, a file key or a key's place given twice makes a second control overwrite the
// first one's value on save or load.
TEST(FieldTable, NamesKeysAndPlacesAreUnique) {
    std::set<std::string> names;
    std::map<std::string, std::set<std::string>> keys;
    std::map<std::string, std::set<int>> places;
    for (const InputField& f : FieldTable::all()) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        if (!f.stored.section)
            continue;
        EXPECT_TRUE(keys[f.stored.section].insert(f.stored.key).second) << f.name;
        EXPECT_TRUE(places[f.stored.section].insert(f.stored.place).second) << f.name;
        if (f.stored.missingFrom) {
            EXPECT_NE(FieldTable::find(f.stored.missingFrom), nullptr) << f.name;
        }
    }
    // Every section's places run 1, 2, … with no gap, so that the writing order is complete.
    for (const auto& [section, used] : places)
        EXPECT_EQ(*used.rbegin(), static_cast<int>(used.size())) << section;
}

// The check's messages quote the hint of the box they name; a rule without a hint would
// say "Input  not allowed!". The driver take-over needs a twin for every value of driver 1.
TEST(FieldTable, RulesHaveHintsAndDriversHaveTwins) {
    for (const InputField& f : FieldTable::all()) {
        if (f.rule == model::CheckRule::NonZero) {
            EXPECT_TRUE(*f.hint) << f.name;
        }
        if (f.rule != model::CheckRule::None) {
            EXPECT_TRUE(f.isText()) << f.name;
        }
        if (f.driver == 1) {
            EXPECT_NE(FieldTable::driverField(2, f.driverValue), nullptr) << f.name;
        }
        EXPECT_EQ(f.isChoice(), !f.items.empty()) << f.name;
    }
}

// Every number box and crossover cell declares the values it accepts, and the values a new
// form or a project without the key gives lie inside them: otherwise the check would refuse
// a project nobody had typed anything wrong in.
TEST(FieldTable, RangesCoverEveryNumberAndItsDefaults) {
    for (const InputField& f : FieldTable::all()) {
        SCOPED_TRACE(f.name);
        const bool crossover = f.widget == "FWGrid";
        EXPECT_EQ(f.range.has_value(), f.kind == FieldKind::Number || crossover);
        if (!f.range)
            continue;
        EXPECT_LT(f.range->minimum, f.range->maximum);
        for (const std::string& text : {f.start, f.stored.missing}) {
            const double v = engine::ParseGridNumber(text);
            if (v != 0) {
                EXPECT_GE(v, f.range->minimum) << text;
                EXPECT_LE(v, f.range->maximum) << text;
            }
        }
    }
}

TEST(FieldTable, ControlNamesReachTheirValues) {
    model::FormState form;
    struct Case {
        const char* name;
        const char* value;
        bool fits;
    };
    const Case cases[] = {
        {"EditVas", "75", true},          {"CBAK", "1", true},
        {"CBAK", "yes", false},           {"CBKontur", "6", true},
        {"CBKontur", "six", false},       {"FWGrid[3,1]", "4.7", true},
        {"FWGrid[03,2]", "2.2", true},    {"FWGrid[15,1]", "1", false},
        {"FWGrid[0,1]", "1", false},      {"CheckListAuto[8]", "0", true},
        {"MinMaxGrid[1,0]", "120", true}, {"OptionGrid[1,2]", "3", true},
        {"OptionGrid[0,2]", "3", false},  {"NoSuchControl", "1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model::FormFields::Set(form, c.name, c.value), c.fits) << c.name;
    EXPECT_EQ(form.EditVas, "75");
    EXPECT_TRUE(form.CBAK);
    EXPECT_EQ(form.CBKontur, engine::HornProfile::Tractrix);
    EXPECT_EQ(form.FWGrid[3][1], "4.7");
    EXPECT_EQ(form.FWGrid[3][2], "2.2");
    EXPECT_FALSE(form.CheckListAuto[8]);
    EXPECT_EQ(form.MinMaxGrid[1][0], "120");
    EXPECT_EQ(form.OptionGrid[2], "3");
}

// The widgets forward each edit; the model tells them when it changed the form itself, and
// knows whether an edit is waiting for the check.
TEST(MainWindowStateForm, EditsAreTakenInByTheCheckAndObserversSeeTheModelsChanges) {
    model::MainWindowState state;
    int shown = 0;
    state.addFormObserver([&] { ++shown; });
    EXPECT_FALSE(state.formEdited());

    EXPECT_TRUE(state.edit("EditVas", "0,5"));
    EXPECT_EQ(state.form.EditVas, "0,5");
    EXPECT_TRUE(state.formEdited());
    EXPECT_FALSE(state.edit("NoSuchControl", "1"));

    state.checkVariables();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(state.form.EditVas, "0.5"); // the check's rewrite, for the widgets to show
    EXPECT_FALSE(state.formEdited());

    // Hints and window places are no edits.
    state.form.hints["EditVas"] = "another hint";
    state.form.windows["SPL"].left = 77;
    EXPECT_FALSE(state.formEdited());

    // An axis the labelling makes automatic is taken in; an edit elsewhere stays pending.
    state.edit("EditQes", "0.4");
    state.edit("CheckListAuto[0]", "0");
    state.setAxisAutomatic(0);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(state.form.CheckListAuto[0]);
    EXPECT_TRUE(state.formEdited());
    state.edit("EditQes", "0.71");
    EXPECT_FALSE(state.formEdited());
}

TEST(MainWindowStateForm, ARunThatCorrectsTheFormShowsIt) {
    model::MainWindowState state;
    state.form.CBKontur = engine::HornProfile::Tractrix;
    state.form.EditH = "30";
    state.checkVariables();
    ASSERT_TRUE(state.InputsValid);
    std::string shownHeight;
    state.addFormObserver([&] { shownHeight = state.form.EditH; });
    ASSERT_FALSE(state.simulate().refused);
    EXPECT_FALSE(shownHeight.empty());
    EXPECT_EQ(shownHeight, state.form.EditH);
    EXPECT_FALSE(state.formEdited());
}

} // namespace
