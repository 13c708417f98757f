// One measured impedance curve fitted by the impedance model: start estimates, then least
// squares.
#pragma once

#include <optional>
#include <string>

#include "ImpedanceModel.h"
#include "Measurement.h"

namespace measure {

struct ImpedanceCurveFit {
    ImpedanceModel model;
    double rmsError = 0;    // rms of (|Zmodel| − |Zmeasured|)/|Zmeasured| [%]
    int iterations = 0;     // of the least-squares solver
    bool phaseUsed = false; // the phase was fitted too
};

// Start values read off the curve: Re the lowest |Z|, fs at the resonance peak (a parabola in
// log f through its top three points), r0 = Zmax/Re, f1 and f2 where |Z| = √(Zmax·Re),
// Qms = fs·√r0/(f2 − f1), Qes = Qms/(r0 − 1), K and n from the voice coil's rise at the top
// of the curve. Nothing, and `error` naming the file, when the curve has no resonance peak
// inside its range.
std::optional<ImpedanceModel> EstimateImpedanceModel(const Measurement& curve, std::string& error);

// The model fitted to `curve` by nonlinear least squares from the start estimates: the
// relative misfit of |Z| at every point; then, when the curve has a phase and `usePhase` is
// set, the phase misfit [rad] as well, kept unless it spoils the fit of |Z| (a phase of the
// other sign, or with the delay of the measuring set-up). Nothing, and `error` naming the
// file, when the curve has no peak, the fit does not converge or does not follow the curve.
std::optional<ImpedanceCurveFit> FitImpedanceCurve(const Measurement& curve, bool usePhase,
                                                   std::string& error);

} // namespace measure
