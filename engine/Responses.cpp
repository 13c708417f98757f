// Response quantities of one solved frequency point and its line of the response table.
#include "Responses.h"

#include <cmath>
#include <numbers>

#include "ModelConstants.h"
#include "NumberFormat.h"
#include "PhysicalModel.h"
#include "Radiation.h"

namespace engine {

namespace {

// The largest power at which the cone's excursion stays within Xmax (the excursion grows with
// the root of the power), at most the rated power of all pieces.
double maximumPower(const DriverInput& d, const Complex& excursion, double Ue2, int PF) {
    double P = std::pow(d.Xmax / Magnitude(excursion), 2.0) * (Ue2 / d.Rdc / PF) * 0.5;
    if (!(d.Stk * d.Pmax > P))
        P = d.Stk * d.Pmax;
    return P;
}

// The level at power P: the level at the input voltage raised by the ratio of P to the power
// that voltage brings.
double levelAtPower(double P, const DriverInput& d, int PF, double Ue2, double level) {
    return 10 * std::log10(P * d.Rdc * PF / Ue2) + level;
}

// The physical model's pressure: every source is a baffled piston at its own distance, with
// its propagation phase, and the sources add as complex numbers with the classic model's
// signs. `mouthArea` is the area at the mouth's contour point.
Complex physicalPressure(const SimulationInput& in, const DriverParameters& drivers,
                         const Enclosure& en, double mouthArea, double k, const Air& air,
                         const std::array<Complex, loop::Count>& x) {
    using namespace loop;
    auto source = [&](double A, Complex q, double r) {
        const double a = std::sqrt(A / std::numbers::pi);
        return BaffledPistonPressure(SpaceWeight(k * a, in.placement), q, A, r, k, air);
    };
    const double Abst = en.Abst;
    const bool rearLoaded = in.hornType == HornType::RearLoaded;
    // The horn mouth and the port: the one that is the reference sits at Abst, the other is dL
    // further away, and the port's pressure counts against the mouth's.
    const double rMouth = rearLoaded ? Abst + in.dL : Abst;
    const double rPort = rearLoaded ? Abst : Abst + in.dL;
    Complex p = source(mouthArea, x[Mouth], rMouth) - source(en.ABR, x[PortOpening], rPort);
    if (rearLoaded)
        p = -p;
    const double sign = rearLoaded ? 1.0 : -1.0;
    if (!in.CBRK2)
        p += sign * source(drivers.driver2.data.Sd, x[Cone2], Abst + in.dL2);
    if (in.CBET)
        p -= sign * source(en.AET, x[ExtraTunnel], Abst + en.dLET);
    return p;
}

} // namespace

void ComputeResponses(const SimulationInput& in, const DriverParameters& drivers,
                      const Enclosure& en, double mouthArea99, double omega,
                      const std::array<Complex, loop::Count>& x, int i, ResultRows& rows) {
    using namespace loop;
    const bool physical = in.model == PhysicsModel::Physical;
    const Air air = AirOf(in);
    const double k = omega / air.soundSpeed;
    const int PF = in.PositionFactor;
    const double rM = std::sqrt(in.AM / ModelPi);
    const double wM = SpaceFactor(rM, omega, in.placement);
    const double wT2 = SpaceFactor(drivers.a2, omega, in.placement);
    const double wBR = SpaceFactor(en.rBR, omega, in.placement);
    const double wET = SpaceFactor(en.rET, omega, in.placement);
    const double Sd = drivers.driver1.data.Sd;
    const double Sd2 = drivers.driver2.data.Sd;
    const double Abst = en.Abst;

    Complex p;
    if (physical) {
        p = physicalPressure(in, drivers, en, mouthArea99, k, air, x);
    } else if (in.hornType == HornType::RearLoaded) {
        p = PistonPressure(wBR, x[PortOpening], en.ABR, Abst, k) -
            PistonPressure(wM, x[Mouth], mouthArea99, Abst + in.dL, k);
        if (!in.CBRK2)
            p = p + PistonPressure(wT2, x[Cone2], Sd2, Abst + in.dL2, k);
        if (in.CBET)
            p = p - PistonPressure(wET, x[ExtraTunnel], en.AET, Abst + en.dLET, k);
    } else {
        p = PistonPressure(wM, x[Mouth], mouthArea99, Abst, k) -
            PistonPressure(wBR, x[PortOpening], en.ABR, Abst + in.dL, k);
        if (!in.CBRK2)
            p = p - PistonPressure(wT2, x[Cone2], Sd2, Abst + in.dL2, k);
        if (in.CBET)
            p = p + PistonPressure(wET, x[ExtraTunnel], en.AET, Abst + en.dLET, k);
    }

    const double pressure = Magnitude(p);
    rows.SPL[i] = pressure == 0 ? SilentLevel : 20 * std::log10(pressure) + 94;
    rows.Phi_a[i] =
        (p.real() == 0 && p.imag() == 0) ? 0.0 : -std::atan2(p.imag(), p.real()) * 180 / ModelPi;

    const Complex current = x[0] + x[1] + x[2] + x[3] + x[4] + x[157] + x[158] + x[159];
    rows.Zel[i] = PF * in.Ue / Magnitude(current);
    // Ue is real: the impedance's phase is the current's, negated.
    rows.ZelPhase[i] = (current.real() == 0 && current.imag() == 0)
                           ? 0.0
                           : -std::atan2(current.imag(), current.real()) * 180 / ModelPi;

    const Complex xi1 = Divide(x[Cone1], Complex(0, omega * Sd));
    rows.x1[i] = Magnitude(xi1) * 1000;
    const Complex xi2 = Divide(x[Cone2], Complex(0, omega * Sd2));
    rows.x2[i] = Magnitude(xi2) * 1000;

    const double Ue2 = in.Ue * in.Ue;
    const DriverInput& d1 = drivers.driver1.data;
    rows.Pmax[i] = maximumPower(d1, xi1, Ue2, PF);
    rows.SPLmax[i] = levelAtPower(rows.Pmax[i], d1, PF, Ue2, rows.SPL[i]);

    if (HasDriver2(in.driver2Mode)) {
        const DriverInput& d2 = drivers.driver2.data;
        rows.Pmax2[i] = maximumPower(d2, xi2, Ue2, PF);
        const double L2 = levelAtPower(rows.Pmax2[i], d2, PF, Ue2, rows.SPL[i]);
        if (rows.SPLmax[i] >= L2)
            rows.SPLmax[i] = L2;
    }

    const Complex numerator = (Sd * 50 * air.stiffness) * (x[Cone1] - x[FrontChamberFirst]);
    const Complex denominator =
        Complex(0, omega * air.density * air.soundSpeed * en.VVK) * x[Cone1];
    const Complex Z = Divide(numerator, denominator);
    rows.Zreal[i] = Z.real();
    rows.Zimag[i] = Z.imag();
}

std::string DataTableLine(const ResultRows& r, int i, bool driver2Present) {
    std::string line;
    line.reserve(96);
    auto cell = [&](double value, const char* picture) {
        line += FormatPicture(value, picture);
        line += '\t';
    };
    cell(r.f[i], "0.00");
    cell(r.SPL[i], "0.00");
    cell(r.Zel[i], "0.000");
    cell(r.x1[i], "0.00E+00");
    cell(r.SPLmax[i], "0.00");
    cell(r.Pmax[i], "0.000");
    cell(r.Zreal[i], "0.000");
    cell(r.Zimag[i], "0.000");
    if (driver2Present) {
        cell(r.x2[i], "0.00E+00");
        cell(r.Pmax2[i], "0.000");
    } else {
        line += "\t\t"; // no values of driver 2
    }
    line += FormatPicture(r.Phi_a[i], "0.000");
    return line;
}

} // namespace engine
