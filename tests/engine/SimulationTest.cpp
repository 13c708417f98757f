// A whole run: frequency grid and its limits, point caps, refusals, marked points, progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineTestInputs.h"
#include "ModelConstants.h"
#include "Simulation.h"

namespace {

using engine::ModelPi;
using engine::Simulate;
using engine::SimulationResult;
using engine::SoundSpeed;
using enginetest::FormInput;
using enginetest::RelativelyNear;

// A manual simulation range.
void setRange(model::FormState& s, const char* fmin, const char* fmax) {
    // Clearing the automatic flag is what lets the two grid strings below take effect; without it
    // the run keeps fmin 10 Hz and fmax 20000 Hz, as
    // AutomaticRangeRunsOnePointBeyondTwentyKilohertz shows.
    s.CheckListAuto[8] = false;
    s.MinMaxGrid[0][8] = fmin;
    s.MinMaxGrid[1][8] = fmax;
}

// A horn that does not lower the slot's limit: mouth closed, 0.1 m long (10·c/L ≈ 34 kHz).
void unlimited(model::FormState& s) {
    // Closing the mouth removes the mouth-size limit 25·c/(2π·rM), which the "open mouth" case of
    // UpperLimitOfTheSlot shows is active otherwise; 10·c/0.1 m lies above 20 kHz, so FmaxEff
    // stays 20000.
    s.CBMundGeschl = true;
    s.Editl1 = "0.1";
}

// Only '\n' is counted, so each "\r\n" line end of the tables counts once; a last line without a
// line end would not be counted.
int lineCount(const std::string& table) {
    return static_cast<int>(std::count(table.begin(), table.end(), '\n'));
}

// With 20 Hz to 20000 Hz the ratio 1000 is spread over 99 steps, so indices 0 to 99 span the range
// and index 100 is the first point above fmax: 20·1000^(100/99) ≈ 21445 Hz.
TEST(FrequencyGrid, GeometricProgressionBetweenTheLimits) {
    const SimulationResult r = Simulate(FormInput([](model::FormState& s) {
        unlimited(s);
        setRange(s, "20", "20000");
    }));
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(r.rows.f[0], 20.0);
    // f_i = 20·1000^(i/99); pow and one product: relative 1e-14.
    EXPECT_NEAR(r.rows.f[1], 20 * std::pow(1000.0, 1.0 / 99), 1e-12);
    EXPECT_NEAR(r.rows.f[1], 21.45, 0.005);
    EXPECT_NEAR(r.rows.f[99], 20000, 1e-9);
    // Nothing lowers the limit: the first point above fmax is still computed and written.
    EXPECT_EQ(r.FmaxEff, 20000.0);
    // 101 = the 100 grid points from fmin to fmax plus the one point beyond fmax.
    ASSERT_EQ(r.pointCount, 101);
    EXPECT_NEAR(r.rows.f[100], 20 * std::pow(1000.0, 100.0 / 99), 1e-9);
    EXPECT_NEAR(r.rows.f[100], 21445, 1);
    // Each ratio is checked against 1000^(1/99) ≈ 1.0722, so no step of the grid is skipped or
    // doubled.
    for (int i = 1; i < r.pointCount; ++i)
        EXPECT_NEAR(r.rows.f[i] / r.rows.f[i - 1], std::pow(1000.0, 1.0 / 99), 1e-13) << i;
}

// The automatic range is 10 Hz to 20000 Hz with the ratio 2000 over 99 steps, so f[100] =
// 10·2000^(100/99) ≈ 21596 Hz.
TEST(FrequencyGrid, AutomaticRangeRunsOnePointBeyondTwentyKilohertz) {
    const SimulationResult r = Simulate(FormInput(unlimited));
    EXPECT_EQ(r.fmin, 10.0);
    EXPECT_EQ(r.fmax, 20000.0);
    EXPECT_EQ(r.FmaxEff, 20000.0);
    ASSERT_EQ(r.pointCount, 101);
    EXPECT_EQ(r.rows.f[99], 20000.0); // 2000^(99/99)·10, not above the limit
    EXPECT_NEAR(r.rows.f[100], 21596, 0.5);
    // Each table has a fixed count of lines besides one per point: two for the data table, one for
    // the contour table with its 51 contour points.
    EXPECT_EQ(lineCount(r.dataTable), 2 + 101);
    EXPECT_EQ(lineCount(r.contourTable), 1 + 51);
}

// With 169 requested points the step is 2000^(1/168), index 168 lands exactly on 20000 Hz and the
// point beyond it is cut by the cap; with 170 the step shrinks to 2000^(1/169) and the cap cuts
// the grid one step below fmax.
TEST(FrequencyGrid, CapOf169Points) {
    const SimulationResult r169 = Simulate(FormInput([](model::FormState& s) {
        unlimited(s);
        s.OptionGrid[0] = "169";
    }));
    ASSERT_EQ(r169.pointCount, 169);
    EXPECT_EQ(r169.rows.f[168], 20000.0);
    const SimulationResult r170 = Simulate(FormInput([](model::FormState& s) {
        unlimited(s);
        s.OptionGrid[0] = "170";
    }));
    ASSERT_EQ(r170.pointCount, 169);
    // One step below fmax: 20000 / 2000^(1/169).
    EXPECT_NEAR(r170.rows.f[168], 20000 / std::pow(2000.0, 1.0 / 169), 1e-9);
    EXPECT_LT(r170.rows.f[168], 20000.0);
    EXPECT_EQ(lineCount(r170.dataTable), 2 + 169);
}

// A minimum not below the maximum switches the range to automatic before the minimum itself is
// checked: fmin 0 or −5 is accepted here, while fmin 0 or −10 with fmax 1000 is refused in
// RefusesInputsThatWouldDivideByZero.
TEST(FrequencyGrid, ManualRangeWithMinimumNotBelowMaximumIsAutomatic) {
    for (const char* fmin : {"500", "0", "-5"}) {
        const SimulationResult r = Simulate(FormInput([&](model::FormState& s) {
            unlimited(s);
            setRange(s, fmin, fmin);
        }));
        ASSERT_FALSE(r.refused) << fmin;
        EXPECT_TRUE(r.rangeForcedAutomatic) << fmin;
        EXPECT_EQ(r.fmin, 10.0) << fmin;
        EXPECT_EQ(r.fmax, 20000.0) << fmin;
        EXPECT_EQ(r.pointCount, 101) << fmin;
    }
}

// Each edit is applied after unlimited(), so every case raises or lowers the limit against the
// 20000 Hz of the closed, 0.1 m horn.
struct LimitCase {
    const char* name;
    std::function<void(model::FormState&)> edit;
    double limit; // the expected FmaxEff [Hz]
};

TEST(FrequencyGrid, UpperLimitOfTheSlot) {
    const double c = SoundSpeed;
    // rM is the radius of a circle of the mouth's 0.02 m² area, the radius the mouth limit
    // 25·c/(2π·rM) uses.
    const double rM = std::sqrt(0.02 / ModelPi); // 20 cm × 10 cm mouth
    // 50 cm² port at 50 Hz in 20 l: LBR = 0.2601450 m.
    const double LBR = 0.260144980397201;
    // Lengths of horn, port and chambers limit the sweep to 10·c/length and the extra tunnel's
    // length to 0.2·c/length; the port limits only the type of index 0, and the tunnel length is
    // ignored while the tunnel is off. The tunnel opening of 500 cm² gives the radius √(0.05/π) m.
    const LimitCase cases[] = {
        {"nothing", [](model::FormState&) {}, 20000},
        {"open mouth", [](model::FormState& s) { s.CBMundGeschl = false; },
         25 * c / (2 * ModelPi * rM)},
        {"horn length", [](model::FormState& s) { s.Editl1 = "1.2"; }, 10 * c / 1.2},
        {"port length",
         [](model::FormState& s) {
             s.EditAbr = "50";
             s.Editfbr = "50";
         },
         10 * c / LBR},
        {"port length, rear-loaded",
         [](model::FormState& s) {
             s.CBTyp = engine::HornType::RearLoaded;
             s.EditAbr = "50";
             s.Editfbr = "50";
         },
         20000},
        {"port length, no horn type",
         [](model::FormState& s) {
             s.CBTyp = engine::HornType::Unselected;
             s.EditAbr = "50";
             s.Editfbr = "50";
         },
         20000},
        {"extra tunnel opening",
         [](model::FormState& s) {
             s.CBET = true;
             s.EditAET = "500";
             s.EditLET = "0";
         },
         25 * c / (2 * ModelPi * std::sqrt(0.05 / ModelPi))},
        {"extra tunnel length",
         [](model::FormState& s) {
             s.CBET = true;
             s.EditLET = "0.01";
         },
         0.2 * c / 0.01},
        {"extra tunnel length, tunnel off", [](model::FormState& s) { s.EditLET = "0.005"; },
         20000},
        {"front chamber length", [](model::FormState& s) { s.EditLvk = "0.5"; }, 10 * c / 0.5},
        {"rear chamber length", [](model::FormState& s) { s.EditLrk = "0.25"; }, 10 * c / 0.25},
    };
    // Every case is checked for both the limit itself and where the sweep stops relative to it.
    for (const LimitCase& lc : cases) {
        const SimulationResult r = Simulate(FormInput([&](model::FormState& s) {
            unlimited(s);
            lc.edit(s);
        }));
        ASSERT_FALSE(r.refused) << lc.name;
        EXPECT_TRUE(RelativelyNear(r.FmaxEff, lc.limit, 1e-12)) << lc.name << ": " << r.FmaxEff;
        // The sweep ends with the first point above the limit.
        const int last = r.pointCount - 1;
        EXPECT_GT(r.rows.f[last], r.FmaxEff) << lc.name;
        EXPECT_LE(r.rows.f[last - 1], r.FmaxEff) << lc.name;
    }
    // The start-up horn: the mouth limit ≈ 16933 Hz is below 20 kHz, the 1.2 m length lower.
    const SimulationResult start = Simulate(FormInput());
    EXPECT_NEAR(25 * c / (2 * ModelPi * rM), 16933, 1);
    EXPECT_TRUE(RelativelyNear(start.FmaxEff, 10 * c / 1.2, 1e-12));
}

TEST(FrequencyGrid, ZeroLengthDoesNotLimitTheSweep) {
    // L entered as 0 becomes √AM·10⁻⁶ m: 10·c/L is far above any frequency.
    const SimulationResult r = Simulate(FormInput([](model::FormState& s) {
        s.Editl1 = "0";
        s.CBMundGeschl = true;
    }));
    ASSERT_FALSE(r.refused);
    // No limit and no notice either: the replaced length produces no warning.
    EXPECT_EQ(r.FmaxEff, 20000.0);
    EXPECT_EQ(r.pointCount, 101);
    EXPECT_TRUE(r.notices.empty());
}

// Each case leaves fewer than two grid points below the limit: the run is not refused but marked
// failed, with one computed point and a notice that names the setting to change.
TEST(FrequencyGrid, TooFewPoints) {
    struct Case {
        const char* name;
        std::function<void(model::FormState&)> edit;
        const char* reason; // the start of the notice that says what to change
    };
    // A port of 40 cm² tuned to 1 Hz in 20 l is about 580 m long.
    const auto lowPort = [](model::FormState& s) {
        s.EditAbr = "40";
        s.Editfbr = "1";
    };
    const Case cases[] = {
        // 10·c/L = 8.5 Hz, below the first frequency of 10 Hz.
        {"long horn", [](model::FormState& s) { s.Editl1 = "400"; },
         "The simulation range starts at 10 Hz, above the upper limit of 8.49 Hz set by the "
         "horn length (Editl1)."},
        // The 1.2 m horn limits to 2830 Hz, below a range starting at 5 kHz.
        {"range above the limit", [](model::FormState& s) { setRange(s, "5000", "20000"); },
         "The simulation range starts at 5000 Hz, above the upper limit of 2829.66 Hz set by "
         "the horn length (Editl1)."},
        // A mouth of 2 m radius (100 cm × 1257 cm): 25·c/(2π·rM) = 675 Hz.
        {"wide open mouth",
         [](model::FormState& s) {
             s.EditH = "100";
             s.EditB = "1257";
             s.Editl1 = "0.1";
             setRange(s, "1000", "20000");
         },
         "The simulation range starts at 1000 Hz, above the upper limit of 675.44 Hz set by the "
         "size of the horn mouth (EditH, EditB)."},
        {"port tuned low", lowPort,
         "The simulation range starts at 10 Hz, above the upper limit of 5.81 Hz set by the "
         "length of the bass-reflex port, which follows from its tuning (Editfbr) and its area "
         "(EditAbr)."},
    };
    // The progress callback records every value reported, so the last one can be checked after the
    // run.
    for (const Case& c : cases) {
        std::vector<int> progress;
        engine::SimulationOptions options;
        options.progress = [&](int value) { progress.push_back(value); };
        const SimulationResult r = Simulate(FormInput(c.edit), {}, options);
        ASSERT_FALSE(r.refused) << c.name;
        EXPECT_TRUE(r.failed) << c.name;
        EXPECT_EQ(r.pointCount, 1) << c.name;
        ASSERT_GE(r.notices.size(), 2u) << c.name;
        // Only the last two notices are checked, since warnings may come before them.
        const auto last = r.notices.end() - 2;
        EXPECT_EQ(last[0], (engine::Notice{"Error", "Too few frequency points"})) << c.name;
        EXPECT_EQ(last[1].caption, "Error");
        // rfind(reason, 0) == 0 holds exactly when the notice text starts with the expected
        // reason.
        EXPECT_EQ(last[1].text.rfind(c.reason, 0), 0u) << c.name << ": " << last[1].text;
        EXPECT_NE(last[1].text.find("Axes page"), std::string::npos) << c.name;
        ASSERT_FALSE(progress.empty());
        // A failed run ends with progress set back to 0.
        EXPECT_EQ(progress.back(), 0) << c.name;
        // The one point is still computed.
        EXPECT_EQ(lineCount(r.dataTable), 3) << c.name;
    }
    // The start-up input, whose limit is 2830 Hz, keeps enough points.
    EXPECT_FALSE(Simulate(FormInput()).failed);
}

// names is a substring looked for in the notice, not the whole text.
struct RefusalCase {
    const char* name;
    std::function<void(model::FormState&)> edit;
    const char* names; // a word the notice must contain
};

// Each case makes a value that some formula divides by zero or negative; the run must stop before
// any point with exactly one Error notice.
TEST(Simulation, RefusesInputsThatWouldDivideByZero) {
    const RefusalCase cases[] = {
        {"driver count", [](model::FormState& s) { s.EditStk = "0"; }, "number of drivers"},
        {"fs", [](model::FormState& s) { s.Editfs = "0"; }, "fs"},
        {"Qes", [](model::FormState& s) { s.EditQes = "0"; }, "Qes"},
        {"Qms", [](model::FormState& s) { s.EditQms = "0"; }, "Qms"},
        {"Vas", [](model::FormState& s) { s.EditVas = "0"; }, "Vas"},
        {"Sd", [](model::FormState& s) { s.EditSd = "0"; }, "Sd"},
        {"Rdc", [](model::FormState& s) { s.EditRdc = "0"; }, "Rdc"},
        {"negative fs", [](model::FormState& s) { s.Editfs = "-50"; }, "fs"},
        {"driver 2 Qes",
         [](model::FormState& s) {
             s.RGTreiber2 = engine::Driver2Mode::ValuesFromList;
             s.EditQes2 = "0";
         },
         "Qes"},
        {"driver 2 count",
         [](model::FormState& s) {
             s.RGTreiber2 = engine::Driver2Mode::ValuesFromList;
             s.EditStk2 = "0";
         },
         "driver 2"},
        {"fmin 0", [](model::FormState& s) { setRange(s, "0", "1000"); }, "frequency"},
        {"fmin negative", [](model::FormState& s) { setRange(s, "-10", "1000"); }, "frequency"},
        {"frequency points", [](model::FormState& s) { s.OptionGrid[0] = "1"; }, "frequency"},
        {"voltage", [](model::FormState& s) { s.EditUe = "0"; }, "voltage"},
        {"throat", [](model::FormState& s) { s.EditAh = "0"; }, "throat"},
        {"mouth", [](model::FormState& s) { s.EditB = "0"; }, "mouth"},
        {"rear chamber", [](model::FormState& s) { s.EditVrk = "0"; }, "rear chamber"},
        {"negative rear chamber", [](model::FormState& s) { s.EditVrk = "-20"; }, "rear chamber"},
        {"negative absorber chamber",
         [](model::FormState& s) {
             s.CBAK = true;
             s.EditVAK = "-2";
             s.EditfAK = "100";
         },
         "absorber chamber"},
        {"port without tuning",
         [](model::FormState& s) {
             s.EditAbr = "50";
             s.Editfbr = "0.0";
         },
         "port"},
    };
    // Sentinel values in the slot show whether a refused run writes any row.
    engine::ResultRows before;
    before.f.fill(1.5);
    before.SPL.fill(-7.0);
    for (const RefusalCase& c : cases) {
        std::vector<int> progress;
        engine::SimulationOptions options;
        options.progress = [&](int value) { progress.push_back(value); };
        const SimulationResult r = Simulate(FormInput(c.edit), before, options);
        EXPECT_TRUE(r.refused) << c.name;
        ASSERT_EQ(r.notices.size(), 1u) << c.name;
        EXPECT_EQ(r.notices[0].caption, "Error") << c.name;
        EXPECT_NE(r.notices[0].text.find(c.names), std::string::npos)
            << c.name << ": " << r.notices[0].text;
        // The notice equals RefusalReason for the same input, so RefusalReason can be called
        // before a run to predict the refusal.
        EXPECT_EQ(r.notices[0].text, engine::RefusalReason(FormInput(c.edit))) << c.name;
        // Nothing was computed: no tables, the slot untouched.
        EXPECT_EQ(r.pointCount, 0) << c.name;
        EXPECT_TRUE(r.contourTable.empty()) << c.name;
        EXPECT_TRUE(r.dataTable.empty()) << c.name;
        EXPECT_EQ(r.rows.f, before.f) << c.name;
        EXPECT_EQ(r.rows.SPL, before.SPL) << c.name;
        ASSERT_FALSE(progress.empty());
        // A refused run also ends with progress set back to 0.
        EXPECT_EQ(progress.back(), 0) << c.name;
    }
}

TEST(Simulation, RefusesZeroOrNegativeHornLength) {
    // The form's zero rule turns an entered 0 into √AM·10⁻⁶ m; an input set that still holds
    // no length would divide every contour position by zero.
    for (double L : {0.0, -1.0}) {
        engine::SimulationInput in = FormInput();
        // Setting L on the input directly bypasses the form's zero rule, which only applies when
        // the input is built from form text.
        in.L = L;
        const SimulationResult r = Simulate(in);
        EXPECT_TRUE(r.refused) << L;
        ASSERT_EQ(r.notices.size(), 1u);
        EXPECT_NE(r.notices[0].text.find("horn length"), std::string::npos);
    }
}

// For every input of VariedInputs, an accepted input must yield finite rows, a positive Zel and
// tables without a "nan" or "inf" text.
TEST(Simulation, AcceptedInputsGiveNumbersEverywhere) {
    for (const enginetest::NamedInput& named : enginetest::VariedInputs()) {
        EXPECT_EQ(engine::RefusalReason(named.input), "") << named.name;
        const SimulationResult r = Simulate(named.input);
        ASSERT_FALSE(r.refused) << named.name;
        ASSERT_GE(r.pointCount, 2) << named.name;
        for (const engine::Notice& n : r.notices)
            EXPECT_NE(n.caption, "Error") << named.name << ": " << n.text;
        const engine::ResultRows& rows = r.rows;
        for (int i = 0; i < r.pointCount; ++i) {
            for (double v :
                 {rows.f[i], rows.SPL[i], rows.Zel[i], rows.x1[i], rows.x2[i], rows.SPLmax[i],
                  rows.Pmax[i], rows.Pmax2[i], rows.Zreal[i], rows.Zimag[i], rows.Phi_a[i]})
                ASSERT_TRUE(std::isfinite(v)) << named.name << " point " << i;
            EXPECT_GT(rows.Zel[i], 0.0) << named.name << " point " << i;
        }
        EXPECT_EQ(lineCount(r.dataTable), 2 + r.pointCount) << named.name;
        EXPECT_EQ(lineCount(r.contourTable), 1 + named.input.ContourPoints) << named.name;
        EXPECT_EQ(r.dataTable.find("nan"), std::string::npos) << named.name;
        EXPECT_EQ(r.dataTable.find("inf"), std::string::npos) << named.name;
    }
}

TEST(Simulation, UnsolvablePointsAreMarked) {
    // Shunt position 2 at 0 Ω without the open value the input check would give it: the
    // source is short-circuited and A[0][0] = 0 at every point.
    engine::SimulationInput in = FormInput();
    in.ElementR[2] = 0;
    const SimulationResult r = Simulate(in);
    ASSERT_FALSE(r.refused);
    ASSERT_GT(r.pointCount, 2);
    // One Notice, not an Error: the unsolvable points are reported and counted, here all
    // pointCount of them.
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices[0].caption, "Notice");
    EXPECT_NE(r.notices[0].text.find(std::to_string(r.pointCount) + " frequency point"),
              std::string::npos)
        << r.notices[0].text;
    const engine::ResultRows& rows = r.rows;
    // An unsolvable point keeps its frequency and has zeros in every other row.
    for (int i = 0; i < r.pointCount; ++i) {
        EXPECT_GT(rows.f[i], 0.0);
        for (double v : {rows.SPL[i], rows.Zel[i], rows.x1[i], rows.x2[i], rows.SPLmax[i],
                         rows.Pmax[i], rows.Zreal[i], rows.Zimag[i], rows.Phi_a[i]})
            EXPECT_EQ(v, 0.0) << "point " << i;
    }
    // Every table line holds numbers: the frequency and zeros.
    const size_t line = r.dataTable.find("\r\n", r.dataTable.find("\r\n") + 2) + 2;
    EXPECT_EQ(r.dataTable.substr(line, r.dataTable.find("\r\n", line) - line),
              "10.00\t0.00\t0.000\t0.00E+00\t0.00\t0.000\t0.000\t0.000\t\t\t0.000");
}

