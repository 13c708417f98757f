// The physical model against textbook references: the Struve function, the air, Webster's
// horns (infinite and finite, ended by the baffled piston), a driver in a closed and a vented
// box on an infinite baffle (Thiele/Small), and sources added with their phase. Each test
// prints the errors of both models; the assertions hold the physical model only, and the
// classic model's tables must not change.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

#include "EngineTestInputs.h"
#include "NetworkAssembly.h"
#include "PhysicalModel.h"
#include "Responses.h"
#include "Simulation.h"
#include "SparseSystem.h"

namespace {

using engine::Complex;
using engine::PhysicsModel;
using enginetest::Prepared;
constexpr double Pi = std::numbers::pi;

using Solution = std::array<Complex, engine::loop::Count>;

// The network of one frequency point solved, with the mouth's radiation replaced by
// `mouthLoad` when one is given.
Solution solvePoint(const Prepared& p, double f, const Complex* mouthLoad = nullptr) {
    engine::NetworkElements e = enginetest::ElementsAt(p, f);
    if (mouthLoad)
        e.Zr_M = *mouthLoad;
    engine::SparseSystem system;
    engine::StampNetwork(e, system);
    Solution x{};
    EXPECT_TRUE(system.solve(x));
    return x;
}

// The rows of one frequency point as the sweep derives them.
engine::ResultRows rowsAt(const Prepared& p, double f) {
    const Solution x = solvePoint(p, f);
    engine::ResultRows rows;
    const int mouthPoint = p.input.model == PhysicsModel::Physical ? 100 : 99;
    engine::ComputeResponses(p.input, p.drivers, p.enclosure, p.contour.ContourArea[mouthPoint],
                             2 * engine::ModelPi * f, x, 0, rows);
    return rows;
}

// The throat impedance of the horn normalised to ρc/AT: pressure at the front chamber's first
// joint over the cone's volume velocity (the chamber is a vanishing volume of no length).
Complex throatImpedance(const Prepared& p, double f, const Complex* mouthLoad = nullptr) {
    const engine::NetworkElements e = enginetest::ElementsAt(p, f);
    const Solution x = solvePoint(p, f, mouthLoad);
    const engine::Air air = engine::AirOf(p.input);
    const Complex pressure = e.Zc_VK * (x[5] - x[6]);
    return pressure / x[5] / (air.density * air.soundSpeed / p.input.AT);
}

// The textbook piston in an infinite baffle: (ρc/A)·[1 − J1(2ka)/(ka) + j·H1(2ka)/(ka)].
Complex pistonLoad(double a, double k, const engine::Air& air) {
    const double ka = k * a;
    const double z0 = air.density * air.soundSpeed / (Pi * a * a);
    return z0 *
           Complex(1 - std::cyl_bessel_j(1.0, 2 * ka) / ka, engine::StruveH1Exact(2 * ka) / ka);
}

engine::SimulationInput withModel(engine::SimulationInput in, PhysicsModel model) {
    in.model = model;
    return in;
}

// A horn of the start-up project with a vanishing front chamber and the given profile.
engine::SimulationInput hornInput(engine::HornProfile profile, double AT, double AM, double L) {
    engine::SimulationInput in = enginetest::FormInput();
    in.profile = profile;
    in.AT = AT;
    in.AM = AM;
    in.L = L;
    in.driver1.Sd = AT;
    return in;
}

// The area of the contour's exponential or conical profile at x.
std::function<double(double)> profileArea(const engine::SimulationInput& in) {
    const double AT = in.AT, AM = in.AM, L = in.L;
    if (in.profile == engine::HornProfile::Exponential)
        return [=](double x) { return AT * std::exp(std::log(AM / AT) * x / L); };
    return [=](double x) {
        const double r = std::sqrt(AT) + (std::sqrt(AM) - std::sqrt(AT)) * x / L;
        return r * r;
    };
}

// Webster's horn as an exact two-port: dp/dx = −jωρ·U/A, dU/dx = −jω·A·p/κ integrated from the
// mouth (p = Z_load·U) to the throat by 4000 classical Runge-Kutta steps (step error far
// below 1e-8 at these wave numbers); the throat impedance normalised to ρc/AT.
Complex websterThroat(const engine::SimulationInput& in, double f, Complex mouthLoad) {
    const engine::Air air = engine::AirOf(in);
    const auto area = profileArea(in);
    const double omega = 2 * engine::ModelPi * f;
    const Complex j(0, 1);
    struct State {
        Complex p, U;
    };
    auto slope = [&](double x, State s) {
        const double A = area(x);
        return State{-j * omega * air.density * s.U / A, -j * omega * A * s.p / air.stiffness};
    };
    const int steps = 4000;
    const double h = -in.L / steps;
    State s{mouthLoad, 1.0};
    double x = in.L;
    for (int i = 0; i < steps; ++i) {
        const State k1 = slope(x, s);
        const State k2 = slope(x + h / 2, {s.p + h / 2 * k1.p, s.U + h / 2 * k1.U});
        const State k3 = slope(x + h / 2, {s.p + h / 2 * k2.p, s.U + h / 2 * k2.U});
        const State k4 = slope(x + h, {s.p + h * k3.p, s.U + h * k3.U});
        s.p += h / 6 * (k1.p + 2.0 * k2.p + 2.0 * k3.p + k4.p);
        s.U += h / 6 * (k1.U + 2.0 * k2.U + 2.0 * k3.U + k4.U);
        x += h;
    }
    return s.p / s.U / (air.density * air.soundSpeed / in.AT);
}

// The normalised impedance of a wave running outward in an infinite horn at x (exponential:
// jk/(m/2 + jγ), γ = √(k² − m²/4) with Im γ ≤ 0; conical: jkR/(1 + jkR) at the distance R
// from the apex).
Complex outgoingWave(const engine::SimulationInput& in, double k, double x) {
    const Complex j(0, 1);
    if (in.profile == engine::HornProfile::Exponential) {
        const double m = std::log(in.AM / in.AT) / in.L;
        const double d = k * k - m * m / 4;
        const Complex gamma = d >= 0 ? Complex(std::sqrt(d), 0) : Complex(0, -std::sqrt(-d));
        return j * k / (m / 2 + j * gamma);
    }
    const double apex = in.L * std::sqrt(in.AT) / (std::sqrt(in.AM) - std::sqrt(in.AT));
    const double R = apex + x;
    return j * k * R / (1.0 + j * k * R);
}

// Golden-section search of the largest (sign +1) or smallest (−1) value of g in [a, b].
double extremum(const std::function<double(double)>& g, double a, double b, double sign) {
    const double r = (std::sqrt(5.0) - 1) / 2;
    double c = b - r * (b - a), d = a + r * (b - a);
    for (int i = 0; i < 60; ++i) {
        if (sign * g(c) > sign * g(d))
            b = d;
        else
            a = c;
        c = b - r * (b - a);
        d = a + r * (b - a);
    }
    return (a + b) / 2;
}

struct Peak {
    double f, height;
};

// The local maxima of g on a logarithmic grid of `points` from f0 to f1, each refined.
std::vector<Peak> peaksOf(const std::function<double(double)>& g, double f0, double f1,
                          int points) {
    std::vector<double> fs, gs;
    for (int i = 0; i < points; ++i) {
        fs.push_back(f0 * std::pow(f1 / f0, static_cast<double>(i) / (points - 1)));
        gs.push_back(g(fs.back()));
    }
    std::vector<Peak> peaks;
    for (int i = 1; i + 1 < points; ++i) {
        if (gs[i] > gs[i - 1] && gs[i] >= gs[i + 1]) {
            const double f = extremum(g, fs[i - 1], fs[i + 1], +1);
            peaks.push_back({f, g(f)});
        }
    }
    return peaks;
}

// ------------------------------------------------------------------------------------------

TEST(PhysicalModel, StruveH1MatchesTabulatedValues) {
    // H1(x) to 15 digits (arbitrary-precision evaluation of the defining series and of the
    // integral form), around the switch-over at 20 and far into the asymptotic range. The
    // function promises 1e-10; 1e-9 leaves margin for the Y1 of the library.
    const struct {
        double x, H1;
    } table[] = {
        {0.1, 0.00212065160142555}, {0.5, 0.0521737442423411},  {1, 0.198457336201944},
        {2, 0.646763728283562},     {3.8317, 1.08717174224462}, {5, 0.807811945794064},
        {10, 0.891832492094538},    {15, 0.660487298511966},    {19.99, 0.471988683204719},
        {20, 0.472688184291043},    {20.01, 0.473403842781386}, {30, 0.72175037834699},
        {50, 0.580078447945442},    {100, 0.616311103272013},   {1000, 0.611836077693092},
    };
    for (const auto& row : table)
        EXPECT_NEAR(engine::StruveH1Exact(row.x), row.H1, 1e-9) << "x = " << row.x;
    EXPECT_EQ(engine::StruveH1Exact(0), 0.0);
}

TEST(PhysicalModel, AirFollowsTemperature) {
    // Textbook air at 20 °C: c = 343.2 m/s, ρ = 1.2041 kg/m³; at 0 °C: 331.3 m/s, 1.2922 kg/m³
    // (the tables give four digits: 5e-4 relative).
    const struct {
        double T, c, rho;
    } table[] = {{20, 343.2, 1.2041}, {0, 331.3, 1.2922}, {35, 351.9, 1.1455}};
    for (const auto& row : table) {
        const engine::Air air = engine::AirAtTemperature(row.T);
        EXPECT_NEAR(air.soundSpeed, row.c, 5e-4 * row.c) << row.T;
        EXPECT_NEAR(air.density, row.rho, 5e-4 * row.rho) << row.T;
        EXPECT_NEAR(air.stiffness, air.density * air.soundSpeed * air.soundSpeed, 1e-9);
    }
    engine::SimulationInput in;
    in.temperatureC = 35;
    EXPECT_EQ(engine::AirOf(in).soundSpeed, engine::SoundSpeed); // the classic model's air
    in.model = PhysicsModel::Physical;
    EXPECT_NEAR(engine::AirOf(in).soundSpeed, 351.9, 0.05);
}

TEST(PhysicalModel, PistonImpedanceHasItsLimits) {
    // Low ka: R = (ρc/A)·(ka)²/2, X = (ρc/A)·8ka/(3π) (relative corrections (ka)²/6 and
    // 0.2(ka)² at ka = 0.01: below 1e-4). High ka: R → ρc/A within 1 % at ka = 50 (the
    // oscillating part J1(2ka)/(ka) is of order (ka)^(−3/2)).
    const engine::Air air = engine::AirAtTemperature(20);
    const double a = 0.1, A = Pi * a * a, z0 = air.density * air.soundSpeed / A;
    const Complex low = engine::BaffledPistonImpedance(a, A, 0.01 / a, air);
    EXPECT_NEAR(low.real(), z0 * 0.5e-4, z0 * 0.5e-4 * 1e-4);
    EXPECT_NEAR(low.imag(), z0 * 8 * 0.01 / (3 * Pi), z0 * 8 * 0.01 / (3 * Pi) * 1e-4);
    const Complex high = engine::BaffledPistonImpedance(a, A, 50 / a, air);
    EXPECT_NEAR(high.real(), z0, 0.01 * z0);
    // Resistance exists at every ka (the classic model's is 0 below ka ≈ 0.14).
    EXPECT_GT(engine::BaffledPistonImpedance(a, A, 0.05 / a, air).real(), 0);
}

TEST(PhysicalModel, InfiniteHornThroatImpedance) {
    // Webster: a horn ended by the impedance of its outgoing wave is an infinite horn; its
    // throat sees the outgoing wave's impedance at the throat. The error |z − z_ref| of the
    // symmetric sections is O((k·dx)²/24); the physical model must stay within 0.03 up to
    // k·dx = 0.35.
    const struct {
        const char* name;
        engine::HornProfile profile;
        double AT, AM, L;
    } horns[] = {
        {"exponential", engine::HornProfile::Exponential, 0.005, 0.5, 2.0},
        {"conical", engine::HornProfile::Conical, 0.005, 0.2, 2.0},
    };
    for (const auto& h : horns) {
        for (PhysicsModel model : {PhysicsModel::Classic, PhysicsModel::Physical}) {
            const Prepared p(withModel(hornInput(h.profile, h.AT, h.AM, h.L), model));
            const engine::Air air = engine::AirOf(p.input);
            const double dx = h.L / 100;
            double worst = 0;
            for (int i = 0; i <= 200; ++i) {
                const double k = (0.35 / dx) * (0.02 + 0.98 * i / 200);
                const double f = k * air.soundSpeed / (2 * engine::ModelPi);
                const double AM = p.contour.ContourArea[100];
                const Complex load =
                    outgoingWave(p.input, k, h.L) * air.density * air.soundSpeed / AM;
                const Complex z = throatImpedance(p, f, &load);
                worst = std::max(worst, std::abs(z - outgoingWave(p.input, k, 0)));
            }
            std::printf("[measured] infinite %s horn, %s: max |z - z_ref| = %.4f\n", h.name,
                        model == PhysicsModel::Classic ? "classic" : "physical", worst);
            if (model == PhysicsModel::Physical) {
                EXPECT_LE(worst, 0.03) << h.name;
            }
        }
    }
}

TEST(PhysicalModel, FiniteHornPeaksMatchWebster) {
    // The same horns, finite and ended by the baffled piston of their mouth: the peaks of the
    // throat resistance of the network and of Webster's exact two-port, up to k·dx = 0.35.
    // A correct discretisation puts them within 0.3 % in frequency and 2 % in height.
    const struct {
        const char* name;
        engine::HornProfile profile;
        double AT, AM, L;
    } horns[] = {
        {"exponential", engine::HornProfile::Exponential, 0.005, 0.2, 1.5},
        {"conical", engine::HornProfile::Conical, 0.005, 0.1, 1.5},
    };
    for (const auto& h : horns) {
        for (PhysicsModel model : {PhysicsModel::Classic, PhysicsModel::Physical}) {
            const Prepared p(withModel(hornInput(h.profile, h.AT, h.AM, h.L), model));
            const engine::Air air = engine::AirOf(p.input);
            const double aM = std::sqrt(h.AM / Pi);
            const double fTop = 0.35 / (h.L / 100) * air.soundSpeed / (2 * engine::ModelPi);
            auto network = [&](double f) { return throatImpedance(p, f).real(); };
            auto webster = [&](double f) {
                const double k = 2 * engine::ModelPi * f / air.soundSpeed;
                return websterThroat(p.input, f, pistonLoad(aM, k, air)).real();
            };
            const std::vector<Peak> ref = peaksOf(webster, 30, fTop, 500);
            const std::vector<Peak> got = peaksOf(network, 30, fTop, 500);
            ASSERT_GE(ref.size(), 3u) << h.name;
            double worstF = 0, worstH = 0;
            const size_t n = std::min(ref.size(), got.size());
            for (size_t i = 0; i < n; ++i) {
                worstF = std::max(worstF, std::fabs(got[i].f / ref[i].f - 1));
                worstH = std::max(worstH, std::fabs(got[i].height / ref[i].height - 1));
            }
            std::printf("[measured] finite %s horn, %s: %zu/%zu peaks, max frequency error "
                        "%.3f %%, max height error %.2f %%\n",
                        h.name, model == PhysicsModel::Classic ? "classic" : "physical", got.size(),
                        ref.size(), 100 * worstF, 100 * worstH);
            if (model == PhysicsModel::Physical) {
                EXPECT_EQ(got.size(), ref.size()) << h.name;
                EXPECT_LE(worstF, 0.003) << h.name;
                EXPECT_LE(worstH, 0.02) << h.name;
            }
        }
    }
}

// ------------------------------------------------------------------------------------------
// A driver on an infinite baffle: a horn of the cone's area and 1 mm length in front (the
// cone radiates as a baffled piston), a closed or vented rear chamber behind.

engine::SimulationInput boxInput(PhysicsModel model, double Vb, double portArea, double fbr) {
    engine::SimulationInput in = enginetest::FormInput();
    in.model = model;
    engine::DriverInput& d = in.driver1;
    d.Rdc = 6;
    d.fs = 40;
    d.Qes = 0.4;
    d.Qms = 4;
    d.Vas = 0.05;
    d.Sd = 0.03;
    d.Z1k = d.Rdc; // no voice-coil inductance
    d.Z10k = d.Rdc;
    in.profile = engine::HornProfile::Exponential;
    in.AT = d.Sd;
    in.AM = d.Sd;
    in.L = 0.001;
    in.Vrk = Vb;
    // The references are lumped boxes: a shallow chamber keeps the air mass of its depth and
    // its standing waves (the first at c/2L ≈ 17 kHz) out of the compared range. At the
    // form's 0.1 m the tube model rightly adds 0.2 % to the resonance and a mode at 1.7 kHz.
    in.Lrk = 0.01;
    in.portEntered = portArea > 0;
    in.fbrEntered = portArea > 0;
    in.Abr = portArea;
    in.fbr = fbr;
    in.Abst = 1;
    in.beta1 = in.beta2 = in.betaVK = in.betaRK = in.betaBR = 0; // no damping in the references
    in.ignoreCrossover = true;
    return in;
}

// Thiele/Small: Zel = Re + (Bl)²/Zm with Zm = Rms + jωMmd + 1/(jωCms) + Sd²·(Zfront + Zrear),
// the cone's own mass Mmd = Mms − 16ρa³/3, the front a baffled piston of the cone's radius,
// the rear the box (κ/(jωVb)) in parallel with the port: an exact uniform tube of the built
// length ended by the baffled piston, plus the inner end mass 0.85·a. Returns the cone's
// volume velocity for Ue and the electrical impedance.
struct Driven {
    Complex U, Zel;
};

Driven thieleSmall(const engine::SimulationInput& in, const engine::Enclosure& en, double f) {
    const engine::Air air = engine::AirOf(in);
    const engine::DriverInput& d = in.driver1;
    const double omega = 2 * engine::ModelPi * f;
    const double k = omega / air.soundSpeed;
    const Complex j(0, 1);
    const double Cms = d.Vas / (air.stiffness * d.Sd * d.Sd);
    const double Mms = 1 / (std::pow(2 * engine::ModelPi * d.fs, 2) * Cms);
    const double Rms = 1 / (2 * engine::ModelPi * d.fs * Cms * d.Qms);
    const double Bl = std::sqrt(2 * engine::ModelPi * d.fs * d.Rdc * Mms / d.Qes);
    const double a = std::sqrt(d.Sd / Pi);
    const double Mmd = Mms - 16 * air.density * a * a * a / 3;
    Complex rear = air.stiffness / (j * omega * in.Vrk);
    if (in.portEntered) {
        const double ap = std::sqrt(in.Abr / Pi);
        const double Zt = air.density * air.soundSpeed / in.Abr;
        const Complex Zr = pistonLoad(ap, k, air);
        const double t = std::tan(k * en.LBR);
        const Complex tube = Zt * (Zr + j * Zt * t) / (Zt + j * Zr * t);
        const Complex port = tube + j * omega * air.density * 0.85 * ap / in.Abr;
        rear = 1.0 / (1.0 / rear + 1.0 / port);
    }
    const Complex Zm = Rms + j * omega * Mmd + 1.0 / (j * omega * Cms) +
                       d.Sd * d.Sd * (pistonLoad(a, k, air) + rear);
    const Complex v = Bl * (in.Ue / d.Rdc) / (Zm + Bl * Bl / d.Rdc);
    return {v * d.Sd, d.Rdc + Bl * Bl / Zm};
}

TEST(PhysicalModel, ClosedBoxImpedancePeak) {
    // The Zel peak of a driver in 20 l: fc and |Zel| at fc within 1 % of Thiele/Small.
    for (PhysicsModel model : {PhysicsModel::Classic, PhysicsModel::Physical}) {
        const Prepared p(boxInput(model, 0.02, 0, 0));
        auto network = [&](double f) { return rowsAt(p, f).Zel[0]; };
        auto ref = [&](double f) { return std::abs(thieleSmall(p.input, p.enclosure, f).Zel); };
        const double fRef = extremum(ref, 30, 200, +1);
        const double fNet = extremum(network, 30, 200, +1);
        const double errF = fNet / fRef - 1, errH = network(fNet) / ref(fRef) - 1;
        std::printf("[measured] closed box, %s: fc %.2f Hz vs %.2f Hz (%.2f %%), peak %.2f vs "
                    "%.2f Ohm (%.2f %%)\n",
                    model == PhysicsModel::Classic ? "classic" : "physical", fNet, fRef, 100 * errF,
                    network(fNet), ref(fRef), 100 * errH);
        if (model == PhysicsModel::Physical) {
            EXPECT_LE(std::fabs(errF), 0.01);
            EXPECT_LE(std::fabs(errH), 0.01);
        }
    }
}

TEST(PhysicalModel, VentedBoxPeaksAndTuning) {
    // A driver in 50 l with a port of 50 cm² tuned to 35 Hz: both Zel peaks and the minimum
    // between them within 1 % of Thiele/Small with the exact port.
    for (PhysicsModel model : {PhysicsModel::Classic, PhysicsModel::Physical}) {
        const Prepared p(boxInput(model, 0.05, 0.005, 35));
        auto network = [&](double f) { return rowsAt(p, f).Zel[0]; };
        auto ref = [&](double f) { return std::abs(thieleSmall(p.input, p.enclosure, f).Zel); };
        const double refMin = extremum(ref, 20, 60, -1);
        const double netMin = extremum(network, 20, 60, -1);
        const double refLow = extremum(ref, 8, refMin, +1);
        const double netLow = extremum(network, 8, netMin, +1);
        const double refHigh = extremum(ref, refMin, 200, +1);
        const double netHigh = extremum(network, netMin, 200, +1);
        const double errs[] = {netLow / refLow - 1, netMin / refMin - 1, netHigh / refHigh - 1,
                               network(netLow) / ref(refLow) - 1,
                               network(netHigh) / ref(refHigh) - 1};
        std::printf("[measured] vented box, %s: tuning %.2f vs %.2f Hz (%.2f %%), peaks %.2f "
                    "(%.2f %%) and %.2f Hz (%.2f %%), heights %.2f %% and %.2f %%\n",
                    model == PhysicsModel::Classic ? "classic" : "physical", netMin, refMin,
                    100 * errs[1], netLow, 100 * errs[0], netHigh, 100 * errs[2], 100 * errs[3],
                    100 * errs[4]);
        if (model == PhysicsModel::Physical) {
            for (double e : errs)
                EXPECT_LE(std::fabs(e), 0.01);
        }
    }
}

TEST(PhysicalModel, DriverOnInfiniteBaffleLevel) {
    // The on-axis level at 1 m of the driver in 20 l: Thiele/Small's volume velocity into the
    // exact baffled piston, within 0.1 dB from 20 Hz to 2 kHz.
    for (PhysicsModel model : {PhysicsModel::Classic, PhysicsModel::Physical}) {
        const Prepared p(boxInput(model, 0.02, 0, 0));
        const engine::Air air = engine::AirOf(p.input);
        const double Sd = p.input.driver1.Sd;
        double worst = 0;
        for (int i = 0; i <= 40; ++i) {
            const double f = 20 * std::pow(100.0, i / 40.0);
            const double k = 2 * engine::ModelPi * f / air.soundSpeed;
            const Complex U = thieleSmall(p.input, p.enclosure, f).U;
            const Complex pRef =
                air.density * air.soundSpeed * (U / Sd) *
                (std::polar(1.0, -k) - std::polar(1.0, -k * std::sqrt(1 + Sd / Pi)));
            const double level = 20 * std::log10(std::abs(pRef)) + 94;
            worst = std::max(worst, std::fabs(rowsAt(p, f).SPL[0] - level));
        }
        std::printf("[measured] driver on infinite baffle, %s: max SPL error %.3f dB\n",
                    model == PhysicsModel::Classic ? "classic" : "physical", worst);
        if (model == PhysicsModel::Physical) {
            EXPECT_LE(worst, 0.1);
        }
    }
}

TEST(PhysicalModel, TwoSourcesAddWithTheirPhase) {
    // The mouth at 2 m and the port 0.5 m further away, each a small piston (a = 1 cm) moving
    // the same volume velocity: far-field point sources jωρq/(2πr)·e^{−jkr}, the port's
    // counted against the mouth's. The exact pistons differ from them by less than
    // (ka)²/8 + a²/(4r²) (< 0.005 dB up to 1 kHz): the levels agree within 0.05 dB where the
    // sum is not in a null (kΔr = 2πn).
    const double A = Pi * 1e-4;
    engine::SimulationInput in = enginetest::FormInput();
    in.Abst = 2;
    in.dL = 0.5;
    for (PhysicsModel model : {PhysicsModel::Classic, PhysicsModel::Physical}) {
        in.model = model;
        Prepared p(in);
        p.enclosure.ABR = A;
        p.enclosure.rBR = std::sqrt(A / Pi);
        const engine::Air air = engine::AirOf(in);
        double worst = 0;
        for (double f : {100.0, 250.0, 343.0, 500.0, 900.0}) {
            const double omega = 2 * engine::ModelPi * f;
            const double k = omega / air.soundSpeed;
            Solution x{};
            x[0] = 1;
            const Complex q(1e-4, 0);
            x[engine::loop::Mouth] = q;
            x[engine::loop::PortOpening] = q;
            engine::ResultRows rows;
            engine::ComputeResponses(in, p.drivers, p.enclosure, A, omega, x, 0, rows);
            const Complex j(0, 1);
            auto point = [&](double r) {
                return j * omega * air.density * q / (2 * Pi * r) * std::polar(1.0, -k * r);
            };
            const Complex pRef = point(2.0) - point(2.5);
            worst =
                std::max(worst, std::fabs(rows.SPL[0] - (20 * std::log10(std::abs(pRef)) + 94)));
        }
        std::printf("[measured] two sources, %s: max SPL error %.3f dB\n",
                    model == PhysicsModel::Classic ? "classic" : "physical", worst);
        if (model == PhysicsModel::Physical) {
            EXPECT_LE(worst, 0.05);
        }
    }
}

TEST(PhysicalModel, ClassicTablesIgnoreTheNewInputs) {
    // The classic model's tables do not depend on the temperature, byte for byte; the
    // physical model's do, and both runs complete without notices over the varied bank.
    engine::SimulationInput in = enginetest::FormInput();
    const engine::SimulationResult base = engine::Simulate(in);
    in.temperatureC = 35;
    EXPECT_EQ(engine::Simulate(in).dataTable, base.dataTable);
    EXPECT_EQ(engine::Simulate(in).contourTable, base.contourTable);
    for (const enginetest::NamedInput& named : enginetest::VariedInputs()) {
        engine::SimulationInput physical = named.input;
        physical.model = PhysicsModel::Physical;
        const engine::SimulationResult run = engine::Simulate(physical);
        EXPECT_FALSE(run.refused) << named.name;
        for (const engine::Notice& notice : run.notices)
            EXPECT_EQ(notice.text.find("could not be solved"), std::string::npos) << named.name;
        EXPECT_NE(run.dataTable, engine::Simulate(named.input).dataTable) << named.name;
    }
}

} // namespace
