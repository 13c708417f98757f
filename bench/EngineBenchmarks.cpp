// Benchmarks of the engine: one network point, the special functions and whole runs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "CrossoverElements.h"
#include "CrossoverNetwork.h"
#include "DenseSystem.h"
#include "ElementImpedances.h"
#include "FormState.h"
#include "ModelConstants.h"
#include "NetworkAssembly.h"
#include "SeriesFunctions.h"
#include "Simulation.h"
#include "SimulationInputBuilder.h"
#include "SparseSystem.h"
#include "TableFiles.h"

namespace {

// The project of a freshly constructed form: BuildSimulationInput gets the form and the crossover
// that NormaliseCrossover derives from that same form. Each benchmark builds it once, outside its
// timed loop.
engine::SimulationInput defaultInput() {
    model::FormState state;
    return model::BuildSimulationInput(state, model::NormaliseCrossover(state));
}

// A project with every branch switched on: driver 2 from the list, absorber chamber, extra
// tunnel, rear chamber 2, a port and a full crossover including the traps.
engine::SimulationInput allBranchesInput() {
    // The controls are set as text, as the form holds them. The check and the input builder read
    // these strings as they would read a user's typing.
    model::FormState s;
    s.RGTreiber2 = engine::Driver2Mode::ValuesFromList;
    s.EditxT1 = "0.3";
    s.EditxT2 = "0.6";
    s.EditAbr = "30";
    s.Editfbr = "40";
    s.EditLrk = "0.3";
    s.EditVvk = "1";
    s.EditLvk = "0.05";
    s.CBAK = true;
    s.EditVAK = "5";
    s.EditfAK = "80";
    s.EditAAT = "10";
    s.EditxAK = "0.6";
    s.CBRK2 = true;
    s.EditVrk2 = "10";
    s.CBET = true;
    s.EditAET = "20";
    s.EditLET = "0.2";
    s.EditxET = "0.9";
    s.EditBeta1 = "1";
    s.EditBeta2 = "2";
    // Each row names a FWGrid column in its first cell and gives that column's rows 1 to 3. For
    // example, {"5", "2", "10", "1"} puts "2", "10" and "1" into FWGrid[5][1], [2] and [3]. An
    // empty string leaves that cell empty. Row 0 of each column is not touched.
    const char* cells[][4] = {{"1", "0.1", "", "0.5"}, {"2", "", "22", ""},
                              {"5", "2", "10", "1"},   {"7", "3", "4.7", "0.2"},
                              {"8", "", "10", "0.5"},  {"10", "", "6.8", ""},
                              {"11", "", "47", ""},    {"12", "", "", "1.5"}};
    for (const auto& c : cells) {
        const int column = std::atoi(c[0]);
        for (int r = 1; r <= 3; ++r)
            s.FWGrid[column][r] = c[r];
    }
    // The first OptionGrid cell as text; BM_Run169AllBranches below is named after this value.
    s.OptionGrid[0] = "169";
    return model::BuildSimulationInput(s, model::NormaliseCrossover(s));
}

// Elements of one point at 1 kHz of the all-branches project.
engine::NetworkElements elementsAt1k(const engine::SimulationInput& in) {
    // A full Fast run, made only for the drivers, contour and enclosure that the element functions
    // need; its other results are dropped.
    const engine::SimulationResult run =
        engine::Simulate(in, {}, {engine::SolverKind::Fast, false, {}});
    engine::NetworkElements e;
    const double f = 1000;
    // For f = 1000 Hz, omega = 2π · 1000 ≈ 6283.19 rad/s. Both element functions get it, so the
    // electrical and acoustic elements describe the same point.
    const double omega = 2 * engine::ModelPi * f;
    // The electrical elements go into `e` first, then the acoustic ones, which also take the run's
    // contour and enclosure.
    engine::ComputeElectricalElements(in, run.drivers, f, omega, e);
    engine::ComputeAcousticElements(in, run.drivers, run.contour, run.enclosure, omega, e);
    return e;
}

// The elements are computed once before the loop, so only stamping and solving are timed. clear()
// empties the one dense system before each stamp, so every iteration solves one fresh point.
void BM_SolveReference(benchmark::State& state) {
    const engine::NetworkElements e = elementsAt1k(allBranchesInput());
    engine::DenseSystem system;
    std::array<engine::Complex, engine::loop::Count> x{};
    for (auto _ : state) {
        system.clear();
        engine::StampNetwork(e, system);
        // DoNotOptimize on the solve's return value and on the solution's storage keeps the
        // compiler from dropping the solve as unused.
        benchmark::DoNotOptimize(system.solve(x));
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_SolveReference)->Unit(benchmark::kMicrosecond);

// Unlike BM_SolveFastFirstPoint, one SparseSystem lives across all iterations. Every iteration
// after the first is therefore a later point of the same stamp pattern.
void BM_SolveFast(benchmark::State& state) {
    const engine::NetworkElements e = elementsAt1k(allBranchesInput());
    engine::SparseSystem system;
    std::array<engine::Complex, engine::loop::Count> x{};
    for (auto _ : state) {
        system.clear();
        engine::StampNetwork(e, system);
        benchmark::DoNotOptimize(system.solve(x));
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_SolveFast)->Unit(benchmark::kMicrosecond);

// The first point of a stamp pattern on a new system: the elimination that discovers the
// fill-in and records the plan the later points replay (also the cost of a point whose exact
// zeros differ from the plan's).
void BM_SolveFastFirstPoint(benchmark::State& state) {
    const engine::NetworkElements e = elementsAt1k(allBranchesInput());
    std::array<engine::Complex, engine::loop::Count> x{};
    for (auto _ : state) {
        // A new system in every iteration, so each solve is a first point of its pattern.
        engine::SparseSystem system;
        engine::StampNetwork(e, system);
        benchmark::DoNotOptimize(system.solve(x));
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_SolveFastFirstPoint)->Unit(benchmark::kMicrosecond);

// The special functions of one frequency point: four Jinc and eight BesselJ calls; argument 0
// recursive, 1 tabled.
void BM_SeriesFunctions(benchmark::State& state) {
    // Arg(0) times the Recursive evaluation and Arg(1) the Tabled one, over the same arguments.
    const auto evaluation = state.range(0) == 0 ? engine::SeriesEvaluation::Recursive
                                                : engine::SeriesEvaluation::Tabled;
    // x never changes, so every iteration evaluates at 0.3, 1.3, 2.3 and 3.3: four Jinc calls and
    // eight BesselJ calls of orders 0 and 2.
    double x = 0.3;
    for (auto _ : state) {
        // All twelve results go into one sum, so that DoNotOptimize keeps every call live.
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            sum += engine::Jinc(x + i, evaluation);
            sum += engine::BesselJ(0, x + i, evaluation) + engine::BesselJ(2, x + i, evaluation);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SeriesFunctions)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The Reference solver together with Recursive series evaluation: the same pair that `--solver
// reference` selects in the command line's parseRun.
void BM_RunStraightforward(benchmark::State& state) {
    const engine::SimulationInput in = defaultInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Simulate(
            in, {},
            {engine::SolverKind::Reference, false, {}, engine::SeriesEvaluation::Recursive}));
}
BENCHMARK(BM_RunStraightforward)->Unit(benchmark::kMillisecond);

void BM_RunFast(benchmark::State& state) {
    const engine::SimulationInput in = defaultInput();
    // The options leave the series evaluation out, so the run uses its default.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Simulate(in, {}, {engine::SolverKind::Fast, false, {}}));
}
BENCHMARK(BM_RunFast)->Unit(benchmark::kMillisecond);

// The same project in the physical model: exact radiation, symmetric sections and phase.
void BM_RunFastPhysical(benchmark::State& state) {
    // A copy that can be changed; only the physics model differs from BM_RunFast.
    engine::SimulationInput in = defaultInput();
    in.model = engine::PhysicsModel::Physical;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Simulate(in, {}, {engine::SolverKind::Fast, false, {}}));
}
BENCHMARK(BM_RunFastPhysical)->Unit(benchmark::kMillisecond);

void BM_RunWithTables(benchmark::State& state) {
    const engine::SimulationInput in = defaultInput();
    // The folder is created once before the loop; every iteration writes its tables into the same
    // folder.
    const std::string folder =
        (std::filesystem::temp_directory_path() / "velmora-bench-tables").string();
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        const engine::SimulationResult r =
            engine::Simulate(in, {}, {engine::SolverKind::Fast, true, {}});
        benchmark::DoNotOptimize(engine::WriteRunTables(folder, r.contourTable, r.dataTable));
    }
}
BENCHMARK(BM_RunWithTables)->Unit(benchmark::kMillisecond);

// The all-branches project of allBranchesInput through a whole Fast run, for comparison with
// BM_RunFast on the default project.
void BM_Run169AllBranches(benchmark::State& state) {
    const engine::SimulationInput in = allBranchesInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Simulate(in, {}, {engine::SolverKind::Fast, false, {}}));
}
BENCHMARK(BM_Run169AllBranches)->Unit(benchmark::kMillisecond);

} // namespace

// BENCHMARK_MAIN defines main, which runs every benchmark registered with BENCHMARK.
BENCHMARK_MAIN();
