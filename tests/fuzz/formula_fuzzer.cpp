// Any text as a formula in x, or in x and y: it is read or refused with a position inside the text,
// never a crash. What is read has, at any point, a value within the real type or a failure, never a
// NaN or an infinity; so has its derivative; and its text, where a line holds it, reads back into the
// same values.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "console/real.h"
#include "formula/formula.h"
#include "platform/cp866.h"
#include "require.h"

namespace {

bool SameValue(const FormulaValue& a, const FormulaValue& b) {
  return a.failure == b.failure && (a.failure != FormulaFailure::kNone || a.value == b.value);
}

void CheckValue(const FormulaValue& value) {
  if (value.failure == FormulaFailure::kNone) {
    REQUIRE(WithinRealType(value.value));
  } else {
    REQUIRE(!FormulaFailureText(value.failure).empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const auto variables = data.ConsumeBool() ? FormulaVariables::kXAndY : FormulaVariables::kX;
  const Real x = data.ConsumeFloatingPointInRange<Real>(-1000, 1000);
  const Real y = data.ConsumeFloatingPointInRange<Real>(-1000, 1000);
  const std::string text = data.ConsumeRemainingBytesAsString();

  Formula formula;
  std::string refusal;
  if (!ParseFormula(text, variables, formula, refusal)) {
    const std::size_t mark = refusal.rfind(": позиция ");
    REQUIRE(mark != std::string::npos);
    const unsigned long position = std::stoul(refusal.substr(mark + std::string(": позиция ").size()));
    REQUIRE(position >= 1 && position <= text.size() + 1);
    return 0;
  }
  const FormulaValue value = EvaluateFormula(formula, x, y);
  CheckValue(value);
  CheckValue(EvaluateFormula(DifferentiateByX(formula), x, y));

  // The text may come out longer than a typed line (atan is arctg, 1e5 is 100000): then it is not read.
  const std::string written = FormulaText(formula);
  if (platform::UnicodeOfUtf8(written).size() > 255) return 0;
  Formula back;
  REQUIRE(ParseFormula(written, variables, back, refusal));
  REQUIRE(SameValue(EvaluateFormula(back, x, y), value));
  return 0;
}
