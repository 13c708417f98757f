// Horn contour of the seven profiles, horn volume and contour list lines.
#include "Contour.h"

#include <cmath>
#include <functional>

#include "ModelConstants.h"
#include "NumberFormat.h"

namespace engine {

float CoshPowerIntegral(float a, float b, int n, float u) {
    // I[r] for r = 0..n; I[0] is not needed by the recursion for the orders used.
    std::vector<float> I(static_cast<size_t>(std::max(n, 2)) + 1, 0.0f);
    I[1] = (std::sinh(u * b) - std::sinh(u * a)) / u;
    I[2] = (std::cosh(u * b) * std::sinh(u * b) / (2 * u) + b / 2) -
           (std::cosh(u * a) * std::sinh(u * a) / (2 * u) + a / 2);
    for (int r = 3; r <= n; ++r) {
        float fr = static_cast<float>(r);
        I[r] = std::sinh(u * b) * std::pow(std::cosh(u * b), static_cast<float>(r - 1)) / (u * fr) -
               std::pow(std::cosh(u * a), static_cast<float>(r - 1)) * std::sinh(u * a) / (u * fr) +
               (static_cast<float>(r - 1) / fr) * I[r - 2];
    }
    return I[n];
}

double TractrixDistance(double R, double y) {
    if (R > y) {
        double root = std::sqrt(R * R - y * y);
        return R * std::log((R + root) / y) - root;
    }
    return 0;
}

namespace {

// 51 bisection steps from `start` between lo and hi: on to the lower half while `beyond`
// holds at the point, else to the upper half.
template <class Beyond> double bisect(double lo, double start, double hi, Beyond beyond) {
    double g = start;
    for (int step = 0; step < 51; ++step) {
        if (beyond(g)) {
            hi = g;
            g = (lo + g) / 2;
        } else {
            lo = g;
            g = (g + hi) / 2;
        }
    }
    return g;
}

using AreaFunction = std::function<double(double)>;

// An analytic profile (an index beyond the list takes the parabolic one): the area of the
// modelled system at x, and its volume into `VHorn`.
AreaFunction analyticProfile(HornProfile profile, double AT, double AM, double L, double& VHorn) {
    switch (profile) {
    default:
    case HornProfile::Parabolic:
        VHorn = (AT + (AM - AT) * 0.5) * L;
        return [=](double x) { return AT + (AM - AT) * x / L; };
    case HornProfile::Conical: {
        double s = (std::sqrt(AM) - std::sqrt(AT)) / L;
        VHorn = (L / 3) * (3 * AT + 3 * std::sqrt(AT) * s * L + s * s * L * L);
        return [=](double x) {
            double r = std::sqrt(AT) + (std::sqrt(AM) - std::sqrt(AT)) * x / L;
            return r * r;
        };
    }
    case HornProfile::Exponential: {
        double m = std::log(AM / AT);
        VHorn = m == 0 ? AT * L : AT * L * (std::exp(m) - 1) / m;
        return [=](double x) { return AT * std::exp(m * x / L); };
    }
    case HornProfile::Hyperbolic:
    case HornProfile::OctoHyperbolic: {
        int n = profile == HornProfile::Hyperbolic ? 2 : 16;
        double ratio =
            profile == HornProfile::Hyperbolic ? std::sqrt(AM / AT) : std::pow(AM / AT, 1.0 / 16);
        double T = ratio <= 1 ? 0 : std::acosh(ratio);
        VHorn = AT * static_cast<double>(CoshPowerIntegral(0.0f, static_cast<float>(L), n,
                                                           static_cast<float>(T / L)));
        return [=](double x) { return AT * std::pow(std::cosh(T * x / L), n); };
    }
    case HornProfile::Geometric:
        if (AT != AM) {
            double q = 1 - AT / AM;
            VHorn = -AT * (L / q) * std::log(1 - q);
            return [=](double x) { return AT / (1 - q * x / L); };
        }
        VHorn = AT * L;
        return [=](double) { return AT; };
    }
}

// The tractrix from the throat toward the mouth: the grid areas of the modelled system, the
// volume by the trapezoidal rule, and the height it reaches when it ends short of the mouth.
// Returns the area of one real horn at x, which the list shows.
AreaFunction tractrixProfile(const SimulationInput& in, Contour& c) {
    const double PF = in.PositionFactor;
    const double rT = std::sqrt(in.AT / PF / ModelPi);
    const double rM = std::sqrt(in.AM / PF / ModelPi);
    c.rTraktrix = TractrixParameter(in.L, rT, rM);
    const double R = c.rTraktrix;
    c.VHorn = 0;
    for (int k = 0; k <= 100; ++k) {
        double r = TractrixRadiusWithParameter(R, rT, c.ContourX[k]);
        c.ContourArea[k] = ModelPi * r * r * PF;
        if (k >= 1)
            c.VHorn +=
                (c.ContourArea[k] + c.ContourArea[k - 1]) / 2 * (c.ContourX[k] - c.ContourX[k - 1]);
    }
    if (c.rTraktrix < rM) {
        c.mouthUnreachable = true;
        c.correctedEditH = FormatPicture(c.ContourArea[100] * 10000 / PF / in.mouthWidthCm, "0.##");
    }
    return [=](double x) {
        double r = TractrixRadiusWithParameter(R, rT, x);
        return ModelPi * r * r;
    };
}

// The lines of the contour list: x, area, height and radius of one real horn at
// ContourPoints positions. `realArea` tells whether `area` gives one real horn already.
std::vector<std::string> contourListLines(const SimulationInput& in, const AreaFunction& area,
                                          bool realArea) {
    const double PF = in.PositionFactor;
    const double L = in.L;
    const int NK = in.ContourPoints - 1;
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(NK) + 1);
    for (int i = 0; i <= NK; ++i) {
        double x = i * L / NK;
        double A = realArea ? area(x) : area(x) / PF;
        std::string line = FormatPicture(x, "0.000");
        line += '\t';
        line += FormatPicture(A * 10000, "0.00");
        line += '\t';
        line += FormatPicture(A * 10000 / in.mouthWidthCm, "0.0");
        line += '\t';
        line += FormatPicture(std::sqrt(A / ModelPi) * 100, "0.0");
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

double TractrixParameter(double L, double rT, double rM) {
    double g = L / std::log(rM / rT);
    double hi = std::sqrt(std::pow(rT * L / (rM - rT) + L, 2) + rM * rM);
    return bisect(rM, g, hi,
                  [&](double R) { return TractrixDistance(R, rT) - TractrixDistance(R, rM) > L; });
}

double TractrixRadiusWithParameter(double R, double rT, double x) {
    double throatDistance = TractrixDistance(R, rT);
    return bisect(rT, (rT + R) / 2, R,
                  [&](double y) { return throatDistance - TractrixDistance(R, y) > x; });
}

double TractrixRadius(double L, double rT, double rM, double x) {
    return TractrixRadiusWithParameter(TractrixParameter(L, rT, rM), rT, x);
}

std::function<double(double)> RealHornArea(const SimulationInput& in) {
    const double PF = in.PositionFactor;
    const HornProfile profile = ProfileToRun(in.profile);
    if (profile == HornProfile::Tractrix) {
        const double rT = std::sqrt(in.AT / PF / ModelPi);
        const double rM = std::sqrt(in.AM / PF / ModelPi);
        const double R = TractrixParameter(in.L, rT, rM);
        return [=](double x) {
            const double r = TractrixRadiusWithParameter(R, rT, x);
            return ModelPi * r * r;
        };
    }
    double VHorn = 0;
    const AreaFunction area = analyticProfile(profile, in.AT, in.AM, in.L, VHorn);
    return [=](double x) { return area(x) / PF; };
}

Contour BuildContour(const SimulationInput& in) {
    Contour c;
    const HornProfile profile = ProfileToRun(in.profile);
    const double dx = in.L * 0.01;
    for (int k = 0; k <= 100; ++k)
        c.ContourX[k] = k * dx;
    const bool tractrix = profile == HornProfile::Tractrix;
    AreaFunction area;
    if (tractrix) {
        area = tractrixProfile(in, c);
    } else {
        area = analyticProfile(profile, in.AT, in.AM, in.L, c.VHorn);
        for (int k = 0; k <= 100; ++k)
            c.ContourArea[k] = area(c.ContourX[k]);
    }
    c.listLines = contourListLines(in, area, tractrix);
    return c;
}

} // namespace engine
