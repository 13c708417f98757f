/*
 * Checks that FitDriver, FitImpedanceCurve and EstimateImpedanceModel recover the parameters of
 * synthetic drivers from sampled impedance curves, and that they refuse curves they cannot fit.
 * The helper request builds a free-air curve and, depending on SecondCurve, an added-mass or
 * closed-box curve, each with its own noise seed. The tests then compare the fitted values with
 * the synthetic truth within fixed relative tolerances. They also check which optional results are
 * set, the notes about what is missing, and the error messages, which begin with the file name.
 */
#include "DriverFit.h"
#include "DriverParameters.h"
#include "ImpedanceCurveFit.h"
#include "ModelConstants.h"
#include "SyntheticImpedance.h"

#include <gtest/gtest.h>

#include <cmath>

using measure::DriverFitRequest;
using measure::SecondCurve;
using measuretest::CurveOptions;
using measuretest::SampledCurve;
using measuretest::SyntheticDriver;

namespace {

// Every loop-based test runs over these four drivers.
const SyntheticDriver* const Drivers[] = {&measuretest::PaWoofer15, &measuretest::Woofer8,
                                          &measuretest::SmallFullRange, &measuretest::HighQWoofer};

// Relative deviation, so 0.005 means within 0.5 %: a fitted 50.2 against a true 50 gives 0.004.
// Truth must not be zero.
double relative(double fitted, double truth) {
    return std::abs(fitted / truth - 1);
}

// Only phase, seed and path are set here; every other CurveOptions field keeps its default, which
// is why the clean case below has to zero the noise itself.
CurveOptions curve(bool phase, unsigned seed, const char* path) {
    CurveOptions o;
    o.phase = phase;
    o.seed = seed;
    o.path = path;
    return o;
}

// The driver's free-air curve and a second one, each with noise of its own.
DriverFitRequest request(const SyntheticDriver& d, bool phase, SecondCurve method) {
    // Seeds 11, 12 and 13 differ, so the two curves never share a noise pattern; with
    // SecondCurve::None only the free-air curve is filled in.
    DriverFitRequest r;
    r.freeAir = SampledCurve(d.freeAir(), curve(phase, 11, "free.zma"));
    r.method = method;
    if (method == SecondCurve::AddedMass) {
        // The added mass is 0.8 times the true Mms, large enough to move the resonance clearly
        // down.
        r.addedMass = 0.8 * d.Mms();
        r.second = SampledCurve(d.withMass(r.addedMass), curve(phase, 12, "mass.zma"));
    } else if (method == SecondCurve::ClosedBox) {
        // The box is half of Vas, which raises the resonance.
        r.boxVolume = 0.5 * d.Vas;
        r.second = SampledCurve(d.inBox(r.boxVolume), curve(phase, 13, "box.zma"));
    }
    return r;
}

// These are the free-air tolerances every fit must meet: fs 0.5 %, Re 1 %, Qms and Qes 3 %. The
// rmsError bounds show that it is reported in percent.
void expectFreeAirParameters(const measure::DriverFitResult& r, const SyntheticDriver& d) {
    EXPECT_LT(relative(r.fs, d.fs), 0.005) << r.fs;
    EXPECT_LT(relative(r.Re, d.Re), 0.01) << r.Re;
    EXPECT_LT(relative(r.Qms, d.Qms), 0.03) << r.Qms;
    EXPECT_LT(relative(r.Qes, d.Qes), 0.03) << r.Qes;
    // 1 % noise on |Z| leaves an rms misfit of about 1 %.
    EXPECT_GT(r.rmsError, 0.8);
    EXPECT_LT(r.rmsError, 1.2);
}

} // namespace

TEST(DriverFit, FindsSyntheticDriversFromNoisyCurvesByEitherMethod) {
    for (const SyntheticDriver* d : Drivers)
        for (bool phase : {true, false}) {
            // Names the driver and phase mode in any failure, since one test covers eight
            // combinations.
            SCOPED_TRACE(std::string(d->name) + (phase ? ", with phase" : ", without phase"));
            DriverFitRequest mass = request(*d, phase, SecondCurve::AddedMass);
            // Sd is set only on the added-mass request, so that route can turn Mms into Vas.
            mass.Sd = d->Sd;
            const measure::DriverFitResult byMass = measure::FitDriver(mass);
            ASSERT_TRUE(byMass.ok) << byMass.error;
            expectFreeAirParameters(byMass, *d);
            // ASSERT rather than EXPECT, because the checks below dereference these optionals.
            ASSERT_TRUE(byMass.Vas && byMass.Mms && byMass.Cms);
            EXPECT_LT(relative(*byMass.Vas, d->Vas), 0.05) << *byMass.Vas;
            EXPECT_LT(relative(*byMass.Mms, d->Mms()), 0.05) << *byMass.Mms;
            // An empty note means the result lacks nothing.
            EXPECT_EQ(byMass.note, "");

            // The box needs no Sd for Vas.
            const measure::DriverFitResult byBox =
                measure::FitDriver(request(*d, phase, SecondCurve::ClosedBox));
            ASSERT_TRUE(byBox.ok) << byBox.error;
            expectFreeAirParameters(byBox, *d);
            ASSERT_TRUE(byBox.Vas);
            EXPECT_LT(relative(*byBox.Vas, d->Vas), 0.05) << *byBox.Vas;
            // Without Sd, the box fit must leave Mms and Sd unset.
            EXPECT_FALSE(byBox.Mms || byBox.Sd);
        }
}

