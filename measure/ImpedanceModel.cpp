// A driver's electrical impedance in free air or in a box: voice coil and one resonance.
#include "ImpedanceModel.h"

#include <cmath>

namespace measure {

namespace {

// e^(j60°)
const std::complex<double> Rotation60{0.5, 0.86602540378443865};

} // namespace

std::complex<double> ImpedanceModel::voiceCoil(double f) const {
    return Re + 2 * K * std::pow(f, n) * Rotation60;
}

std::complex<double> ImpedanceModel::impedance(double f) const {
    const std::complex<double> motional = Res() / std::complex<double>(1, Qms * (f / fs - fs / f));
    return voiceCoil(f) + motional;
}

} // namespace measure
