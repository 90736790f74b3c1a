#pragma once

// The one number type of all computations. The PC program used a 48-bit real (39-bit fraction,
// about 11 to 12 significant digits); the wider double keeps every printed digit.
using Real = double;

// The largest magnitude of that 48-bit real, (2 − 2^−39) · 2^126: numbers typed beyond it are refused.
inline constexpr Real kRealMax = 1.7014118346031449e38;
