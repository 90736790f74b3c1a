#pragma once

#include "console/real.h"
#include "report/screen_report.h"

// A number in a report's cell as the screen writes it in width W with D decimals; a value beyond the real
// type shows nothing, as the screens leave its place empty.
report::Cell ShownNumber(Real value, int width, int decimals, report::Mark mark = report::Mark::None);
