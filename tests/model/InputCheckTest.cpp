// Tests of the main window's input check over a FormState.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FieldTable.h"
#include "FormFields.h"
#include "InputCheck.h"
#include "NumberFormat.h"

namespace {

using model::CheckMessage;
using model::CheckResult;
using model::CheckVariables;
using model::FormState;

using Text = std::string FormState::*;

// Every message names the control and says what to enter instead.
CheckMessage notAllowed(const std::string& hint, const std::string& advice,
                        const std::string& focus = "") {
    // The first member is left empty, as in every expected message here. The third is the control
    // that takes the focus, empty when none does.
    return {"", "Input " + hint + " not allowed! " + advice, focus};
}

// A part placed beyond the mouth of a horn `length` long.
CheckMessage beyondTheHorn(const std::string& hint, const std::string& length) {
    // `length` is quoted as the check wrote it back. For example, "1.2" gives "Enter a position
    // from 0 to the horn length, 1.2 m."
    return notAllowed(hint, "Enter a position from 0 to the horn length, " + length + " m.");
}

// A horn length of 0 with `part` switched on.
CheckMessage noHornFor(const std::string& part) {
    // The message names the horn length box and gives no focus.
    return notAllowed("Horn length", "Enter a length above 0 m, or switch the " + part + " off.");
}

// A widening contour (Tractrix, Hyperbolic, Octo-hyperbolic) without a wider mouth.
CheckMessage shapeMessage(const std::string& contour) {
    // This message has no focus and also states that the contour was switched to Exponential.
    return {"",
            "Throat area > or = mouth area. Shape not allowed! The contour is now Exponential; "
            "the " +
                contour + " contour needs a mouth height × width larger than the throat area.",
            ""};
}

// Starts from the form's start-up values, which pass the check.
class InputCheckTest : public ::testing::Test {
protected:
    // Fresh for each test and holding the start-up values. Tests change single boxes from here.
    FormState state;
    // CheckVariables rewrites boxes and hints inside `state`. A second call therefore sees the
    // first call's rewrites, which some tests rely on.
    CheckResult check() { return CheckVariables(state); }
};

TEST_F(InputCheckTest, StartUpValuesPassWithoutMessage) {
    const CheckResult r = check();
    EXPECT_TRUE(r.InputsValid);
    EXPECT_TRUE(r.messages.empty());
    // The port tuning box holds "1" after the check, the value that a zero or unreadable entry is
    // replaced by.
    EXPECT_EQ(state.Editfbr, "1");
    // A second check changes nothing more.
    const auto once = model::FormFields::List(state);
    const auto hints = state.hints;
    const CheckResult again = check();
    EXPECT_EQ(model::FormFields::List(state), once);
    EXPECT_EQ(state.hints, hints);
    EXPECT_EQ(again.messages, r.messages);
}

// The air temperature of the physical model: −50 to +60 °C pass (normalised), anything else
// blocks the run with a message that names the range and takes the focus to the box.
TEST_F(InputCheckTest, TemperatureOutsideItsRangeBlocks) {
    // `shown` differs from `typed` only where the check drops trailing zeros ("25.50" → "25.5").
    const struct {
        const char* typed;
        const char* shown; // after the check
        bool valid;
    } cases[] = {{"20", "20", true},      {"-50", "-50", true},  {"60", "60", true},
                 {"25.50", "25.5", true}, {"0", "0", true},      {"-50.1", "-50.1", false},
                 {"60.5", "60.5", false}, {"100", "100", false}, {"-273", "-273", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The state is reset for each case so that one case's rewrite cannot carry into the next.
        state = FormState();
        state.EditTemperature = c.typed;
        const CheckResult r = check();
        EXPECT_EQ(state.EditTemperature, c.shown);
        EXPECT_EQ(r.InputsValid, c.valid);
        if (c.valid) {
            EXPECT_TRUE(r.messages.empty());
            continue;
        }
        ASSERT_EQ(r.messages.size(), 1u);
        // The message quotes the value as written back, not as typed.
        EXPECT_EQ(r.messages[0].text, std::string("Input Air temperature not allowed! ") + c.shown +
                                          " °C is out of range: enter a value from -50 to 60 °C.");
        EXPECT_EQ(r.messages[0].focus, "EditTemperature");
    }
}

// The model is set by the name its file keeps or by its item index, and by nothing else.
TEST_F(InputCheckTest, ModelNamesAndIndexesSetTheChoice) {
    // For refused values, `model` is the Physical value set just before, showing that a refused
    // Set leaves the choice unchanged.
    const struct {
        const char* value;
        bool accepted;
        engine::PhysicsModel model;
    } cases[] = {{"physical", true, engine::PhysicsModel::Physical},
                 {"Classic", true, engine::PhysicsModel::Classic},
                 {"1", true, engine::PhysicsModel::Physical},
                 {"0", true, engine::PhysicsModel::Classic},
                 {"2", false, engine::PhysicsModel::Physical},
                 {"-1", false, engine::PhysicsModel::Physical},
                 {"quantum", false, engine::PhysicsModel::Physical}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Start each case from Physical, so that "0" and "Classic" visibly change the choice.
        state.CBModel = engine::PhysicsModel::Physical;
        EXPECT_EQ(model::FormFields::Set(state, "CBModel", c.value), c.accepted);
        EXPECT_EQ(state.CBModel, c.model);
    }
}

TEST_F(InputCheckTest, NormalisedBoxesTakeCleanNumbersSilently) {
    struct Case {
        Text box;
        const char* input;
        const char* expected;
    };
    // Reading takes the leading number and ignores what follows ("1,50 dB" → 1.5, "1/3" → 1). A
    // comma counts as the point. Unreadable text becomes 0, the port tuning turns 0 into 1, and
    // positions lose their sign while EditdLET keeps it.
    const Case cases[] = {
        {&FormState::Editl1, "0,5", "0.5"},         {&FormState::EditBeta1, "abc", "0"},
        {&FormState::EditBeta2, " 1,50 dB", "1.5"}, {&FormState::EditxT1, "-0.1", "0.1"},
        {&FormState::EditxT2, "-0,3", "0.3"},       {&FormState::EditdL, "1e-3x", "0.001"},
        {&FormState::EditLrk, "12.", "12"},         {&FormState::Editfbr, "0", "1"},
        {&FormState::Editfbr, "0.0", "1"},          {&FormState::Editfbr, "abc", "1"},
        {&FormState::Editfbr, "35,5", "35.5"},      {&FormState::EditBbr, "1/3", "1"},
        {&FormState::EditxAK, "+.25", "0.25"},      {&FormState::EditdLET, "-0.2", "-0.2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.input);
        FormState s;
        // The member pointer writes the box named by the case into a fresh state.
        s.*k.box = k.input;
        const CheckResult r = CheckVariables(s);
        EXPECT_EQ(s.*k.box, k.expected);
        EXPECT_TRUE(r.messages.empty());
        EXPECT_TRUE(r.InputsValid);
    }
}

// Each input below reads as 0 ("x20" stops at the x, "-0" loses its sign). The box becomes "0" and
// gets a focused message, yet the run is still allowed.
TEST_F(InputCheckTest, ZeroInRequiredBoxReportsWithFocusButDoesNotBlock) {
    struct Case {
        Text box;
        const char* name;
        const char* input;
        const char* hint;
        const char* accepted; // the range the message offers
    };
    const Case cases[] = {
        {&FormState::EditQes, "EditQes", "abc", "Electrical Q-factor", "0.01 to 100"},
        {&FormState::EditRdc, "EditRdc", "0,0", "Voice coil DC-resistance", "0.01 to 10000 Ω"},
        // Driver 2 values are required even while driver 2 is "Without".
        {&FormState::EditStk2, "EditStk2", "0", "Number driver 2", "1 to 1000"},
        {&FormState::EditAh, "EditAh", "", "Throat area", "0.01 to 1000000 cm²"},
        {&FormState::EditB, "EditB", "-0", "Mouth width", "0.01 to 10000 cm"},
        {&FormState::EditVrk, "EditVrk", "x20", "Volume of rear chamber", "1E-6 to 100000 l"},
        {&FormState::EditVrk2, "EditVrk2", "0", "Volume of rear chamber 2", "1E-6 to 100000 l"},
        {&FormState::EditAbst, "EditAbst", "0", "Distance mic->horn mouth", "0.01 to 1000 m"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FormState s;
        s.*k.box = k.input;
        const CheckResult r = CheckVariables(s);
        // Whatever was typed, the box ends as "0".
        EXPECT_EQ(s.*k.box, "0");
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(
            r.messages[0],
            notAllowed(k.hint, std::string("Enter a value from ") + k.accepted + ".", k.name));
        EXPECT_TRUE(r.InputsValid);
    }
}

TEST_F(InputCheckTest, RequiredBoxesAreRewrittenInGeneralFormat) {
    // Surrounding spaces are dropped, the comma is read as the point and the trailing zero
    // disappears.
    state.EditQes = " 0,710 ";
    // The exponent is read and the unit text after it dropped: "1.5e2cm2" becomes "150".
    state.EditSd = "1.5e2cm2";
    check();
    EXPECT_EQ(state.EditQes, "0.71");
    EXPECT_EQ(state.EditSd, "150");
}

// The rear chamber is not required for this horn type: a 0 raises no message and is left as it is.
TEST_F(InputCheckTest, RearChamberVolumeIsNotRequiredForRearLoadedHorn) {
    state.CBTyp = engine::HornType::RearLoaded;
    state.EditVrk = "0";
    const CheckResult r = check();
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(state.EditVrk, "0");
}

// The bound is inclusive: a position equal to the horn length passes.
TEST_F(InputCheckTest, DriverPositionMustLieInsideTheHorn) {
    state.Editl1 = "1.2";
    state.EditxT1 = "1.2"; // at the mouth is allowed
    EXPECT_TRUE(check().InputsValid);

    state.EditxT1 = "-1,5"; // the absolute value counts
    const CheckResult r = check();
    // The sign is dropped before the comparison, so 1.5 is compared with 1.2 and refused.
    EXPECT_EQ(state.EditxT1, "1.5");
    EXPECT_FALSE(r.InputsValid);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], beyondTheHorn("Position driver1", "1.2"));

    // Until the value is corrected every check blocks the run again.
    EXPECT_FALSE(check().InputsValid);
    // 1 m lies inside 1.2 m, so the block lifts as soon as the value is corrected.
    state.EditxT1 = "1";
    EXPECT_TRUE(check().InputsValid);
}

// The mouth is 20 × 10 = 200. Profiles 3, 4 and 6 need a throat strictly below that, so 200 is
// refused and 199.9 passes. Profiles 0, 1, 2 and 5 are never held to this rule.
TEST_F(InputCheckTest, WideningProfilesNeedMouthLargerThanThroat) {
    struct Case {
        int profile;
        const char* throat;
        bool rejected;
    };
    const Case cases[] = {
        {6, "400", true},    {3, "400", true},  {4, "400", true},
        {6, "200", true}, // equal to 20 cm × 10 cm is not allowed either
        {6, "199.9", false}, {0, "400", false}, {1, "400", false},
        {2, "400", false},   {5, "400", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.profile);
        SCOPED_TRACE(k.throat);
        FormState s;
        s.EditAh = k.throat;
        s.EditH = "20";
        s.EditB = "10";
        s.CBKontur = engine::ChoiceAt<engine::HornProfile>(k.profile);
        const CheckResult r = CheckVariables(s);
        EXPECT_EQ(r.InputsValid, !k.rejected);
        if (k.rejected) {
            ASSERT_EQ(r.messages.size(), 1u);
            // Indexed by profile. Only the widening profiles' entries are ever read, so the others
            // are left empty.
            const char* const widening[] = {"", "",        "", "Hyperbolic", "Octo-hyperbolic",
                                            "", "Tractrix"};
            EXPECT_EQ(r.messages[0], shapeMessage(widening[k.profile]));
            // A refused profile is switched to Exponential.
            EXPECT_EQ(s.CBKontur, engine::HornProfile::Exponential);
        } else {
            EXPECT_TRUE(r.messages.empty());
            // A passing profile keeps its index.
            EXPECT_EQ(engine::ItemIndex(s.CBKontur), k.profile);
        }
    }
}

// Exponential is not a widening profile, so the check's own switch makes the next check pass with
// the same areas.
TEST_F(InputCheckTest, TractrixSwitchedToExponentialThenPasses) {
    state.EditAh = "400";
    state.EditH = "20";
    state.EditB = "10";
    state.CBKontur = engine::HornProfile::Tractrix;
    EXPECT_FALSE(check().InputsValid);
    EXPECT_EQ(state.CBKontur, engine::HornProfile::Exponential);
    const CheckResult second = check();
    EXPECT_TRUE(second.InputsValid);
    EXPECT_TRUE(second.messages.empty());
}

// Unselected choices become Parabolic and HalfSpace without a message or block.
TEST_F(InputCheckTest, MissingSelectionsGetDefaults) {
    state.CBKontur = engine::HornProfile::Unselected;
    state.CBPosi = engine::Placement::Unselected;
    EXPECT_TRUE(check().InputsValid);
    EXPECT_EQ(state.CBKontur, engine::HornProfile::Parabolic);
    EXPECT_EQ(state.CBPosi, engine::Placement::HalfSpace);
}

TEST_F(InputCheckTest, DistanceHintsFollowHornType) {
    struct Case {
        int type;
        const char* abst;
        const char* dL;
        const char* dL2;
        const char* dLET;
    };
    // Type 1 measures distances from cone 1, and type 0 from the horn mouth. The dL hint of type 0
    // names the bass-reflex port.
    const Case cases[] = {
        {1, "Distance mic -> cone 1", "Difference hornmouth - cone 1", "Difference cone 2 - cone 1",
         "Difference extra tunnel - cone 1"},
        {0, "Distance mic -> hornmouth", "Difference bassreflex port - hornmouth",
         "Difference cone 2 - hornmouth", "Difference extra tunnel - hornmouth"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        FormState s;
        s.CBTyp = engine::ChoiceAt<engine::HornType>(k.type);
        CheckVariables(s);
        EXPECT_EQ(s.hints["EditAbst"], k.abst);
        EXPECT_EQ(s.hints["EditdL"], k.dL);
        EXPECT_EQ(s.hints["EditdL2"], k.dL2);
        EXPECT_EQ(s.hints["EditdLET"], k.dLET);
    }
}

// Messages quote the hint as it stood before this check. The check updates hints only for the next
// run.
TEST_F(InputCheckTest, DistanceMessageQuotesHintOfPreviousCheck) {
    state.CBTyp = engine::HornType::RearLoaded;
    state.EditAbst = "0";
    CheckResult r = check();
    ASSERT_EQ(r.messages.size(), 1u);
    const std::string advice = "Enter a value from 0.01 to 1000 m.";
    // The first check still quotes the start-up hint, although the type is already RearLoaded.
    EXPECT_EQ(r.messages[0],
              notAllowed("Distance mic->horn mouth", advice, "EditAbst")); // start-up
    r = check();
    ASSERT_EQ(r.messages.size(), 1u);
    // This check quotes the hint the first check set for RearLoaded.
    EXPECT_EQ(r.messages[0], notAllowed("Distance mic -> cone 1", advice, "EditAbst"));
    state.CBTyp = engine::HornType::FrontLoaded;
    r = check();
    ASSERT_EQ(r.messages.size(), 1u);
    // The type is now FrontLoaded, but the message still quotes the hint the previous check set.
    EXPECT_EQ(r.messages[0], notAllowed("Distance mic -> cone 1", advice, "EditAbst"));
}

// Every look and enabled state the check governs, reported whatever the options.
TEST_F(InputCheckTest, ReportsEveryGovernedControl) {
    // The check reports a looks state for exactly these boxes, whether each is on or off.
    const std::set<std::string> edits = {
        "EditRdc2", "Editfs2",   "EditQes2",  "EditQms2", "EditVas2",    "EditPmax2", "EditSd2",
        "EditZ1k2", "EditZ10k2", "EditXmax2", "EditStk2", "EditLSInfo2", "EditVrk",   "EditLrk",
        "EditBrk",  "EditAbr",   "EditBbr",   "Editfbr",  "EditdL",      "EditxAK",   "EditVAK",
        "EditfAK",  "EditAAT",   "EditBAK",   "EditVrk2", "EditdL2",     "EditxT2",   "EditxET",
        "EditLET",  "EditdLET",  "EditAET",   "EditBET"};
    const std::set<std::string> checks = {"CBAKSkizzeOben", "CBRK2", "CBT2SkizzeOben",
                                          "CBETSkizzeOben"};
    // Every driver-2 mode crossed with all options off or on, so a control reported only in some
    // states would fail.
    for (int driver2 : {0, 1, 2}) {
        for (bool options : {false, true}) {
            SCOPED_TRACE(driver2);
            SCOPED_TRACE(options);
            FormState s;
            s.RGTreiber2 = engine::ChoiceAt<engine::Driver2Mode>(driver2);
            // The chained assignment turns the absorber chamber, extra tunnel and second rear
            // chamber on or off together.
            s.CBAK = s.CBET = s.CBRK2 = options;
            s.CBTyp = engine::ChoiceAt<engine::HornType>(options ? 1 : 0);
            const CheckResult r = CheckVariables(s);
            std::set<std::string> activeKeys, enabledKeys;
            // Only the keys are compared: the on/off values are tested in the tests below.
            for (const auto& [name, on] : r.active)
                activeKeys.insert(name);
            for (const auto& [name, on] : r.enabled)
                enabledKeys.insert(name);
            EXPECT_EQ(activeKeys, edits);
            EXPECT_EQ(enabledKeys, checks);
        }
    }
}

TEST_F(InputCheckTest, HornTypeAndPortLooks) {
    struct Case {
        int type;
        const char* port;
        bool rearChamber; // EditVrk, EditLrk, EditBrk, EditAbr
        bool portTuning;  // EditBbr, Editfbr
        bool dL;
    };
    // Port tuning boxes are active only for type 0 with a nonzero port area. The rear chamber
    // boxes are active only for type 0. dL is active for type 1 always and for type 0 only with a
    // port.
    const Case cases[] = {
        {0, "0", true, false, false},
        {0, "12", true, true, true},
        {1, "0", false, false, true},
        {1, "12", false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        SCOPED_TRACE(k.port);
        FormState s;
        s.CBTyp = engine::ChoiceAt<engine::HornType>(k.type);
        s.EditAbr = k.port;
        const CheckResult r = CheckVariables(s);
        for (const char* name : {"EditVrk", "EditLrk", "EditBrk", "EditAbr"})
            EXPECT_EQ(r.active.at(name), k.rearChamber) << name;
        EXPECT_EQ(r.active.at("EditBbr"), k.portTuning);
        EXPECT_EQ(r.active.at("Editfbr"), k.portTuning);
        EXPECT_EQ(r.active.at("EditdL"), k.dL);
    }
}

TEST_F(InputCheckTest, Driver2Looks) {
    struct Case {
        int driver2;
        bool rearChamber2;
        bool ownValues;
        bool xT2, Vrk2, dL2, enabled;
    };
    // Mode 0 turns everything off. Modes 1 and 2 activate the position and enable the two check
    // boxes. Only mode 2 activates driver 2's own values. The rear chamber check box decides
    // between EditVrk2 and EditdL2.
    const Case cases[] = {
        {0, false, false, false, false, false, false}, {0, true, false, false, false, false, false},
        {1, false, false, true, false, true, true},    {1, true, false, true, true, false, true},
        {2, false, true, true, false, true, true},     {2, true, true, true, true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.driver2);
        SCOPED_TRACE(k.rearChamber2);
        FormState s;
        s.RGTreiber2 = engine::ChoiceAt<engine::Driver2Mode>(k.driver2);
        s.CBRK2 = k.rearChamber2;
        const CheckResult r = CheckVariables(s);
        for (const char* name : {"EditRdc2", "Editfs2", "EditStk2", "EditLSInfo2"})
            EXPECT_EQ(r.active.at(name), k.ownValues) << name;
        EXPECT_EQ(r.active.at("EditxT2"), k.xT2);
        EXPECT_EQ(r.active.at("EditVrk2"), k.Vrk2);
        EXPECT_EQ(r.active.at("EditdL2"), k.dL2);
        EXPECT_EQ(r.enabled.at("CBRK2"), k.enabled);
        EXPECT_EQ(r.enabled.at("CBT2SkizzeOben"), k.enabled);
    }
}

TEST_F(InputCheckTest, AbsorberChamberAndTunnelLooks) {
    // CBAK and CBET are set opposite, so each pass checks one group on and the other off.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        FormState s;
        s.CBAK = on;
        s.CBET = !on;
        const CheckResult r = CheckVariables(s);
        for (const char* name : {"EditxAK", "EditVAK", "EditfAK", "EditAAT", "EditBAK"})
            EXPECT_EQ(r.active.at(name), on) << name;
        EXPECT_EQ(r.enabled.at("CBAKSkizzeOben"), on);
        for (const char* name : {"EditxET", "EditLET", "EditdLET", "EditAET", "EditBET"})
            EXPECT_EQ(r.active.at(name), !on) << name;
        EXPECT_EQ(r.enabled.at("CBETSkizzeOben"), !on);
    }
}

TEST_F(InputCheckTest, AbsorberChamberPositionAndHornLength) {
    struct Case {
        bool chamber;
        const char* length;
        const char* position;
        std::vector<CheckMessage> messages;
    };
    const CheckMessage length = noHornFor("absorber chamber");
    // With a horn length of 0, a nonzero position gives two messages in order: beyond the horn
    // (quoting "0"), then the length. A position of 0 gives only the length message. A
    // switched-off chamber is not checked at all.
    const Case cases[] = {
        {true, "0", "0.5", {beyondTheHorn("Position absorber chamber", "0"), length}},
        {true, "0", "0", {length}},
        {true, "1.2", "1.3", {beyondTheHorn("Position absorber chamber", "1.2")}},
        {true, "1.2", "1.2", {}},
        {false, "0", "0.5", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.length);
        SCOPED_TRACE(k.position);
        FormState s;
        s.CBAK = k.chamber;
        s.Editl1 = k.length;
        s.EditxAK = k.position;
        const CheckResult r = CheckVariables(s);
        EXPECT_EQ(r.messages, k.messages);
        EXPECT_EQ(r.InputsValid, k.messages.empty());
    }
}

TEST_F(InputCheckTest, ExtraTunnelPositionAndHornLength) {
    struct Case {
        bool tunnel;
        const char* length;
        const char* position;
        std::vector<CheckMessage> messages;
    };
    const CheckMessage length = noHornFor("extra tunnel");
    // Same cases as for the absorber chamber. The switched-off case uses a position beyond a real
    // horn length and still gives no message.
    const Case cases[] = {
        {true, "0", "0.5", {beyondTheHorn("Position extra tunnel", "0"), length}},
        {true, "0", "0", {length}},
        {true, "1.2", "1.3", {beyondTheHorn("Position extra tunnel", "1.2")}},
        {true, "1.2", "1.2", {}},
        {false, "1.2", "1.3", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.length);
        SCOPED_TRACE(k.position);
        FormState s;
        s.CBET = k.tunnel;
        s.Editl1 = k.length;
        s.EditxET = k.position;
        const CheckResult r = CheckVariables(s);
        EXPECT_EQ(r.messages, k.messages);
        EXPECT_EQ(r.InputsValid, k.messages.empty());
    }
}

// The absolute value is written back while driver 2 is off, but the position is not compared with
// the horn length.
TEST_F(InputCheckTest, Driver2PositionCheckedOnlyWithDriver2) {
    state.Editl1 = "1";
    state.EditxT2 = "-1.1";
    CheckResult r = check();
    EXPECT_EQ(state.EditxT2, "1.1");
    EXPECT_TRUE(r.InputsValid);
    EXPECT_TRUE(r.messages.empty());

    // With driver 2 in use, the same 1.1 m now exceeds the 1 m horn.
    state.RGTreiber2 = engine::Driver2Mode::AsDriver1;
    r = check();
    EXPECT_FALSE(r.InputsValid);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], beyondTheHorn("Position driver2", "1"));
}

TEST_F(InputCheckTest, MessagesComeInStepOrder) {
    state.EditQes = "0";  // step 2
    // The start-up horn length is 1.2 m (quoted in the expected message), so 5 m lies beyond it.
    state.EditxT1 = "5";  // step 6
    // A Hyperbolic throat of 500 is not below the start-up mouth area, so the shape is refused.
    state.EditAh = "500"; // step 7
    state.CBKontur = engine::HornProfile::Hyperbolic;
    state.EditAbst = "0"; // step 9
    state.CBAK = true;    // step 15
    state.EditxAK = "9";
    const CheckResult r = check();
    const std::vector<CheckMessage> expected = {
        notAllowed("Electrical Q-factor", "Enter a value from 0.01 to 100.", "EditQes"),
        beyondTheHorn("Position driver1", "1.2"), shapeMessage("Hyperbolic"),
        notAllowed("Distance mic->horn mouth", "Enter a value from 0.01 to 1000 m.", "EditAbst"),
        beyondTheHorn("Position absorber chamber", "1.2")};
    // The order follows the check's steps, not the order in which the boxes were set.
    EXPECT_EQ(r.messages, expected);
    EXPECT_FALSE(r.InputsValid);
}

// Values no real loudspeaker has are refused, blocking the run: the message names the control
// by its hint, the value as the check wrote it back and the accepted range in the unit the box
// is typed in, and the focus goes to the control.
TEST_F(InputCheckTest, ValuesOutsideTheirRangeAreRefused) {
    struct Case {
        std::string name; // the control, which takes the focus
        std::string input;
        std::string shown; // what the check writes back
        std::string message;
    };
    // 400 digits: the message quotes the beginning of them.
    const std::string longNumber = "1" + std::string(400, '0');
    const Case cases[] = {
        {"EditVrk2", longNumber, "1.79769313486232E308",
         "Input Volume of rear chamber 2 not allowed! 100000000000000000000000... l is out of "
         "range: enter a value from 1E-6 to 100000 l."},
        {"EditVas", "1e300", "1E300",
         "Input Equivalent volume not allowed! 1E300 l is out of range: enter a value from 1E-6 "
         "to 100000 l."},
        // Beyond the range of a double: the message quotes what was typed, not the largest
        // double the box now holds.
        {"EditVas2", " 1E97407 ", "1.79769313486232E308",
         "Input Equivalent volume not allowed! 1E97407 l is out of range: enter a value from "
         "1E-6 to 100000 l."},
        {"EditSd", "-1E97407", "-1.79769313486232E308",
         "Input Cone area not allowed! -1E97407 cm² is out of range: enter a value from 0.01 to "
         "100000 cm²."},
        {"EditQms", "-0,71", "-0.71",
         "Input Mechanical Q-factor not allowed! -0.71 is out of range: enter a value from 0.01 "
         "to 100."},
        {"EditStk2", "5000", "5000",
         "Input Number driver 2 not allowed! 5000 is out of range: enter a value from 1 to "
         "1000."},
        {"EditUe", "2e4", "20000",
         "Input Input voltage not allowed! 20000 V is out of range: enter a value from 0.001 to "
         "1000 V."},
        {"Editl1", "1000", "1000",
         "Input Horn length not allowed! 1000 m is out of range: enter 0 or a value from 0.0001 "
         "to 100 m."},
        {"EditVvk", "-2", "-2",
         "Input Volume of front chamber not allowed! -2 l is out of range: enter 0 or a value "
         "from 1E-6 to 100000 l."},
        {"EditVrk", "1e9", "1000000000",
         "Input Volume of rear chamber not allowed! 1000000000 l is out of range: enter a value "
         "from 1E-6 to 100000 l."},
        {"EditBrk", "-500", "-500",
         "Input Damping of rear chamber not allowed! -500 is out of range: enter a value from 0 "
         "to 1000000."},
        {"EditxAK", "-0.3", "-0.3",
         "Input Position absorber chamber not allowed! -0.3 m is out of range: enter a value "
         "from 0 to 100 m."},
        {"EditdLET", "-150", "-150",
         "Input Difference extra tunnel - hornmouth not allowed! -150 m is out of range: enter a "
         "value from -100 to 100 m."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.input);
        FormState s;
        // Set must accept the text into the box first, so the refusal comes from the check and not
        // from the setter.
        ASSERT_TRUE(model::FormFields::Set(s, k.name, k.input));
        const CheckResult r = CheckVariables(s);
        // Reads the written-back text through the table, by the same control name the case uses.
        EXPECT_EQ(model::FieldTable::find(k.name)->text(s), k.shown);
        // Exactly one message, with the control as focus and an empty first member.
        EXPECT_EQ(r.messages, std::vector<CheckMessage>({{"", k.message, k.name}}));
        EXPECT_FALSE(r.InputsValid);
    }
}

// Each declared range holds at both ends for every control that has one: its limits (and 0)
// pass, a value a little outside either limit is refused with the control's name.
TEST_F(InputCheckTest, EveryRangeIsEnforcedAtBothEnds) {
    // Every ranged field is tried at both limits, at 0, just below the low limit and at twice the
    // high limit.
    for (const model::InputField& f : model::FieldTable::all()) {
        if (!f.range)
            continue;
        SCOPED_TRACE(f.name);
        const double low = f.range->minimum;
        const double high = f.range->maximum;
        // Examples: a low of 0.01 gives 0.005, a low of -100 gives -200, and a low of 0 gives -1.
        const double below = low > 0 ? low / 2 : low < 0 ? low * 2 : -1;
        struct Try {
            double value;
            bool accepted;
        };
        // A negative position is read as its absolute value: it has no value below the range.
        const bool absolute = f.rule == model::CheckRule::Absolute;
        // Zero is always accepted: it is either inside the range or reported without blocking.
        // Twice the maximum is always refused.
        for (const Try t : {Try{low, true}, Try{high, true}, Try{0, true}, Try{below, absolute},
                            Try{high * 2, false}}) {
            SCOPED_TRACE(t.value);
            FormState s;
            // If `f` is the horn length itself, the next line overwrites this value.
            s.Editl1 = "100"; // every position up to the range's end lies inside the horn
            // FormatGeneral writes the value as the check would show it, so the test's own
            // formatting adds no error at the limits.
            f.text(s) = engine::FormatGeneral(t.value);
            const CheckResult r = CheckVariables(s);
            bool refused = false;
            for (const CheckMessage& m : r.messages) {
                // Only range refusals count. Zero-required messages carry other words and do not
                // block.
                if (m.text.find("out of range") == std::string::npos)
                    continue;
                refused = true;
                EXPECT_EQ(m.focus, f.widget);
                // rfind at position 0 tests that the text starts with "Input ".
                EXPECT_EQ(m.text.rfind("Input ", 0), 0u) << m.text;
                EXPECT_EQ(m.text.find("Input  not allowed"), std::string::npos); // a name
            }
            EXPECT_EQ(refused, !t.accepted);
            // InputsValid must match acceptance exactly, so no other blocking message may appear
            // for these values.
            EXPECT_EQ(r.InputsValid, t.accepted);
        }
    }
}

// A negative part would make a source of the network (a negative resistance raises the level):
// refused, with the part and its position named and the focus on the grid.
TEST_F(InputCheckTest, NegativeCrossoverPartsAreRefused) {
    struct Case {
        int position;
        int row;
        const char* input;
        const char* message;
    };
    // Row 1 is R in Ω, row 2 is C in µF and row 3 is L in mH. The message names the grid position
    // and allows an empty cell. 2e7 Ω exceeds the 1e6 maximum.
    const Case cases[] = {
        {3, 1, "-4,7",
         "Input Crossover R at position 3 not allowed! -4.7 Ω is out of range: "
         "enter a value from 0.0001 to 1000000 Ω or leave the cell empty."},
        {14, 2, "-10",
         "Input Crossover C at position 14 not allowed! -10 µF is out of range: "
         "enter a value from 0.0001 to 1000000 µF or leave the cell empty."},
        {1, 3, "-0.5",
         "Input Crossover L at position 1 not allowed! -0.5 mH is out of range: "
         "enter a value from 0.0001 to 1000000 mH or leave the cell empty."},
        {7, 1, "2e7",
         "Input Crossover R at position 7 not allowed! 20000000 Ω is out of range: "
         "enter a value from 0.0001 to 1000000 Ω or leave the cell empty."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.input);
        FormState s;
        s.FWGrid[k.position][k.row] = k.input;
        const CheckResult r = CheckVariables(s);
        // The focus is the whole grid, not a cell name.
        EXPECT_EQ(r.messages, std::vector<CheckMessage>({{"", k.message, "FWGrid"}}));
        EXPECT_FALSE(r.InputsValid);
    }
    // Parts of real crossovers pass.
    state.FWGrid[1] = {"", "0.22", "4,7", ""};
    state.FWGrid[2] = {"", "", "", "0.33"};
    EXPECT_TRUE(check().InputsValid);
}

TEST_F(InputCheckTest, RangeRefusalTakesItsControlsPlaceAmongTheMessages) {
    // Expected order: the zero box, then the out-of-range Vas (also among the driver values), then
    // the horn position, then the distance.
    state.EditQes = "0";    // driver values: zero, not blocking
    state.EditVas = "1e9";  // driver values: out of range
    state.EditxT1 = "5";    // horn: beyond the horn
    state.EditAbst = "1e5"; // horn type: out of range
    const CheckResult r = check();
    ASSERT_EQ(r.messages.size(), 4u);
    EXPECT_EQ(r.messages[0],
              notAllowed("Electrical Q-factor", "Enter a value from 0.01 to 100.", "EditQes"));
    // Only the focus is compared, as the text is covered by the range test above.
    EXPECT_EQ(r.messages[1].focus, "EditVas");
    EXPECT_EQ(r.messages[2], beyondTheHorn("Position driver1", "1.2"));
    EXPECT_EQ(r.messages[3].focus, "EditAbst");
    EXPECT_FALSE(r.InputsValid);
}

// The rear chamber is no part of a rear-loaded horn: its inactive box is not held to a range.
TEST_F(InputCheckTest, InactiveRearChamberOfRearLoadedHornIsNotRangeChecked) {
    state.CBTyp = engine::HornType::RearLoaded;
    // The value lies far outside the range, but the box is inactive for this type and so is not
    // held to it.
    state.EditVrk = "1e9";
    const CheckResult r = check();
    EXPECT_TRUE(r.InputsValid);
    EXPECT_TRUE(r.messages.empty());
}

TEST_F(InputCheckTest, OptionGridWholeNumbersAndClamps) {
    struct Case {
        size_t row;
        const char* input;
        const char* expected;
    };
    // Row 0 is clamped to 2..170 and row 1 to 2..10001, with unreadable text or values below the
    // limit becoming 2. Row 2 takes only whole numbers: "2.5" and "x" become 0, while spaces and
    // leading zeros are dropped.
    const Case cases[] = {
        {0, "500", "170"},
        {0, "1", "2"},
        {0, "15", "15"},
        {0, "170", "170"},
        {0, "abc", "2"},
        {0, "2.5", "2"},
        {1, "100000", "10001"},
        {1, "1", "2"},
        {1, "15", "15"},
        {1, "10001", "10001"},
        {1, "99999999999", "10001"},
        {1, "-7", "2"},
        {2, "3", "3"},
        {2, " 4 ", "4"},
        {2, "2.5", "0"},
        {2, "x", "0"},
        {2, "+007", "7"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.row);
        SCOPED_TRACE(k.input);
        FormState s;
        s.OptionGrid[k.row] = k.input;
        const CheckResult r = CheckVariables(s);
        EXPECT_EQ(s.OptionGrid[k.row], k.expected);
        // Clamping and rewriting are silent: no message for any case.
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST_F(InputCheckTest, MinMaxGridCellsBecomeGeneralNumbers) {
    // The cells are read like the boxes: a comma as the point and trailing text dropped. Empty or
    // unreadable cells become "0", and "20000.000" becomes "20000".
    state.MinMaxGrid[0][0] = "1,5e3";
    state.MinMaxGrid[1][0] = "-20 dB";
    state.MinMaxGrid[0][8] = "";
    state.MinMaxGrid[1][8] = "20000.000";
    state.MinMaxGrid[1][4] = "max";
    check();
    EXPECT_EQ(state.MinMaxGrid[0][0], "1500");
    EXPECT_EQ(state.MinMaxGrid[1][0], "-20");
    EXPECT_EQ(state.MinMaxGrid[0][8], "0");
    EXPECT_EQ(state.MinMaxGrid[1][8], "20000");
    EXPECT_EQ(state.MinMaxGrid[1][4], "0");
}

TEST_F(InputCheckTest, CrossoverUsesResistanceAfterItsRewrite) {
    state.EditRdc = "6,5";
    // 4,7 in row 2 is a capacitor of 4.7 µF.
    state.FWGrid[2][2] = "4,7";
    const CheckResult r = check();
    EXPECT_EQ(state.FWGrid[2][2], "4.7");
    // One parse and one scaling each: agreement to a few units in the last place.
    EXPECT_NEAR(r.elements.ElementInvC[2], 1 / 0.0000047, 1e-12 / 0.0000047);
    // The element is computed from the rewritten 6.5 and expected as 6.5e9.
    EXPECT_NEAR(r.elements.ElementR[4], 6.5e9, 6.5e9 * 1e-12);
    // No resistor at position 3, so its element stays 0.
    EXPECT_EQ(r.elements.ElementR[3], 0);
}

} // namespace
