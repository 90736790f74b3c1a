/*
 * Builds the nodes of formula trees and sorts operations by their place in the enumeration. Nodes
 * are const and shared, so one subtree may stand in several trees; operands are neither checked
 * nor simplified here.
 */
#include "formula/formula_node.h"

#include <utility>

#include "formula/formula.h"

FormulaTree MakeNumber(Real number) {
  return std::make_shared<const FormulaNode>(FormulaNode{FormulaOperation::kNumber, number, nullptr, nullptr});
}

FormulaTree MakeLeaf(FormulaOperation operation) {
  return std::make_shared<const FormulaNode>(FormulaNode{operation, 0, nullptr, nullptr});
}

FormulaTree MakeUnary(FormulaOperation operation, FormulaTree operand) {
  return std::make_shared<const FormulaNode>(FormulaNode{operation, 0, std::move(operand), nullptr});
}

FormulaTree MakeBinary(FormulaOperation operation, FormulaTree left, FormulaTree right) {
  return std::make_shared<const FormulaNode>(FormulaNode{operation, 0, std::move(left), std::move(right)});
}

// A new function must be listed between kSqrt and kSign to be found here.
bool IsFunction(FormulaOperation operation) {
  return operation >= FormulaOperation::kSqrt && operation <= FormulaOperation::kSign;
}

// Relies on the operations of two operands standing last.
bool IsBinary(FormulaOperation operation) { return operation >= FormulaOperation::kAdd; }

Formula::Formula() : root_(MakeNumber(0)) {}

Formula::Formula(FormulaTree root) : root_(std::move(root)) {}
