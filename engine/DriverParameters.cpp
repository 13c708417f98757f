// Electro-mechanical quantities of both drivers derived from their Thiele/Small data.
#include "DriverParameters.h"

#include <cmath>

#include "ModelConstants.h"
#include "NumberFormat.h"
#include "PhysicalModel.h"

namespace engine {

// |Rdc + M(1+j√3)/2|² = Z² gives the half-magnitude X = M/2. Example: Rdc 6, Z1k 14 gives √(49 −
// 6.75) − 1.5 = 5. The decade from 1 kHz to 10 kHz makes nL = log10(X10k/X1k), so that X(f) =
// KL·f^nL.
void VoiceCoilModel(double Rdc, double Z1k, double Z10k, double& KL, double& nL) {
    if (Z1k > Rdc && Z10k > Rdc) {
        double X1k = std::sqrt(Z1k * Z1k * 0.25 - 3 * Rdc * Rdc * 0.0625) - 0.25 * Rdc;
        double X10k = std::sqrt(Z10k * Z10k * 0.25 - 3 * Rdc * Rdc * 0.0625) - 0.25 * Rdc;
        nL = std::log10(X10k / X1k);
        KL = X1k / std::pow(1000.0, nL);
    } else {
        // If either impedance is not above Rdc, KL is 0 and the coil is purely Rdc.
        KL = 0;
        nL = 1;
    }
}

DriverParameters DeriveDriverParameters(const SimulationInput& input) {
    DriverParameters p;
    p.driver1.data = input.driver1;
    p.driver2.data = input.driver2;
    // Driver 2 gets driver 1's data with Rdc, Z1k and Z10k multiplied by 10⁶ and fs divided by
    // 10⁶.
    if (input.driver2Mode == Driver2Mode::Without) {
        DriverInput& d2 = p.driver2.data;
        d2.Rdc = input.driver1.Rdc * 1000000;
        d2.fs = input.driver1.fs * 0.000001;
        d2.Z1k = input.driver1.Z1k * 1000000;
        d2.Z10k = input.driver1.Z10k * 1000000;
    }
    // The radius of a circular piston of area Sd.
    p.a2 = std::sqrt(p.driver2.data.Sd / ModelPi);

    DriverModel* drivers[2] = {&p.driver1, &p.driver2};
    const double kappa = AirOf(input).stiffness;
    // The order is needed: Mms uses Cms, and Rms and BxL use both. Cms comes from Vas = κ·Sd²·Cms,
    // and Mms from fs = 1/(2π√(Mms·Cms)).
    for (DriverModel* d : drivers)
        d->Cms = d->data.Vas / (kappa * d->data.Sd * d->data.Sd);
    for (DriverModel* d : drivers)
        d->Mms = 1 / (4 * ModelPi * ModelPi * d->data.fs * d->data.fs * d->Cms);
    // Since 2π·fs·Mms = 1/(2π·fs·Cms), Qms = 2π·fs·Mms/Rms gives this Rms.
    for (DriverModel* d : drivers)
        d->Rms = 1 / (2 * ModelPi * d->data.fs * d->Cms * d->data.Qms);
    // This is Qes = 2π·fs·Mms·Rdc/BxL² solved for BxL.
    for (DriverModel* d : drivers)
        d->BxL = std::sqrt(2 * ModelPi * d->data.fs * d->data.Rdc * d->Mms / d->data.Qes);
    for (DriverModel* d : drivers)
        VoiceCoilModel(d->data.Rdc, d->data.Z1k, d->data.Z10k, d->KL, d->nL);
    return p;
}

namespace {

void appendDriverLines(std::vector<std::string>& lines, const DriverModel& d, double Ue, int PF,
                       const std::string& suffix) {
    const double stk = d.data.Stk;
    // Report values are scaled by Stk·PF: Cms is multiplied by it, while Mms and Rms are divided
    // by it.
    lines.push_back(FormatReport(stk * d.Cms * PF * 1000, "Cms" + suffix + " = 0.### mm/N"));
    lines.push_back(FormatReport(d.Mms / stk / PF * 1000, "Mms" + suffix + " = 0.### g"));
    lines.push_back(FormatReport(d.Rms / stk / PF, "Rms" + suffix + " = 0.## kg/s"));
    lines.push_back(FormatReport(d.BxL, "BxL" + suffix + " = 0.## N/A"));
    lines.push_back(FormatReport(Ue * Ue / d.data.Rdc / PF, "Pe" + suffix + " = 0.## W"));
    // Qts is Qms and Qes combined like parallel resistors.
    lines.push_back(FormatReport(d.data.Qms * d.data.Qes / (d.data.Qms + d.data.Qes),
                                 "Qts" + suffix + " = 0.###"));
}

} // namespace

std::vector<std::string> DriverReportLines(const SimulationInput& input,
                                           const DriverParameters& drivers) {
    std::vector<std::string> lines;
    appendDriverLines(lines, drivers.driver1, input.Ue, input.PositionFactor, "");
    // Only ValuesFromList lists driver 2, after a blank line and with the suffix "2".
    if (input.driver2Mode == Driver2Mode::ValuesFromList) {
        lines.emplace_back();
        appendDriverLines(lines, drivers.driver2, input.Ue, input.PositionFactor, "2");
    }
    return lines;
}

} // namespace engine
