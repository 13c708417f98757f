// Benchmark of the driver fit: one free-air impedance curve fitted by least squares.
#include <benchmark/benchmark.h>

#include "ImpedanceCurveFit.h"
#include "SyntheticImpedance.h"

namespace {

// A 15" woofer's curve of 300 points from 10 Hz to 20 kHz with 1 % noise; Arg(1) fits its
// phase too, Arg(0) |Z| alone.
void BM_FitImpedanceCurve(benchmark::State& state) {
    const bool phase = state.range(0) != 0;
    measuretest::CurveOptions options;
    options.phase = phase;
    const measure::Measurement curve =
        measuretest::SampledCurve(measuretest::PaWoofer15.freeAir(), options);
    std::string error;
    for (auto _ : state) {
        auto fit = measure::FitImpedanceCurve(curve, phase, error);
        if (!fit)
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_FitImpedanceCurve)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
