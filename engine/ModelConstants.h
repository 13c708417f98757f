// Physical constants of the acoustic model.
#pragma once

#include <cmath>

namespace engine {

inline constexpr double AirDensity = 1.23;     // ρ [kg/m³]
inline constexpr double AirStiffness = 141820; // κ·P0, adiabatic bulk modulus of air [Pa]
// Every π of the model: the results depend on this rounded value.
inline constexpr double ModelPi = 3.1415927;
// c = √(κP0/ρ) ≈ 339.56 m/s.
inline const double SoundSpeed = std::sqrt(AirStiffness / AirDensity);

// The air a run computes with: the classic model's constants above, or the physical model's
// air at its temperature.
struct Air {
    double density;    // ρ [kg/m³]
    double soundSpeed; // c [m/s]
    double stiffness;  // κ = ρc² [Pa]
};

inline const Air ClassicAir{AirDensity, SoundSpeed, AirStiffness};

// Dry air at sea-level pressure (101325 Pa) and temperature T [°C]: c = 331.3·√(1 + T/273.15),
// ρ = 101325/(287.05·(T + 273.15)), κ = ρc².
inline Air AirAtTemperature(double T) {
    const double c = 331.3 * std::sqrt(1 + T / 273.15);
    const double rho = 101325 / (287.05 * (T + 273.15));
    return {rho, c, rho * c * c};
}

} // namespace engine
