#pragma once

#include <memory>
#include <string_view>

#include "console/real.h"

// The tree of a formula, shared by the reader, the evaluation, the derivative and the text.

enum class FormulaOperation {
  // Leaves
  kNumber,
  kX,
  kY,
  kPi,
  kE,
  // One operand
  kNegate,
  kSqrt,
  kSin,
  kCos,
  kTan,
  kCot,
  kArctan,
  kExp,
  kLn,
  kLg,
  kAbs,
  kSign,  // only in derivatives, of abs
  // Two operands
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kPower,
};

struct FormulaNode;
using FormulaTree = std::shared_ptr<const FormulaNode>;

struct FormulaNode {
  FormulaOperation operation = FormulaOperation::kNumber;
  Real number = 0;    // of kNumber
  FormulaTree left;   // the operand of one, the left of two
  FormulaTree right;  // the right of two
};

FormulaTree MakeNumber(Real number);
FormulaTree MakeLeaf(FormulaOperation operation);
FormulaTree MakeUnary(FormulaOperation operation, FormulaTree operand);
FormulaTree MakeBinary(FormulaOperation operation, FormulaTree left, FormulaTree right);

bool IsFunction(FormulaOperation operation);
bool IsBinary(FormulaOperation operation);

// The functions' names: the one written first, then those also read.
struct FunctionName {
  std::string_view name;
  FormulaOperation operation;
};
inline constexpr FunctionName kFunctionNames[] = {
    {"sqrt", FormulaOperation::kSqrt}, {"sin", FormulaOperation::kSin},      {"cos", FormulaOperation::kCos},
    {"tg", FormulaOperation::kTan},    {"tan", FormulaOperation::kTan},      {"ctg", FormulaOperation::kCot},
    {"cot", FormulaOperation::kCot},   {"arctg", FormulaOperation::kArctan}, {"atan", FormulaOperation::kArctan},
    {"exp", FormulaOperation::kExp},   {"ln", FormulaOperation::kLn},        {"lg", FormulaOperation::kLg},
    {"log10", FormulaOperation::kLg},  {"abs", FormulaOperation::kAbs},      {"sign", FormulaOperation::kSign},
};

// π as the PC's programs wrote it, so that a formula with pi gives the PC's own numbers.
inline constexpr Real kFormulaPi = 3.1415926535883;
