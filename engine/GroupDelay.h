// Group delay of the acoustic response from its phase over the frequency points of a run.
#pragma once

#include "ResultRows.h"

namespace engine {

// τ = −dφ/dω of the pressure's phase φ, from the lag Phi_a [degrees] of points 0 … points−1:
// the lag is unwrapped (each step taken into (−180°, 180°]), then τ_i = ΔPhi_a / (360·Δf)
// with central differences over the neighbours i−1, i+1 and one-sided ones at the two ends,
// no smoothing, so that a peak stays where the phase turns fastest. A pure delay T gives T at
// every point, as long as the phase turns less than 180° from point to point (beyond that the
// steps cannot be told from their aliases). Written into rows.GroupDelay in milliseconds;
// fewer than 2 points give 0.
void ComputeGroupDelay(ResultRows& rows, int points);

} // namespace engine