// The start values read off a clean curve are near enough for the fit to converge; Re is
// the lowest |Z| and lies above the true Re by what is left of the resonance and the voice
// coil there, and Qes follows it.
TEST(DriverFit, StartEstimatesComeCloseFromTheCurveAlone) {
    for (const SyntheticDriver* d : Drivers) {
        SCOPED_TRACE(d->name);
        CurveOptions clean = curve(true, 1, "clean.zma");
        // Zero noise, so the tolerances measure the estimator alone rather than the noise.
        clean.noise = 0;
        std::string error;
        const auto start =
            measure::EstimateImpedanceModel(SampledCurve(d->freeAir(), clean), error);
        ASSERT_TRUE(start) << error;
        EXPECT_LT(relative(start->fs, d->fs), 0.01) << start->fs;
        EXPECT_LT(relative(start->Qms, d->Qms), 0.1) << start->Qms;
        EXPECT_GE(start->Re, d->Re);
        EXPECT_LT(relative(start->Re, d->Re), 0.25) << start->Re;
        EXPECT_LT(relative(start->Qes, d->Qes), 0.3) << start->Qes;
        // The voice-coil exponent n only has to land in a broad 0.2 to 1.2 range to be usable as a
        // start value.
        EXPECT_GT(start->n, 0.2);
        EXPECT_LT(start->n, 1.2);
    }
}

