// Tests of reading a run's input set from the input controls: units, mirror scaling, counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MainWindowState.h"
#include "Simulation.h"
#include "SimulationInputBuilder.h"

namespace {

using model::BuildSimulationInput;
using model::CrossoverElements;
using model::FormState;

// Each value is one parse followed by two or three multiplications or a division, so it
// agrees with the hand-computed decimal to a few units in the last place.
constexpr double relTol = 1e-12;

void expectRelNear(double expected, double actual, const char* what) {
    EXPECT_NEAR(expected, actual, std::fabs(expected) * relTol) << what;
}

TEST(SimulationInputBuilder, ModelAndTemperatureReachTheRun) {
    FormState form;
    engine::SimulationInput in = BuildSimulationInput(form, CrossoverElements{});
    EXPECT_EQ(in.model, engine::PhysicsModel::Classic);
    EXPECT_EQ(in.temperatureC, 20);
    form.CBModel = engine::PhysicsModel::Physical;
    form.EditTemperature = "-12.5";
    in = BuildSimulationInput(form, CrossoverElements{});
    EXPECT_EQ(in.model, engine::PhysicsModel::Physical);
    EXPECT_EQ(in.temperatureC, -12.5);
}

TEST(SimulationInputBuilder, PlacementGivesTheMirrorFactor) {
    const struct {
        int index;
        int factor;
    } cases[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 1}, {3, 2}, {4, 4}, {5, 1}};
    for (const auto& k : cases)
        EXPECT_EQ(model::PositionFactorOf(engine::ChoiceAt<engine::Placement>(k.index)), k.factor)
            << k.index;
}

// "Corner" with two drivers per enclosure: the model holds eight drivers in parallel.
TEST(SimulationInputBuilder, CornerScalesAreasVolumesAndCountsButNotLengths) {
    FormState s;
    s.CBPosi = engine::Placement::Corner;
    s.EditStk = "2.9"; // truncated toward zero
    s.EditVvk = "3";
    s.EditVrk = "20";
    s.EditAbr = "50";
    s.Editfbr = "40";
    s.EditVAK = "5";
    s.EditAAT = "10";
    s.EditVrk2 = "15";
    s.EditAET = "10";
    s.EditLET = "0.3";
    s.EditLvk = "0.05";
    const engine::SimulationInput in = BuildSimulationInput(s, CrossoverElements{});

    ASSERT_EQ(in.PositionFactor, 4);
    EXPECT_EQ(in.placement, engine::Placement::Corner);
    EXPECT_EQ(in.driver1.Stk, 2);
    const struct {
        const char* what;
        double actual;
        double expected;
    } values[] = {
        {"Rdc", in.driver1.Rdc, 8.0 / 8},
        {"Z1k", in.driver1.Z1k, 8.0 / 8},
        {"Z10k", in.driver1.Z10k, 8.0 / 8},
        {"Vas", in.driver1.Vas, 60 * 8 * 0.001},
        {"Sd", in.driver1.Sd, 200 * 8 * 0.0001},
        {"Pmax", in.driver1.Pmax, 100},
        {"fs", in.driver1.fs, 50},
        {"Qes", in.driver1.Qes, 0.71},
        {"Xmax", in.driver1.Xmax, 0.002},
        {"Ue", in.Ue, 2.83},
        {"AT", in.AT, 50 * 4 * 0.0001},
        {"AM", in.AM, 20 * 10 * 4 * 0.0001},
        {"B raw", in.mouthWidthCm, 10},
        {"L", in.L, 1.2},
        {"Vvk", in.Vvk, 3 * 4 * 0.001},
        {"Lvk", in.Lvk, 0.05},
        {"Vrk", in.Vrk, 20 * 4 * 0.001},
        {"Lrk", in.Lrk, 0.1},
        {"Abr", in.Abr, 50 * 4 * 0.0001},
        {"fbr", in.fbr, 40},
        {"VAK", in.VAK, 5 * 4 * 0.001},
        {"AAT", in.AAT, 10 * 4 * 0.0001},
        {"Vrk2", in.Vrk2, 15 * 4 * 0.001},
        {"AET", in.AET, 10 * 4 * 0.0001},
        {"LET", in.LET, 0.3},
        {"Abst", in.Abst, 1},
        {"Rdc text", in.RdcText, 8},
    };
    for (const auto& v : values)
        expectRelNear(v.expected, v.actual, v.what);
    EXPECT_TRUE(in.portEntered);
    EXPECT_TRUE(in.fbrEntered);
}

