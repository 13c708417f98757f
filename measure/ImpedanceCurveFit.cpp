// One measured impedance curve fitted by the impedance model: start estimates, then least
// squares.
#include "ImpedanceCurveFit.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "NumberFormat.h"

namespace measure {

namespace {

constexpr double Pi = 3.14159265358979323846;
// A resonance peak rises to this many times the lowest |Z| (about Re), and falls on both of
// its sides by this factor at least: more than noise of a few per cent makes on a flat or
// falling curve.
constexpr double MinimumRise = 1.5;
constexpr double MinimumFall = 1.1;
// A fit whose rms misfit is larger than this does not describe the curve.
constexpr double LargestRmsError = 25; // [%]
// The fit with the phase is kept while its misfit of |Z| stays within this factor (and 0.1
// percentage points) of the fit of |Z| alone.
constexpr double PhaseTolerance = 1.1;
constexpr size_t MaxIterations = 500;
constexpr size_t ParameterCount = 6; // ln Re, ln fs, ln Qms, ln Qes, ln K, n

std::string hertz(double f) {
    return engine::FormatPicture(f, "0.##") + " Hz";
}

// The start of the voice coil's reactance when the curve shows no rise: small against Re
// at the top frequency, with a common exponent.
constexpr double FlatTopReactance = 0.02; // × Re
constexpr double FlatTopExponent = 0.7;

// The reactance X of the voice-coil model from a magnitude above Re, as the program's
// VoiceCoilModel solves |Re + 2X·e^(j60°)| = |Z|.
double reactanceOf(double Re, double Z) {
    return std::sqrt(Z * Z * 0.25 - 3 * Re * Re * 0.0625) - 0.25 * Re;
}

// Where |Z| crosses `level` between points i and j (adjacent), by linear interpolation of
// |Z| over log f.
double crossing(const Measurement& m, size_t i, size_t j, double level) {
    const double zi = m.value[i], zj = m.value[j];
    const double t = (level - zi) / (zj - zi);
    return std::exp(std::log(m.f[i]) + t * (std::log(m.f[j]) - std::log(m.f[i])));
}

// K and n of the voice coil from the top decade of the curve above the resonance.
void voiceCoilStart(const Measurement& m, double Re, double f2, ImpedanceModel& start) {
    const size_t top = m.f.size() - 1;
    const double fa = m.f[top];
    const double fbWanted = std::max(3 * f2, fa / 10);
    size_t b = top;
    while (b > 0 && m.f[b - 1] >= fbWanted)
        --b;
    const double fb = m.f[b];
    start.n = FlatTopExponent;
    start.K = FlatTopReactance * Re / std::pow(fa, FlatTopExponent);
    if (fa / fb < 1.5 || m.value[top] <= 1.02 * Re || m.value[b] <= 1.02 * Re)
        return;
    const double Xa = reactanceOf(Re, m.value[top]);
    const double Xb = reactanceOf(Re, m.value[b]);
    start.n = std::clamp(std::log(Xa / Xb) / std::log(fa / fb), 0.2, 1.2);
    start.K = Xa / std::pow(fa, start.n);
}

struct FitData {
    const Measurement* curve;
    bool usePhase;
};

ImpedanceModel modelOf(const gsl_vector* x) {
    ImpedanceModel m;
    m.Re = std::exp(gsl_vector_get(x, 0));
    m.fs = std::exp(gsl_vector_get(x, 1));
    m.Qms = std::exp(gsl_vector_get(x, 2));
    m.Qes = std::exp(gsl_vector_get(x, 3));
    m.K = std::exp(gsl_vector_get(x, 4));
    m.n = gsl_vector_get(x, 5);
    return m;
}

// Residuals: the relative misfit of |Z| at every point, then the phase misfit [rad] (the
// first-order difference of ln Z has both parts on one scale).
int residuals(const gsl_vector* x, void* params, gsl_vector* r) {
    const auto& data = *static_cast<const FitData*>(params);
    const Measurement& m = *data.curve;
    const ImpedanceModel model = modelOf(x);
    const size_t count = m.f.size();
    for (size_t i = 0; i < count; ++i) {
        const std::complex<double> z = model.impedance(m.f[i]);
        gsl_vector_set(r, i, (std::abs(z) - m.value[i]) / m.value[i]);
        if (data.usePhase) {
            const std::complex<double> measured = std::polar(1.0, m.phase[i] * Pi / 180);
            gsl_vector_set(r, count + i, std::arg(z * std::conj(measured)));
        }
    }
    return GSL_SUCCESS;
}

double rmsMagnitudeError(const Measurement& m, const ImpedanceModel& model) {
    double sum = 0;
    for (size_t i = 0; i < m.f.size(); ++i) {
        const double e = (std::abs(model.impedance(m.f[i])) - m.value[i]) / m.value[i];
        sum += e * e;
    }
    return 100 * std::sqrt(sum / static_cast<double>(m.f.size()));
}

// One least-squares fit from `start`; nothing, with GSL's status, when it did not converge
// or its resonance left the measured range.
std::optional<ImpedanceCurveFit> leastSquares(const Measurement& curve, const ImpedanceModel& start,
                                              bool usePhase, int& status) {
    FitData data{&curve, usePhase};
    const size_t count = curve.f.size() * (usePhase ? 2 : 1);
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = residuals;
    fdf.df = nullptr; // the Jacobian by finite differences
    fdf.fvv = nullptr;
    fdf.n = count;
    fdf.p = ParameterCount;
    fdf.params = &data;
    const gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
    gsl_multifit_nlinear_workspace* work =
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, count, ParameterCount);
    gsl_vector* x = gsl_vector_alloc(ParameterCount);
    gsl_vector_set(x, 0, std::log(start.Re));
    gsl_vector_set(x, 1, std::log(start.fs));
    gsl_vector_set(x, 2, std::log(start.Qms));
    gsl_vector_set(x, 3, std::log(start.Qes));
    gsl_vector_set(x, 4, std::log(start.K));
    gsl_vector_set(x, 5, start.n);
    int info = 0;
    status = gsl_multifit_nlinear_init(x, &fdf, work);
    if (status == GSL_SUCCESS)
        status = gsl_multifit_nlinear_driver(MaxIterations, 1e-10, 1e-10, 0, nullptr, nullptr,
                                             &info, work);
    ImpedanceCurveFit fit;
    fit.phaseUsed = usePhase;
    fit.model = modelOf(gsl_multifit_nlinear_position(work));
    fit.iterations = static_cast<int>(gsl_multifit_nlinear_niter(work));
    gsl_vector_free(x);
    gsl_multifit_nlinear_free(work);

