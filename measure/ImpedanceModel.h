// A driver's electrical impedance in free air or in a box: voice coil and one resonance.
#pragma once

#include <complex>

namespace measure {

// Z(f) = Re + 2·K·f^n·e^(j60°) + Res/(1 + j·Qms·(f/fs − fs/f)), Res = Re·Qms/Qes: the
// voice-coil model of the program (X(f) = K·f^n, engine::VoiceCoilModel) in series with the
// motional impedance of the moving system.
struct ImpedanceModel {
    double Re = 0;  // DC resistance [Ω]
    double fs = 0;  // resonance [Hz]
    double Qms = 0; // mechanical Q
    double Qes = 0; // electrical Q
    double K = 0;   // voice-coil reactance X(f) = K·f^n [Ω]
    double n = 1;

    std::complex<double> impedance(double f) const;
    // The voice coil alone: Re + 2·K·f^n·e^(j60°).
    std::complex<double> voiceCoil(double f) const;
    double Res() const { return Re * Qms / Qes; }
    double Qts() const { return Qms * Qes / (Qms + Qes); }
};

} // namespace measure
