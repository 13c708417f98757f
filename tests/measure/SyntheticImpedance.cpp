// Impedance curves of made-up drivers with known parameters, sampled with seeded noise, for
// the fit's tests and benchmark.
#include "SyntheticImpedance.h"

#include <charconv>
#include <cmath>
#include <random>

#include "ModelConstants.h"

namespace measuretest {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Seven significant digits, "." as the point whatever the locale.
std::string number(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, end.ptr);
}

} // namespace

double SyntheticDriver::Mms() const {
    const double sd = Sd * 1e-4;
    const double cms = Vas * 1e-3 / (engine::AirStiffness * sd * sd);
    return 1e3 / (4 * engine::ModelPi * engine::ModelPi * fs * fs * cms);
}

measure::ImpedanceModel SyntheticDriver::freeAir() const {
    return {Re, fs, Qms, Qes, K, n};
}

// A mass on the cone lowers fs by √(Mms/(Mms + m)) and raises both Qs by √((Mms + m)/Mms).
measure::ImpedanceModel SyntheticDriver::withMass(double grams) const {
    const double scale = std::sqrt((Mms() + grams) / Mms());
    return {Re, fs / scale, Qms * scale, Qes * scale, K, n};
}

// The box's air stiffens the suspension: fc = fs·√(1 + Vas/Vb), both Qs rise as fc/fs.
measure::ImpedanceModel SyntheticDriver::inBox(double litres) const {
    const double scale = std::sqrt(1 + Vas / litres);
    return {Re, fs * scale, Qms * scale, Qes * scale, K, n};
}

measure::Measurement SampledCurve(const measure::ImpedanceModel& model,
                                  const CurveOptions& options) {
    std::mt19937 random(options.seed);
    std::normal_distribution<double> gauss(0, 1);
    measure::Measurement m;
    m.kind = measure::MeasurementKind::Impedance;
    m.path = options.path;
    const double step = std::log(options.fHigh / options.fLow) / (options.points - 1);
    for (int i = 0; i < options.points; ++i) {
        const double f = options.fLow * std::exp(step * i);
        const std::complex<double> z = model.impedance(f);
        m.f.push_back(f);
        m.value.push_back(std::abs(z) * (1 + options.noise * gauss(random)));
        if (options.phase)
            m.phase.push_back((std::arg(z) + options.noise * gauss(random)) * 180 / Pi);
    }
    return m;
}

std::string ZmaText(const measure::Measurement& curve) {
    std::string text = "* synthetic impedance\n";
    for (size_t i = 0; i < curve.f.size(); ++i) {
        text += number(curve.f[i]) + " " + number(curve.value[i]);
        if (curve.hasPhase())
            text += " " + number(curve.phase[i]);
        text += "\n";
    }
    return text;
}

} // namespace measuretest