// Driver 2 has controls of its own only with "Values from list"; otherwise it is driver 1.
TEST(SimulationInputBuilder, Driver2ReadsItsOwnControlsOnlyWithValuesFromList) {
    for (int choice : {-1, 0, 1, 2}) {
        SCOPED_TRACE(choice);
        FormState s;
        s.RGTreiber2 = engine::ChoiceAt<engine::Driver2Mode>(choice);
        s.EditStk2 = "3";
        s.EditRdc2 = "6";
        s.Editfs2 = "30";
        s.EditSd2 = "300";
        s.EditXmax2 = "5";
        const engine::SimulationInput in = BuildSimulationInput(s, CrossoverElements{});
        // None selected runs as "Without".
        EXPECT_EQ(in.driver2Mode, engine::ChoiceAt<engine::Driver2Mode>(std::max(choice, 0)));
        if (choice == 2) {
            EXPECT_EQ(in.driver2.Stk, 3);
            expectRelNear(6.0 / 3, in.driver2.Rdc, "Rdc2");
            expectRelNear(30, in.driver2.fs, "fs2");
            expectRelNear(300 * 3 * 0.0001, in.driver2.Sd, "Sd2");
            expectRelNear(0.005, in.driver2.Xmax, "Xmax2");
        } else {
            EXPECT_EQ(in.driver2.Stk, in.driver1.Stk);
            EXPECT_EQ(in.driver2.Rdc, in.driver1.Rdc);
            EXPECT_EQ(in.driver2.fs, in.driver1.fs);
            EXPECT_EQ(in.driver2.Sd, in.driver1.Sd);
            EXPECT_EQ(in.driver2.Xmax, in.driver1.Xmax);
        }
    }
}

// With no driver-2 item selected every stage of the run agrees there is no driver 2: the
// tables equal those of "Without" byte for byte.
TEST(SimulationInputBuilder, NoDriver2ItemSelectedRunsAsWithout) {
    const auto run = [](int choice) {
        model::MainWindowState state;
        state.form.RGTreiber2 = engine::ChoiceAt<engine::Driver2Mode>(choice);
        state.checkVariables();
        return state.simulate();
    };
    const engine::SimulationResult none = run(-1);
    const engine::SimulationResult without = run(0);
    ASSERT_FALSE(none.refused);
    EXPECT_EQ(none.dataTable, without.dataTable);
    EXPECT_EQ(none.memo1, without.memo1);
    EXPECT_NE(run(1).dataTable, without.dataTable); // the comparison can tell them apart
}

TEST(SimulationInputBuilder, ZeroHornLengthAndNoProfileSelected) {
    FormState s;
    s.CBPosi = engine::Placement::Floor; // "Floor": AM = 20·10·2 cm²
    s.Editl1 = "0";
    s.CBKontur = engine::HornProfile::Unselected;
    s.EditStk = "-2.7"; // truncated toward zero, not down
    const engine::SimulationInput in = BuildSimulationInput(s, CrossoverElements{});
    expectRelNear(std::sqrt(0.04) * 0.000001, in.L, "L");
    EXPECT_EQ(in.profile, engine::HornProfile::Parabolic);
    EXPECT_EQ(in.driver1.Stk, -2);
}

// The options grid and the range row are read as the check left them; the element arrays
// come from the last check, not from the grid.
TEST(SimulationInputBuilder, OptionsRangeAndCrossoverArrays) {
    FormState s;
    s.OptionGrid = {"169", "2", "3"};
    s.CheckListAuto[8] = false;
    s.MinMaxGrid[0][8] = "20";
    s.MinMaxGrid[1][8] = "2000";
    s.FWGrid[1][1] = "99"; // not yet checked: the run must not see it
    s.CBohneFW = true;
    CrossoverElements e;
    e.ElementR[1] = 4;
    e.ElementL[3] = 0.001;
    e.ElementInvC[2] = 1e5;
    const engine::SimulationInput in = BuildSimulationInput(s, e);
    EXPECT_EQ(in.FrequencyPoints, 169);
    EXPECT_EQ(in.ContourPoints, 2);
    EXPECT_FALSE(in.autoFrequencyRange);
    EXPECT_EQ(in.rangeMin, 20);
    EXPECT_EQ(in.rangeMax, 2000);
    EXPECT_TRUE(in.ignoreCrossover);
    EXPECT_EQ(in.ElementR, e.ElementR);
    EXPECT_EQ(in.ElementL, e.ElementL);
    EXPECT_EQ(in.ElementInvC, e.ElementInvC);
}

} // namespace
