/*
 * Derives the display name of a measured curve from its stored path.
 */
#include "Measurement.h"

namespace measure {

std::string Measurement::name() const {
    // Only '/' separates folders here, so a path without one comes back whole as the name.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace measure
