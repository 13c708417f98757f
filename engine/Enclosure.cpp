// Chambers, port, tunnels, grid positions and total volume of the enclosure.
#include "Enclosure.h"

#include <cmath>

#include "ModelConstants.h"
#include "NumberFormat.h"
#include "PhysicalModel.h"

namespace engine {

namespace {

// trunc(100·x/L), saturated before the conversion so that no position overflows an int.
int gridIndex(double x, double L) {
    // Any position at or past L, and a NaN (which fails the test below), maps to 100; anything
    // under −1 maps to −1.
    double v = std::trunc(100 * x / L);
    if (!(v < 100))
        return 100;
    return v < -1 ? -1 : static_cast<int>(v);
}

// Keeps a branch's joint inside 1..99, so that 100 becomes 99 and −1 or 0 becomes 1.
int clampBranchIndex(int i) {
    return i >= 100 ? 99 : (i < 1 ? 1 : i);
}

// The length of a tube of area A [m²] that tunes the volume V [m³] to f [Hz], less the end
// correction 0.8·√(A/π/PF). A length below 0 (or no number) is replaced by √Sd·0.001, and
// `negative` tells so.
double tunedTubeLength(double A, double f, double V, double PF, double Sd, const Air& air,
                       bool& negative) {
    const double pi = ModelPi;
    // The Helmholtz relation f = √(κA/(ρVℓ))/(2π), solved for ℓ.
    const double length =
        A * air.stiffness / (4 * pi * pi * f * f * air.density * V) - 0.8 * std::sqrt(A / pi / PF);
    // A NaN also fails `length >= 0`, so it takes the substitute length too.
    negative = !(length >= 0);
    return negative ? std::sqrt(Sd) * 0.001 : length;
}

} // namespace

void DriverGridIndices(const SimulationInput& in, int& iT1, int& iT2) {
    iT1 = gridIndex(in.xT1, in.L);
    if (iT1 >= 100)
        iT1 = 99;
    // Together with the clamp above, iT1 ends in 0..99.
    if (iT1 < 0) // the check keeps xT1 ≥ 0; never index before the throat
        iT1 = 0;
    iT2 = gridIndex(in.xT2, in.L);
    // Unlike iT1, iT2 may not be 0, so it is kept in 1..99.
    if (iT2 < 1)
        iT2 = 1;
    if (iT2 >= 100)
        iT2 = 99;
}

Enclosure DeriveEnclosure(const SimulationInput& in, const DriverParameters& drivers,
                          const Contour& contour) {
    Enclosure e;
    const double PF = in.PositionFactor;
    const double Sd = drivers.driver1.data.Sd;
    const double Vas = drivers.driver1.data.Vas;
    const double pi = ModelPi;
    const Air air = AirOf(in);
    const double rho = air.density;
    const double kappa = air.stiffness;

    DriverGridIndices(in, e.iT1, e.iT2);

    // A zero front chamber becomes a tiny volume, so that later divisions stay finite.
    e.VVK = in.Vvk == 0 ? std::pow(Sd, 1.5) * 0.000001 : in.Vvk;
    e.LVK = in.Lvk;

    if (in.hornType != HornType::RearLoaded) {
        e.VRK = in.Vrk;
        // ×1000 turns m³ into litres, and dividing by PositionFactor gives one real enclosure.
        e.Vtot = (contour.VHorn + e.VVK + e.VRK) * 1000 / PF;
        e.LRK = in.Lrk;
        if (!in.portEntered) {
            // With no port entered, the area is the one that tunes VRK to 1 Hz with this length,
            // by the same Helmholtz relation.
            e.LBR = std::sqrt(Sd) * 0.001;
            e.ABR = 4 * pi * pi * rho * e.VRK * e.LBR / kappa;
        } else {
            e.ABR = in.Abr;
            e.fBR = in.fbr;
            e.LBR = tunedTubeLength(e.ABR, e.fBR, e.VRK, PF, Sd, air, e.LBRNegative);
            e.Vtot += e.ABR * e.LBR * 1000 / PF;
        }
    } else {
        // Rear-loaded horns have no closed rear chamber, so substitutes are used and nothing is
        // added to Vtot.
        e.VRK = Vas * 0.000001;
        e.Vtot = (contour.VHorn + e.VVK) * 1000 / PF;
        e.LRK = 0;
        e.ABR = Sd;
        e.LBR = std::sqrt(Sd) * 0.001;
    }
    e.rBR = std::sqrt(e.ABR / pi);

    // Rear chamber 2 counts only with driver 2. Otherwise driver 2's Vas×10⁹ makes a huge,
    // negligible volume.
    e.rearChamber2Active = in.CBRK2 && HasDriver2(in.driver2Mode);
    if (e.rearChamber2Active) {
        e.VRK2 = in.Vrk2;
        e.Vtot += e.VRK2 * 1000 / PF;
    } else {
        e.VRK2 = drivers.driver2.data.Vas * 1000000000;
    }

    e.xAK = in.xAK;
    e.iAK = clampBranchIndex(gridIndex(e.xAK, in.L));
    e.AAT = in.AAT == 0 ? Sd * 0.000001 : in.AAT;
    // The absorber needs both a tuning and a volume, as well as its switch.
    e.absorberActive = in.fAK != 0 && in.VAK != 0 && in.CBAK;
    if (e.absorberActive) {
        e.fAK = in.fAK;
        e.VAK = in.VAK;
        e.LAT = tunedTubeLength(e.AAT, e.fAK, e.VAK, PF, Sd, air, e.LATNegative);
        e.Vtot += (e.AAT * e.LAT + e.VAK) * 1000 / PF;
        e.reportLines.push_back(FormatReport(e.LAT * 100, "LAT = 0.# cm"));
    } else {
        e.VAK = Vas * 0.000001;
        e.LAT = std::sqrt(Sd) * 0.001;
    }
    // The face of a cube of volume √PF·VAK. For example, PF = 1 and VAK = 0.008 m³ give a face of
    // 0.04 m² and a depth of 0.2 m.
    e.AKFace = std::pow(std::sqrt(PF) * e.VAK, 2.0 / 3.0);
    e.AKDepth = std::sqrt(e.AKFace / PF);

    e.xET = in.xET;
    e.LET = in.LET;
    e.dLET = in.dLET;
    // A zero tunnel area keeps the tunnel off even when it is switched on.
    e.extraTunnelActive = in.AET != 0 && in.CBET;
    if (e.extraTunnelActive) {
        e.AET = in.AET;
        e.Vtot += e.AET * e.LET * 1000 / PF;
    } else {
        e.AET = Sd * 0.000001;
    }
    e.rET = std::sqrt(e.AET / pi);
    e.iET = clampBranchIndex(gridIndex(e.xET, in.L));
    e.Abst = in.Abst;
    return e;
}

std::vector<std::string> EnclosureReportLines(const SimulationInput& in, const Contour& contour,
                                              const Enclosure& e) {
    std::vector<std::string> lines;
    lines.push_back(FormatReport(contour.VHorn * 1000 / in.PositionFactor, "VHorn = 0.## l"));
    // The LBR line needs both the port and its tuning entered. The rear-loaded case's substitute
    // LBR is never reported.
    if (in.hornType == HornType::FrontLoaded && in.portEntered && in.fbrEntered)
        lines.push_back(FormatReport(e.LBR * 100, "LBR = 0.# cm"));
    lines.push_back("Vtot" + FormatReport(e.Vtot, " = 0.### l"));
    return lines;
}

} // namespace engine
