#include "method_frame/shown_numbers.h"

#include "console/real_format.h"

report::Cell ShownNumber(Real value, int width, int decimals, report::Mark mark) {
  if (!WithinRealType(value)) return report::Words("");
  return report::Number(FormatReal(value, width, decimals), mark);
}
