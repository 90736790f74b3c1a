#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formula/formula.h"
#include "formula/formula_node.h"

namespace {

using Operation = FormulaOperation;

// How tightly each kind of node binds, as the reader's levels: an operand that binds less tightly
// than its place needs is put in parentheses.
enum Binding { kSumBinding = 1, kProductBinding, kSignedBinding, kPowerBinding, kOperandBinding };

Binding BindingOf(const FormulaNode& node) {
  switch (node.operation) {
    case Operation::kNumber: return std::signbit(node.number) ? kSignedBinding : kOperandBinding;
    case Operation::kNegate: return kSignedBinding;
    case Operation::kAdd:
    case Operation::kSubtract: return kSumBinding;
    case Operation::kMultiply:
    case Operation::kDivide: return kProductBinding;
    case Operation::kPower: return kPowerBinding;
    default: return kOperandBinding;
  }
}

}  // namespace

// Without an exponent for the numbers people write without one; "." whatever the locale, as only
// LC_CTYPE follows the user's.
std::string FormulaNumberText(Real number) {
  char text[40];
  int digits = 1;
  for (; digits < 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, number);
    if (std::strtod(text, nullptr) == number) break;
  }
  std::snprintf(text, sizeof text, "%.*e", digits - 1, number);
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  if (exponent >= -5 && exponent < 15) {
    std::snprintf(text, sizeof text, "%.*f", std::max(0, digits - 1 - exponent), number);
  } else {
    std::snprintf(text, sizeof text, "%.*g", digits, number);
  }
  return text;
}

namespace {

std::string_view FunctionNameOf(Operation operation) {
  for (const FunctionName& function : kFunctionNames) {
    if (function.operation == operation) return function.name;
  }
  return "";
}

void Write(const FormulaNode& node, Binding place, std::string& text);

void WriteBinary(const FormulaNode& node, std::string_view sign, Binding left, Binding right, std::string& text) {
  Write(*node.left, left, text);
  text += sign;
  Write(*node.right, right, text);
}

void WriteNode(const FormulaNode& node, std::string& text) {
  switch (node.operation) {
    case Operation::kNumber: text += FormulaNumberText(node.number); return;
    case Operation::kX: text += 'x'; return;
    case Operation::kY: text += 'y'; return;
    case Operation::kPi: text += "pi"; return;
    case Operation::kE: text += 'e'; return;
    case Operation::kNegate:
      text += '-';
      Write(*node.left, kSignedBinding, text);
      return;
    // The right operand of + − * / binds tighter than the operator, as the reader groups from the
    // left; ^ groups from the right, and its exponent may carry a sign.
    case Operation::kAdd: WriteBinary(node, "+", kSumBinding, kProductBinding, text); return;
    case Operation::kSubtract: WriteBinary(node, "-", kSumBinding, kProductBinding, text); return;
    case Operation::kMultiply: WriteBinary(node, "*", kProductBinding, kPowerBinding, text); return;
    case Operation::kDivide: WriteBinary(node, "/", kProductBinding, kPowerBinding, text); return;
    case Operation::kPower: WriteBinary(node, "^", kOperandBinding, kSignedBinding, text); return;
    default:
      text += FunctionNameOf(node.operation);
      text += '(';
      Write(*node.left, kSumBinding, text);
      text += ')';
  }
}

void Write(const FormulaNode& node, Binding place, std::string& text) {
  const bool parenthesized = BindingOf(node) < place;
  if (parenthesized) text += '(';
  WriteNode(node, text);
  if (parenthesized) text += ')';
}

}  // namespace

std::string FormulaText(const Formula& formula) {
  std::string text;
  Write(*formula.Tree(), kSumBinding, text);
  return text;
}
