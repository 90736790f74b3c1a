/*
 * Turns a number into text or a report cell that keeps to the room it has. FittedReal tries plain
 * notation first, dropping decimals one by one, and then exponent form in the same way; the cell
 * makers give an empty cell for a value beyond the real type.
 */
#include "method_frame/shown_numbers.h"

#include <cstdio>

#include "console/real_format.h"

namespace {

// The value in exponent form with this many decimals, its exponent as a user would type it: 1.5e12, 2e-7.
std::string ExponentText(Real value, int decimals) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", decimals, value);
  std::string written = text;
  std::size_t digits = written.find('e') + 1;
  if (written[digits] == '+') written.erase(digits, 1);
  // The minus stays and the zeros after it go, down to one digit: e-07 becomes e-7, e+00 becomes
  // e0.
  if (written[digits] == '-') ++digits;
  while (digits + 1 < written.size() && written[digits] == '0') written.erase(digits, 1);
  return written;
}

}  // namespace

report::Cell ShownNumber(Real value, int width, int decimals, report::Mark mark) {
  if (!WithinRealType(value)) return report::Words("");
  return report::Number(FormatReal(value, width, decimals), mark);
}

std::string FittedReal(Real value, int decimals, int room) {
  for (int kept = decimals; kept >= 0; --kept) {
    std::string text = FormatReal(value, 1, kept);
    if (static_cast<int>(text.size()) <= room) return text;
  }
  // For 1305146360000 in 12 characters, 7 decimals are the first to fit: 1.3051464e12.
  for (int kept = 10; kept > 0; --kept) {
    std::string text = ExponentText(value, kept);
    if (static_cast<int>(text.size()) <= room) return text;
  }
  return ExponentText(value, 0);
}

report::Cell FittedNumber(Real value, int decimals, int room, report::Mark mark) {
  if (!WithinRealType(value)) return report::Words("");
  return report::Number(FittedReal(value, decimals, room), mark);
}
