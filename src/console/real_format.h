#pragma once

#include <string>
#include <string_view>

#include "console/real.h"

// The PC console's number texts, without a screen.

// A real in width W with D decimals. The value gives 11 significant digits (later positions are 0),
// which are rounded to D decimals; both roundings take a first dropped digit of 5 or more away from
// zero. "-" stands in front of any negative value, blanks up to W characters.
std::string FormatReal(Real value, int width, int decimals);

// A real as short as its 11 significant digits allow, as a user would type it: "0.2", "1e-6", "-2.5".
// The screens' results and settings, which keep the console's 11 digits; a text that must read back as
// the very same real (a link, a printed variant, a formula's constants) is FormulaNumberText's, which
// may need up to 17.
std::string ShortRealText(Real value);

// The text is written as a number: optional sign, digits with an optional "." or "," and fraction,
// optional exponent; whether or not the real type holds its value.
bool ReadsAsNumber(std::string_view text);

// One typed number: optional sign, digits with an optional "." or "," and fraction, optional exponent.
// False, and value untouched, for anything else or for a magnitude beyond the real type; a magnitude
// below the real type's smallest is 0.
bool ParseReal(std::string_view text, Real& value);
