// Any double in the widths and decimals the program writes with: the text is blanks, "-" exactly
// for a negative value, integer digits, "." and the decimals; it is at least as long as the width
// and reads back as the value within the two roundings (11 significant digits, then the decimals).

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/real_format.h"
#include "require.h"

namespace {

bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The decimal exponent of a finite, non-zero magnitude: 2 for 345.6, -3 for 0.001.
int DecimalExponent(double magnitude) {
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.17e", magnitude);
  return std::atoi(std::strchr(scientific, 'e') + 1);
}

void CheckNumber(double value, int decimals, const std::string& number) {
  const std::size_t point = number.find('.');
  if (decimals == 0) {
    REQUIRE(IsDigits(number));
  } else {
    REQUIRE(point != std::string::npos && IsDigits(number.substr(0, point)));
    REQUIRE(number.size() - point - 1 == static_cast<std::size_t>(decimals) && IsDigits(number.substr(point + 1)));
  }
  const double magnitude = std::fabs(value);
  const double readBack = std::strtod(number.c_str(), nullptr);
  double allowed = 0.5 * std::pow(10.0, -decimals);
  if (magnitude > 0) allowed += 0.5 * std::pow(10.0, DecimalExponent(magnitude) - 10);
  allowed += std::fmax(magnitude, readBack) * 0x1p-50;  // reading the text back rounds once more
  REQUIRE(std::fabs(readBack - magnitude) <= allowed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const int width = data.ConsumeIntegralInRange(0, 12);
  const int decimals = data.ConsumeIntegralInRange(0, 10);
  std::vector<std::uint8_t> valueBytes = data.ConsumeBytes<std::uint8_t>(sizeof(double));
  valueBytes.resize(sizeof(double));
  double value;
  std::memcpy(&value, valueBytes.data(), sizeof value);

  const std::string text = FormatReal(value, width, decimals);
  REQUIRE(text.size() >= static_cast<std::size_t>(width));
  const std::size_t start = text.find_first_not_of(' ');
  REQUIRE(start != std::string::npos);
  REQUIRE(start == 0 || text.size() == static_cast<std::size_t>(width));
  const bool negative = value < 0;
  REQUIRE((text[start] == '-') == negative);
  const std::string unsignedText = text.substr(start + negative);
  REQUIRE(unsignedText.find('-') == std::string::npos);
  if (std::isnan(value)) {
    REQUIRE(unsignedText == "NAN");
  } else if (std::isinf(value)) {
    REQUIRE(unsignedText == "INF");
  } else {
    CheckNumber(value, decimals, unsignedText);
  }
  return 0;
}
