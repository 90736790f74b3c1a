#include "console/real_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 11;
constexpr int kExactDecimals = 80;  // enough decimals to see every digit that can matter

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Keeps the first `kept` digits, rounding half away from zero on the first dropped one; the digits
// may grow by one in front, which makes one more integer digit.
void RoundDigits(std::string& digits, int& integerDigits, int kept) {
  if (kept >= static_cast<int>(digits.size())) return;
  const bool roundUp = digits[kept] >= '5';
  digits.resize(kept);
  if (!roundUp) return;
  for (auto position = digits.rbegin(); position != digits.rend(); ++position) {
    if (*position != '9') {
      ++*position;
      return;
    }
    *position = '0';
  }
  digits.insert(digits.begin(), '1');
  ++integerDigits;
}

}  // namespace

std::string FormatReal(Real value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kExactDecimals - 10);
  if (std::isnan(value)) return PadLeft("NAN", width);
  if (std::isinf(value)) return PadLeft(value < 0 ? "-INF" : "INF", width);

  // The exact decimal expansion of the magnitude, as integer digits followed by kExactDecimals decimals.
  char expansion[400 + kExactDecimals];
  std::snprintf(expansion, sizeof expansion, "%.*f", kExactDecimals, std::fabs(value));
  std::string digits(expansion);
  const std::size_t point = digits.find('.');
  digits.erase(point, 1);
  int integerDigits = static_cast<int>(point);

  // The value's digits are its first 11 significant ones; those are rounded to D decimals.
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant != std::string::npos) {
    RoundDigits(digits, integerDigits, static_cast<int>(firstSignificant) + kSignificantDigits);
  }
  RoundDigits(digits, integerDigits, integerDigits + decimals);
  digits.resize(integerDigits + decimals, '0');

  std::string integerPart = digits.substr(0, integerDigits);
  integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size() - 1));
  if (integerPart.empty()) integerPart = "0";
  std::string text = value < 0 ? "-" : "";
  text += integerPart;
  if (decimals > 0) text += "." + digits.substr(integerDigits);
  return PadLeft(text, width);
}

bool ReadsAsNumber(std::string_view text) {
  std::size_t at = 0;
  const auto digitsFrom = [&](std::size_t start) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at - start;
  };
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t mantissaDigits = digitsFrom(at);
  if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
    ++at;
    mantissaDigits += digitsFrom(at);
  }
  if (mantissaDigits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digitsFrom(at) == 0) return false;
  }
  return at == text.size();
}

bool ParseReal(std::string_view text, Real& value) {
  if (!ReadsAsNumber(text)) return false;
  std::string normal(text);
  std::replace(normal.begin(), normal.end(), ',', '.');
  // Only LC_CTYPE follows the user's locale, so strtod reads "." as the decimal point.
  const Real parsed = std::strtod(normal.c_str(), nullptr);
  if (!WithinRealType(parsed)) return false;
  value = std::fabs(parsed) < kRealMin ? 0 : parsed;
  return true;
}

std::string ShortRealText(Real value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", kSignificantDigits, value);
  std::string shortest = text;
  // The C library writes the exponent with a sign and at least two digits: 1e-06 reads 1e-6.
  if (const std::size_t e = shortest.find('e'); e != std::string::npos) {
    std::size_t digits = e + 1;
    if (shortest[digits] == '+') shortest.erase(digits, 1);
    if (shortest[digits] == '-') ++digits;
    while (digits + 1 < shortest.size() && shortest[digits] == '0') shortest.erase(digits, 1);
  }
  return shortest;
}