    const ImpedanceModel& p = fit.model;
    const bool finite = std::isfinite(p.Re) && std::isfinite(p.fs) && std::isfinite(p.Qms) &&
                        std::isfinite(p.Qes) && std::isfinite(p.K) && std::isfinite(p.n);
    if (status != GSL_SUCCESS || !finite || p.fs < curve.f.front() || p.fs > curve.f.back())
        return std::nullopt;
    fit.rmsError = rmsMagnitudeError(curve, p);
    return fit;
}

// GSL reports errors by return values while a fit runs, instead of aborting the program.
class QuietGslErrors {
public:
    QuietGslErrors() : m_previous(gsl_set_error_handler_off()) {}
    ~QuietGslErrors() { gsl_set_error_handler(m_previous); }
    QuietGslErrors(const QuietGslErrors&) = delete;
    QuietGslErrors& operator=(const QuietGslErrors&) = delete;

private:
    gsl_error_handler_t* m_previous;
};

} // namespace

std::optional<ImpedanceModel> EstimateImpedanceModel(const Measurement& curve, std::string& error) {
    const Measurement& m = curve;
    const size_t count = m.f.size();
    if (count < 5) {
        error = m.name() + ": too few points for a fit (" + std::to_string(count) +
                "; at least 5 are needed).";
        return std::nullopt;
    }
    for (size_t i = 0; i < count; ++i)
        if (!(m.value[i] > 0)) {
            error = m.name() + ": |Z| is 0 at " + hertz(m.f[i]) + "; an impedance is above 0.";
            return std::nullopt;
        }

    // The peak is the point that stands highest above the lowest values on both of its
    // sides: an end of the curve, or a curve that keeps rising to its end, stands at 1.
    std::vector<double> lowestBelow(count), lowestAbove(count);
    for (size_t i = 0; i < count; ++i)
        lowestBelow[i] = i == 0 ? m.value[0] : std::min(lowestBelow[i - 1], m.value[i]);
    for (size_t i = count; i-- > 0;)
        lowestAbove[i] = i + 1 == count ? m.value[i] : std::min(lowestAbove[i + 1], m.value[i]);
    size_t peak = 0;
    double bestFall = 0;
    for (size_t i = 0; i < count; ++i) {
        const double fall = m.value[i] / std::max(lowestBelow[i], lowestAbove[i]);
        if (fall > bestFall) {
            bestFall = fall;
            peak = i;
        }
    }
    const double lowest = *std::min_element(m.value.begin(), m.value.end());
    if (bestFall < MinimumFall || m.value[peak] < MinimumRise * lowest || peak == 0 ||
        peak + 1 == count) {
        error = m.name() + ": no resonance peak inside the measured range (" + hertz(m.f.front()) +
                " to " + hertz(m.f.back()) +
                "): |Z| must rise clearly above its lowest value and fall again on both sides "
                "of the resonance.";
        return std::nullopt;
    }

    ImpedanceModel start;
    start.Re = lowest;
    // The top of a parabola through the peak and its neighbours, over log f.
    const double x0 = std::log(m.f[peak - 1]), x1 = std::log(m.f[peak]),
                 x2 = std::log(m.f[peak + 1]);
    const double y0 = m.value[peak - 1], y1 = m.value[peak], y2 = m.value[peak + 1];
    const double d01 = (y1 - y0) / (x1 - x0), d12 = (y2 - y1) / (x2 - x1);
    const double curvature = (d12 - d01) / (x2 - x0); // the parabola's second coefficient
    double xTop = x1, zMax = y1;
    if (curvature < 0) {
        const double slope = d01 - curvature * (x0 + x1); // d/dx at 0 of a + b·x + c·x²
        const double vertex = -slope / (2 * curvature);
        if (vertex > x0 && vertex < x2) {
            xTop = vertex;
            zMax = std::max(y1, y0 + (vertex - x0) * (d01 + curvature * (vertex - x1)));
        }
    }
    start.fs = std::exp(xTop);
    const double r0 = zMax / start.Re;
    const double level = std::sqrt(zMax * start.Re);
    double f1 = 0, f2 = 0;
    for (size_t i = peak; i > 0 && f1 == 0; --i)
        if (m.value[i - 1] < level)
            f1 = crossing(m, i - 1, i, level);
    for (size_t i = peak; i + 1 < count && f2 == 0; ++i)
        if (m.value[i + 1] < level)
            f2 = crossing(m, i, i + 1, level);
    // The resonance is symmetric over log f: f1·f2 = fs². The side of the lowest |Z| always
    // crosses the level.
    if (f1 == 0)
        f1 = start.fs * start.fs / f2;
    if (f2 == 0)
        f2 = start.fs * start.fs / f1;
    start.Qms = start.fs * std::sqrt(r0) / (f2 - f1);
    start.Qes = start.Qms / (r0 - 1);
    voiceCoilStart(m, start.Re, f2, start);
    return start;
}

