// Rounding of numbers typed as text (repeat counts, delays, codes): to the nearest integer,
// halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
#pragma once

#include <cmath>

namespace tessaron {

inline double RoundHalfEven(double v) {
    const double lower = std::floor(v);
    const double fraction = v - lower;
    if (fraction > 0.5) return lower + 1;
    if (fraction < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

}  // namespace tessaron