// Progress starts at 10 and never decreases; rows from pointCount on keep the sentinel values, so
// a run writes only its own points.
TEST(Simulation, ProgressAndUntouchedPointsOfTheSlot) {
    engine::ResultRows before;
    before.SPL.fill(42.0);
    before.f.fill(3.0);
    std::vector<int> progress;
    engine::SimulationOptions options;
    options.progress = [&](int value) { progress.push_back(value); };
    const SimulationResult r = Simulate(FormInput(), before, options);
    ASSERT_GT(r.pointCount, 2);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 10);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // 10 + ⌊80·i/(NF + 1)⌋ for the last point i.
    EXPECT_EQ(progress.back(), 10 + 80 * (r.pointCount - 1) / 100);
    for (int i = r.pointCount; i < engine::MaxPoints; ++i) {
        EXPECT_EQ(r.rows.SPL[i], 42.0) << i;
        EXPECT_EQ(r.rows.f[i], 3.0) << i;
    }
}

// Placement positions 2 and 4 must give identical report lines; the expected 36.301 l matches 15 l
// of horn, 20 l of rear chamber and 50 cm² × 26.01 cm = 1.301 l of port.
TEST(Simulation, CornerReportsOneRealEnclosure) {
    auto run = [](int position) {
        return Simulate(FormInput([&](model::FormState& s) {
            s.CBPosi = engine::ChoiceAt<engine::Placement>(position);
            s.EditAbr = "50";
            s.Editfbr = "50";
        }));
    };
    const SimulationResult half = run(2);
    const SimulationResult corner = run(4);
    EXPECT_EQ(corner.memo1, half.memo1);
    EXPECT_EQ(corner.memo2, half.memo2);
    const std::vector<std::string> expected = {"VHorn = 15 l", "LBR = 26 cm", "Vtot = 36.301 l"};
    EXPECT_EQ(half.memo2, expected);
}

