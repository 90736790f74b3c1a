#pragma once

#include <string>

#include "console/real.h"
#include "report/screen_report.h"

// A number in a report's cell as the screen writes it in width W with D decimals; a value beyond the real
// type shows nothing, as the screens leave its place empty.
report::Cell ShownNumber(Real value, int width, int decimals, report::Mark mark = report::Mark::None);

// A student's own values can be of any size the real type holds, and their place on a screen or a page is
// only so wide: the text with D decimals where it fits in `room` characters, else with as many fewer
// decimals as make it fit, else in exponent form with the significant digits that fit ("1.30514636e12").
std::string FittedReal(Real value, int decimals, int room);

// The same as a report's cell; a value beyond the real type shows nothing.
report::Cell FittedNumber(Real value, int decimals, int room, report::Mark mark = report::Mark::None);