std::optional<ImpedanceCurveFit> FitImpedanceCurve(const Measurement& curve, bool usePhase,
                                                   std::string& error) {
    const std::optional<ImpedanceModel> start = EstimateImpedanceModel(curve, error);
    if (!start)
        return std::nullopt;
    const QuietGslErrors quiet;
    int status = GSL_SUCCESS;
    std::optional<ImpedanceCurveFit> fit = leastSquares(curve, *start, false, status);
    if (!fit) {
        error = curve.name() + ": the fit of the impedance model did not converge (" +
                (status != GSL_SUCCESS ? std::string(gsl_strerror(status))
                                       : "its resonance left the measured range") +
                ").";
        return std::nullopt;
    }
    if (fit->rmsError > LargestRmsError) {
        error = curve.name() + ": the impedance model does not follow the curve (rms misfit " +
                engine::FormatPicture(fit->rmsError, "0.0") + " % of |Z|).";
        return std::nullopt;
    }
    // The phase sharpens the fit where it belongs to |Z|. A phase of another sign convention,
    // or one that carries the delay of the measuring set-up, pulls the magnitudes away: then
    // the fit of |Z| alone stands.
    if (usePhase && curve.hasPhase()) {
        const std::optional<ImpedanceCurveFit> withPhase =
            leastSquares(curve, fit->model, true, status);
        if (withPhase && withPhase->rmsError <= PhaseTolerance * fit->rmsError + 0.1)
            fit = withPhase;
    }
    return fit;
}

} // namespace measure