// An index from a file or the command line that names no item keeps the rules each stage
// applies to it: "not rear-loaded" and "front-loaded" differ for such a horn type, as do
// "driver 2 takes part" (an ordering) and "not without driver 2" (an equality).
TEST(Simulation, ChoicesThatNameNoItemKeepTheRulesOfEachStage) {
    // The port and a second rear chamber are switched on so that both the horn-type rules and the
    // driver 2 rules have a visible effect.
    const engine::SimulationInput base = FormInput([](model::FormState& s) {
        s.EditAbr = "50";
        s.Editfbr = "50";
        s.CBRK2 = true;
        s.EditVrk2 = "10";
    });
    struct HornTypeCase {
        int index;
        bool rearChamberFromInput; // not rear-loaded
        bool portLengthReported;   // front-loaded
    };
    // Index 0 behaves as front-loaded and 1 as rear-loaded; −1 and 2 pass "not rear-loaded" but
    // fail "front-loaded", so they keep the input's rear chamber yet report no LBR line.
    const HornTypeCase hornTypes[] = {
        {-1, true, false}, {0, true, true}, {1, false, false}, {2, true, false}};
    for (const HornTypeCase& c : hornTypes) {
        engine::SimulationInput in = base;
        in.hornType = engine::ChoiceAt<engine::HornType>(c.index);
        const SimulationResult r = Simulate(in);
        ASSERT_FALSE(r.refused) << c.index;
        EXPECT_EQ(r.enclosure.VRK == in.Vrk, c.rearChamberFromInput) << c.index;
        // A port length is reported when a memo2 line starts with "LBR".
        const bool reported = std::any_of(r.memo2.begin(), r.memo2.end(), [](const std::string& l) {
            return l.rfind("LBR", 0) == 0;
        });
        EXPECT_EQ(reported, c.portLengthReported) << c.index;
    }

    struct Driver2Case {
        int index;
        bool takesPart;    // rear chamber 2 and the rows of driver 2
        bool stamped;      // driver 2's cone in the network
        bool keepsDriver2; // its driver data are not replaced by the open voice coil
        bool ownReport;    // its own lines in the report
    };
    // Index 0 is the mode without driver 2: nothing stamped and the data replaced. −1 fails the
    // ordering "takes part" but passes "not without", so it is stamped and keeps its data yet
    // writes no driver 2 rows. Only 2 adds report lines of its own.
    const Driver2Case modes[] = {{-1, false, true, true, false},
                                 {0, false, false, false, false},
                                 {1, true, true, true, false},
                                 {2, true, true, true, true},
                                 {3, true, true, true, false}};
    // The memo1 length of the base input is the count that driver 2's own lines would exceed.
    const size_t driver1Lines = Simulate(base).memo1.size();
    for (const Driver2Case& c : modes) {
        engine::SimulationInput in = base;
        in.driver2Mode = engine::ChoiceAt<engine::Driver2Mode>(c.index);
        const enginetest::Prepared p(in);
        EXPECT_EQ(p.enclosure.rearChamber2Active, c.takesPart) << c.index;
        EXPECT_EQ(enginetest::ElementsAt(p, 100).driver2Present, c.stamped) << c.index;
        EXPECT_EQ(p.drivers.driver2.data.Rdc == in.driver2.Rdc, c.keepsDriver2) << c.index;
        const SimulationResult r = Simulate(in);
        ASSERT_FALSE(r.refused) << c.index;
        EXPECT_EQ(r.memo1.size() > driver1Lines, c.ownReport) << c.index;
        // Pmax2 is written only when driver 2 takes part; otherwise it stays 0 in a fresh slot.
        EXPECT_EQ(r.rows.Pmax2[0] != 0, c.takesPart) << c.index;
    }

    // No profile selected runs as parabolic; an index beyond the list takes the parabolic
    // formulas but not the rule of the widening profiles that the mouth exceed the throat.
    const engine::Contour parabolic = engine::BuildContour(base);
    for (int index : {-1, 7}) {
        engine::SimulationInput in = base;
        in.profile = engine::ChoiceAt<engine::HornProfile>(index);
        // The contour areas must match the parabolic ones element for element.
        EXPECT_EQ(engine::BuildContour(in).ContourArea, parabolic.ContourArea) << index;
        // A mouth equal to the throat is accepted for these indices, while the Tractrix profile
        // below refuses the same input.
        in.AM = in.AT;
        EXPECT_FALSE(Simulate(in).refused) << index;
    }
    engine::SimulationInput tractrix = base;
    tractrix.profile = engine::HornProfile::Tractrix;
    tractrix.AM = tractrix.AT;
    EXPECT_TRUE(Simulate(tractrix).refused);
}

} // namespace