// A phase that does not belong to |Z| (the other sign convention, or the 0.1 ms delay of a
// sound card) is left aside instead of pulling the fit away.
TEST(DriverFit, APhaseThatDoesNotBelongToTheMagnitudeIsLeftAside) {
    const SyntheticDriver& d = measuretest::Woofer8;
    const measure::Measurement clean = SampledCurve(d.freeAir(), curve(true, 7, "z.zma"));
    // Each case names a phase distortion, the function applying it per frequency, and whether the
    // fit should still use the phase.
    const struct {
        const char* what;
        double (*phase)(double f, double degrees);
        bool used;
    } cases[] = {
        {"as measured", [](double, double p) { return p; }, true},
        {"other sign", [](double, double p) { return -p; }, false},
        {"delayed", [](double f, double p) { return p - 360 * f * 1e-4; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied so every case starts from the same undistorted curve.
        measure::Measurement m = clean;
        for (size_t i = 0; i < m.f.size(); ++i)
            m.phase[i] = c.phase(m.f[i], m.phase[i]);
        std::string error;
        const auto fit = measure::FitImpedanceCurve(m, true, error);
        ASSERT_TRUE(fit) << error;
        // Whether or not the phase was used, the magnitude alone must still give the free-air
        // tolerances.
        EXPECT_EQ(fit->phaseUsed, c.used);
        EXPECT_LT(relative(fit->model.fs, d.fs), 0.005);
        EXPECT_LT(relative(fit->model.Re, d.Re), 0.01);
        EXPECT_LT(relative(fit->model.Qms, d.Qms), 0.03);
        EXPECT_LT(relative(fit->model.Qes, d.Qes), 0.03);
    }
}

// Z1k and Z10k are what the program's VoiceCoilModel turns back into K and n.
TEST(DriverFit, Z1kAndZ10kGiveTheProgramTheFittedVoiceCoil) {
    for (const SyntheticDriver* d : Drivers) {
        SCOPED_TRACE(d->name);
        // SecondCurve::None gives a free-air-only fit, so Vas stays unset and the note asks for a
        // second measurement.
        const measure::DriverFitResult r = measure::FitDriver(request(*d, true, SecondCurve::None));
        ASSERT_TRUE(r.ok) << r.error;
        // Z1k and Z10k must match the synthetic voice coil's |Z| at 1 kHz and 10 kHz to within 1
        // %.
        EXPECT_NEAR(r.Z1k, std::abs(d->freeAir().voiceCoil(1000)), 0.01 * r.Z1k);
        EXPECT_NEAR(r.Z10k, std::abs(d->freeAir().voiceCoil(10000)), 0.01 * r.Z10k);
        double KL = 0, nL = 0;
        // VoiceCoilModel writes K and n into KL and nL; matching the fit's own K and n to 1e-9
        // shows the three numbers reproduce the fitted voice coil exactly.
        engine::VoiceCoilModel(r.Re, r.Z1k, r.Z10k, KL, nL);
        EXPECT_NEAR(KL, r.freeAir.K, 1e-9 * KL);
        EXPECT_NEAR(nL, r.freeAir.n, 1e-9);
        EXPECT_FALSE(r.Vas);
        EXPECT_EQ(r.note, "Vas needs a second measurement (added mass or closed box).");
    }
}

TEST(DriverFit, AddedMassWithoutSdGivesMmsAndCmsButNoVas) {
    const SyntheticDriver& d = measuretest::Woofer8;
    // No Sd is given, so Mms and Cms can come from the mass shift but Vas cannot.
    const measure::DriverFitResult r = measure::FitDriver(request(d, true, SecondCurve::AddedMass));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.Vas);
    ASSERT_TRUE(r.Mms && r.Cms);
    EXPECT_LT(relative(*r.Mms, d.Mms()), 0.05);
    EXPECT_EQ(r.note, "Vas needs the cone area Sd.");
}

TEST(DriverFit, ClosedBoxWithSdAlsoGivesMmsAndCms) {
    const SyntheticDriver& d = measuretest::PaWoofer15;
    // Magnitude only, so the box route with Sd is also covered without phase.
    DriverFitRequest box = request(d, false, SecondCurve::ClosedBox);
    box.Sd = d.Sd;
    const measure::DriverFitResult r = measure::FitDriver(box);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(r.Vas && r.Mms && r.Cms && r.Sd);
    EXPECT_LT(relative(*r.Mms, d.Mms()), 0.05) << *r.Mms;
    // Cms·Mms·(2π·fs)² = 1, in mm/N and g.
    EXPECT_NEAR(*r.Cms * 1e-3 * *r.Mms * 1e-3 * std::pow(2 * engine::ModelPi * r.fs, 2), 1, 1e-9);
}

TEST(DriverFit, RefusesCurvesWithoutAResonanceInsideTheirRange) {
    const SyntheticDriver& d = measuretest::Woofer8;
    CurveOptions above = curve(true, 3, "/data/above.zma"); // starts far above fs
    above.fLow = 200;
    CurveOptions below = curve(true, 4, "/data/below.zma"); // ends below fs, no voice-coil rise
    below.fHigh = 20;
    measure::ImpedanceModel resistor{8, 100, 1, 1e6, 1e-9, 1}; // Res of 8 µΩ: flat at 8 Ω
    const struct {
        measure::Measurement curve;
        const char* file;
    } cases[] = {
        {SampledCurve(d.freeAir(), above), "above.zma"},
        {SampledCurve(d.freeAir(), below), "below.zma"},
        {SampledCurve(resistor, curve(false, 5, "resistor.zma")), "resistor.zma"},
    };
    for (const auto& c : cases) {
        DriverFitRequest r;
        r.freeAir = c.curve;
        const measure::DriverFitResult result = measure::FitDriver(r);
        EXPECT_FALSE(result.ok) << c.file;
        // rfind(…, 0) == 0 is a prefix test. The message carries only the file name, so
        // "/data/above.zma" must be reported as "above.zma".
        EXPECT_EQ(result.error.rfind(std::string(c.file) + ": no resonance peak inside the "
                                                           "measured range (",
                                     0),
                  0u)
            << result.error;
    }
}

TEST(DriverFit, RefusesACurveTheModelDoesNotFollow) {
    // A driver under 60 % noise: a peak is there, but no resonance curve fits it.
    CurveOptions wild = curve(false, 6, "wild.zma");
    wild.noise = 0.6;
    measure::Measurement m = SampledCurve(measuretest::Woofer8.freeAir(), wild);
    for (double& z : m.value)
        z = std::abs(z);
    std::string error;
    // The fit must fail instead of returning a poor model, and the error starts with the file
    // name.
    EXPECT_FALSE(measure::FitImpedanceCurve(m, true, error));
    EXPECT_EQ(error.rfind("wild.zma: ", 0), 0u) << error;
}

TEST(DriverFit, RefusesASecondResonanceThatMovedTheWrongWay) {
    const SyntheticDriver& d = measuretest::SmallFullRange;
    // The free-air curve again, measured a second time, as the "added mass" curve; the
    // added-mass curve as the "box" curve.
    DriverFitRequest mass = request(d, true, SecondCurve::AddedMass);
    // The second curve is free air again, so the resonance does not shift; the path's directory is
    // again dropped from the message.
    mass.second = SampledCurve(d.freeAir(), curve(true, 21, "/m/again.zma"));
    mass.Sd = d.Sd;
    measure::DriverFitResult r = measure::FitDriver(mass);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("again.zma: the resonance did not move down with the added mass", 0),
              0u)
        << r.error;

    DriverFitRequest box = request(d, true, SecondCurve::ClosedBox);
    // Added mass lowers the resonance, but a box curve is expected to raise it.
    box.second = SampledCurve(d.withMass(5), curve(true, 22, "heavier.zma"));
    r = measure::FitDriver(box);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("heavier.zma: the resonance did not move up in the box", 0), 0u)
        << r.error;

    // The request keeps the wrong-way box curve, yet the error must be exactly the volume message,
    // with no file prefix; the volume check is the one reported.
    box.boxVolume = 0;
    r = measure::FitDriver(box);
    EXPECT_EQ(r.error, "The box volume must be above 0 l.");
}
