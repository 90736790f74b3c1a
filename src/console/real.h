#pragma once

#include <cmath>

// The one number type of all computations. The PC program used a 48-bit real (39-bit fraction,
// about 11 to 12 significant digits); the wider double keeps every printed digit.
using Real = double;

// The largest magnitude of that 48-bit real, (2 − 2^−39) · 2^126: numbers typed beyond it are refused,
// and results beyond it are not shown.
inline constexpr Real kRealMax = 1.7014118346031449e38;
// Its smallest magnitude other than 0, 2^−128: numbers typed below it read as 0, as on the PC.
inline constexpr Real kRealMin = 0x1p-128;

// Neither infinite, nor NaN, nor beyond the 48-bit real's range.
inline bool WithinRealType(Real value) { return std::isfinite(value) && std::fabs(value) <= kRealMax; }
