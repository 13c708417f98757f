// A driver's Thiele/Small parameters fitted from its measured impedance: the free-air curve,
// and for Vas a second curve with an added mass or in a closed box.
#include "DriverFit.h"

#include <cmath>

#include "ImpedanceCurveFit.h"
#include "MeasurementFile.h"
#include "ModelConstants.h"
#include "NumberFormat.h"

namespace measure {

namespace {

// The second resonance must move by more than the uncertainty of a fitted fs, or Mms and
// Vas would come from noise.
constexpr double SmallestShift = 0.01;

// Used only in refusal texts, so that both resonances appear side by side in the message.
std::string hertz(double f) {
    return engine::FormatPicture(f, "0.##") + " Hz";
}

// Rejects NaN, infinities, zero and negatives, so every amount, area or volume checked with it
// must be a positive finite number.
bool usable(double v) {
    return std::isfinite(v) && v > 0;
}

// Takes the result by value so that whatever was fitted before the refusal (such as the free-air
// model) is still returned alongside ok false.
DriverFitResult refused(DriverFitResult r, std::string error) {
    r.ok = false;
    r.error = std::move(error);
    return r;
}

// Cms [mm/N] and Mms [g] from Vas [l] and Sd [cm²] at the resonance fs, with the air and
// π of the program's driver model.
void mechanicsFromVas(DriverFitResult& r, double Sd) {
    // Converts cm² to m² and litres to m³, so cms comes out in m/N and mms in kg; the final ×1e3
    // turns them into mm/N and g. Example: Sd = 100 cm² gives sd = 0.01 m². Needs r.Vas to be set
    // already.
    const double sd = Sd * 1e-4;
    const double cms = *r.Vas * 1e-3 / (engine::AirStiffness * sd * sd);
    const double mms = 1 / (4 * engine::ModelPi * engine::ModelPi * r.fs * r.fs * cms);
    r.Cms = cms * 1e3;
    r.Mms = mms * 1e3;
}

} // namespace

std::optional<Measurement> ReadImpedanceCurve(const std::string& path, std::string& error) {
    std::optional<Measurement> m = ReadMeasurement(path, error);
    // A file that reads fine but holds a response is refused here as well, with an error naming
    // it.
    if (m && m->kind != MeasurementKind::Impedance) {
        error = m->name() + ": not an impedance curve (a .zma file is needed).";
        m.reset();
    }
    return m;
}

DriverFitResult FitDriver(const DriverFitRequest& request) {
    DriverFitResult r;
    std::string error;
    const std::optional<ImpedanceCurveFit> free =
        FitImpedanceCurve(request.freeAir, request.usePhase, error);
    if (!free)
        return refused(r, error);
    r.freeAir = free->model;
    r.rmsError = free->rmsError;
    r.Re = free->model.Re;
    r.fs = free->model.fs;
    r.Qes = free->model.Qes;
    r.Qms = free->model.Qms;
    r.Qts = free->model.Qts();
    r.Z1k = std::abs(free->model.voiceCoil(1000));
    r.Z10k = std::abs(free->model.voiceCoil(10000));
    // An Sd of 0 means unknown and leaves r.Sd empty; any other value must pass usable, so a
    // negative or NaN area refuses the fit.
    if (request.Sd != 0) {
        if (!usable(request.Sd))
            return refused(r, "The cone area Sd must be above 0 cm².");
        r.Sd = request.Sd;
    }
    // Without a second curve the result is ok with the free-air values only; Vas, Mms and Cms stay
    // empty.
    if (request.method == SecondCurve::None) {
        r.ok = true;
        r.note = "Vas needs a second measurement (added mass or closed box).";
        return r;
    }

    const bool mass = request.method == SecondCurve::AddedMass;
    const double amount = mass ? request.addedMass : request.boxVolume;
    if (!usable(amount))
        return refused(r, mass ? "The added mass must be above 0 g."
                               : "The box volume must be above 0 l.");
    const std::optional<ImpedanceCurveFit> second =
        FitImpedanceCurve(request.second, request.usePhase, error);
    if (!second)
        return refused(r, error);
    r.second = second->model;
    r.secondRmsError = second->rmsError;
    const double f2 = second->model.fs;
    const std::string name = request.second.name();
    if (mass) {
        // The mass must lower the resonance by more than 1%: with fs = 50 Hz, f2 must be below
        // 49.5 Hz.
        if (f2 > r.fs * (1 - SmallestShift))
            return refused(r, name + ": the resonance did not move down with the added mass (" +
                                  hertz(f2) + " against " + hertz(r.fs) +
                                  " in free air); check the files and the mass.");
        const double ratio = r.fs / f2;
        // Example: fs = 50 Hz, f2 = 40 Hz gives ratio 1.25 and ratio² − 1 = 0.5625; a 10 g mass
        // then gives Mms ≈ 17.8 g.
        r.Mms = amount / (ratio * ratio - 1);
        const double mms = *r.Mms * 1e-3;
        const double cms = 1 / (4 * engine::ModelPi * engine::ModelPi * r.fs * r.fs * mms);
        r.Cms = cms * 1e3;
        if (r.Sd) {
            const double sd = *r.Sd * 1e-4;
            // cms is in m/N and sd in m², so the ×1e3 gives Vas in litres.
            r.Vas = engine::AirStiffness * sd * sd * cms * 1e3;
        } else {
            r.note = "Vas needs the cone area Sd.";
        }
    } else {
        // The box must raise the resonance by more than 1%: with fs = 50 Hz, f2 must reach at
        // least 50.5 Hz.
        if (f2 < r.fs * (1 + SmallestShift))
            return refused(r, name + ": the resonance did not move up in the box (" + hertz(f2) +
                                  " against " + hertz(r.fs) +
                                  " in free air); check the files and the volume.");
        // Example: Vb = 20 l, f2 = 75 Hz, Qec = 0.6, fs = 50 Hz, Qes = 0.5 gives 45/25 − 1 = 0.8,
        // so Vas = 16 l.
        const double vas = amount * (f2 * second->model.Qes / (r.fs * r.Qes) - 1);
        if (!usable(vas))
            return refused(r, name + ": the box curve gives no Vas above 0 l (its electrical Q " +
                                  engine::FormatPicture(second->model.Qes, "0.###") +
                                  " does not rise with its resonance).");
        r.Vas = vas;
        // Without Sd, Cms and Mms stay empty.
        if (r.Sd)
            mechanicsFromVas(r, *r.Sd);
    }
    r.ok = true;
    return r;
}

} // namespace measure
