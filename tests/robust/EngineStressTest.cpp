// Stress test of the engine: thousands of seeded random projects through the input check
// and, when it lets them run, a whole simulation with both tables. Every run must keep the
// promises of RunInvariants.h (finite rows and tables, a notice for every refusal, the rest of
// the slot untouched) and none may crash. The first failing case of each kind of violation
// prints its seed and the controls that differ from the start-up form, as velmora-sim --set
// arguments to reproduce it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "FormFields.h"
#include "InputCheck.h"
#include "RandomProject.h"
#include "RunInvariants.h"
#include "Simulation.h"
#include "SimulationInputBuilder.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// A few thousand cases in an optimised build (about 2 ms a run); the sanitizer build and an
// unoptimised one run a fifth of them, which keeps every branch of the generator in play.
#if defined(NDEBUG)
constexpr bool Optimised = true;
#else
constexpr bool Optimised = false;
#endif
constexpr int FullCases = 3000;
constexpr int Cases = Sanitized || !Optimised ? FullCases / 5 : FullCases;
constexpr int HugeContourEvery = 60; // one case in 60 asks for 10001 contour points
// The fixed seed of every ctest run; VELMORA_STRESS_SEED=<n> explores other projects.
std::uint64_t seed() {
    const char* text = std::getenv("VELMORA_STRESS_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 0x5EED'0009;
}

// The controls of `state` that differ from the start-up form, as --set arguments.
std::string reproduction(const model::FormState& state) {
    const auto start = model::FormFields::List(model::FormState());
    const auto now = model::FormFields::List(state);
    std::ostringstream out;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] != start[i])
            out << " --set '" << now[i].first << "=" << now[i].second << "'";
    }
    return out.str();
}

TEST(EngineStress, RandomProjectsKeepTheRunInvariants) {
    const std::uint64_t Seed = seed();
    robust::RandomProject generator(Seed);
    // What the colour slot held before: the run may overwrite only the points it computes.
    const engine::ResultRows previous = robust::FilledSlot(7.25);
    int ran = 0;
    int refused = 0;
    int rejected = 0;
    int hugeContours = 0;
    int fullSweeps = 0;
    std::map<std::string, int> violations; // kind → cases
    for (int i = 0; i < Cases; ++i) {
        const bool hugeContour = i % HugeContourEvery == HugeContourEvery - 1;
        model::FormState state = generator.next(hugeContour);
        const model::FormState drawn = state;
        const model::CheckResult check = model::CheckVariables(state);
        if (!check.InputsValid) {
            ++rejected;
            continue;
        }
        const engine::SimulationInput input = model::BuildSimulationInput(state, check.elements);
        const engine::SimulationResult result = engine::Simulate(input, previous);
        const std::string violation =
            robust::RunViolation(result) +
            robust::SlotViolation(result, previous, engine::HasDriver2(input.driver2Mode));
        if (!violation.empty()) {
            // One failure with its reproduction per kind of violation, then only a count.
            const std::string kind = violation.substr(0, violation.find_first_of("[0123456789"));
            if (violations[kind]++ == 0)
                ADD_FAILURE() << violation << "\ncase " << i << " of seed " << Seed << ":"
                              << reproduction(drawn);
        }
        if (result.refused) {
            ++refused;
            continue;
        }
        ++ran;
        hugeContours += input.ContourPoints == 10001 ? 1 : 0;
        fullSweeps += result.pointCount == 169 ? 1 : 0;
    }
    std::printf("%d cases: %d ran (%d with 10001 contour points, %d of 169 points), "
                "%d refused, %d rejected by the check\n",
                Cases, ran, hugeContours, fullSweeps, refused, rejected);
    for (const auto& [kind, count] : violations)
        std::printf("%d case(s): %s...\n", count, kind.c_str());
    // The generator must reach the sweep for most projects, or the test checks little.
    EXPECT_GE(ran, Cases * 7 / 10) << "refused " << refused << ", rejected " << rejected;
    EXPECT_GE(hugeContours, Cases / HugeContourEvery / 2);
    EXPECT_GT(fullSweeps, 0);
}

} // namespace
