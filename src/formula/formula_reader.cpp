// The formula language read by recursive descent, one procedure a level of precedence:
//   sum     = product { ("+" | "-") product }
//   product = signed { ("*" | "/") signed }
//   signed  = "-" signed | power
//   power   = operand [ "^" signed ]
//   operand = number | name | name "(" sum ")" | "(" sum ")"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "formula/formula.h"
#include "formula/formula_node.h"
#include "platform/cp866.h"

namespace {

// A typed line of the console holds no more; it also bounds the reader's and the evaluation's depth.
constexpr std::size_t kLongestFormula = 255;

// Reads one text once, from left to right. Each grammar procedure starts on a character that is
// not a blank and returns its tree with at_ on the next such character or at the end; on an error
// it returns nullptr after Refuse has stored the message, and its callers hand the nullptr
// straight up.
class FormulaReader {
 public:
  FormulaReader(std::u32string text, FormulaVariables variables) : text_(std::move(text)), variables_(variables) {}

  // The formula, or nullptr with the refusal.
  FormulaTree Read() {
    // Tested before any descent, so the nesting of calls is bounded by the length. The position
    // named is 256, the first character too many.
    if (text_.size() > kLongestFormula) return Refuse("формула длиннее 255 знаков", kLongestFormula + 1);
    SkipBlanks();
    if (AtEnd()) return Refuse("нет формулы", 1);
    FormulaTree tree = Sum();
    if (!tree) return nullptr;
    // Sum stops at the first character it cannot use, so whatever is left is an error: "2x" stops
    // at x, "x)" at the bracket.
    if (!AtEnd()) return RefuseUnexpected();
    return tree;
  }

  const std::string& Refusal() const { return refusal_; }

 private:
  FormulaTree Sum() {
    FormulaTree tree = Product();
    while (tree && (Peek() == '+' || Peek() == '-')) {
      const auto operation = Take() == '+' ? FormulaOperation::kAdd : FormulaOperation::kSubtract;
      FormulaTree right = Product();
      if (!right) return nullptr;
      // The tree so far becomes the left operand, which makes 5-3-1 mean (5-3)-1.
      tree = MakeBinary(operation, std::move(tree), std::move(right));
    }
    return tree;
  }

  FormulaTree Product() {
    FormulaTree tree = Signed();
    while (tree && (Peek() == '*' || Peek() == '/')) {
      const auto operation = Take() == '*' ? FormulaOperation::kMultiply : FormulaOperation::kDivide;
      // Each factor may carry its own minus, so 2*-3 is read without parentheses.
      FormulaTree right = Signed();
      if (!right) return nullptr;
      tree = MakeBinary(operation, std::move(tree), std::move(right));
    }
    return tree;
  }

  FormulaTree Signed() {
    if (Peek() != '-') return Power();
    Take();
    FormulaTree operand = Signed();
    return operand ? MakeUnary(FormulaOperation::kNegate, std::move(operand)) : nullptr;
  }

  FormulaTree Power() {
    FormulaTree base = Operand();
    if (!base || Peek() != '^') return base;
    Take();
    // Signed leads back to Power, so 2^3^2 is 2^(3^2) = 512, and 2^-1 needs no parentheses.
    FormulaTree exponent = Signed();
    return exponent ? MakeBinary(FormulaOperation::kPower, std::move(base), std::move(exponent)) : nullptr;
  }

  FormulaTree Operand() {
    if (AtEnd()) return Refuse("формула не закончена", Position());
    const char32_t next = Peek();
    if (next == '(') return Parenthesized();
    if (IsDigit(next) || next == '.' || next == ',') return Number();
    if (IsLetter(next)) return Name();
    if (next == ')') return Refuse("нет числа или имени перед скобкой", Position());
    return Refuse("здесь нужно число, имя или скобка", Position());
  }

  // Both callers have already seen the opening bracket, which the first Take steps over.
  FormulaTree Parenthesized() {
    Take();
    FormulaTree tree = Sum();
    if (!tree) return nullptr;
    // Named where the bracket is missing: the end, for the typist to add it there.
    if (Peek() != ')') return AtEnd() ? Refuse("нет закрывающей скобки", Position()) : RefuseUnexpected();
    Take();
    return tree;
  }

  // Moves at_ by hand rather than with Take, which would skip blanks: "1 2" has to stay two
  // numbers and be refused, not become 12.
  FormulaTree Number() {
    const std::size_t start = at_;
    std::string digits;
    const auto takeDigits = [&] {
      std::size_t count = 0;
      for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_, ++count) digits += static_cast<char>(text_[at_]);
      return count;
    };
    std::size_t mantissaDigits = takeDigits();
    if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == ',')) {
      digits += '.';
      ++at_;
      mantissaDigits += takeDigits();
    }
    // The count covers both sides of the point, so "5." and ".5" are numbers and a lone "." is
    // not.
    if (mantissaDigits == 0) return Refuse("неверное число", start + 1);
    if (ExponentFollows()) {
      digits += 'e';
      ++at_;
      // ExponentFollows has found a digit after the "e" and its sign, so at_ is still inside the
      // text here.
      if (text_[at_] == '+' || text_[at_] == '-') digits += static_cast<char>(text_[at_++]);
      takeDigits();
    }
    // Only LC_CTYPE follows the user's locale, so strtod reads "." as the decimal point.
    const Real value = std::strtod(digits.c_str(), nullptr);
    if (!WithinRealType(value)) return Refuse("число вне диапазона", start + 1);
    SkipBlanks();
    // The value cannot be negative, as a minus is read by Signed, so this comparison turns only
    // magnitudes that are too small into 0.
    return MakeNumber(value < kRealMin ? 0 : value);
  }

  // An "e" after a number's digits is its exponent only where digits follow; "2e" is 2 and the name e.
  bool ExponentFollows() const {
    if (at_ >= text_.size() || (text_[at_] != 'e' && text_[at_] != 'E')) return false;
    std::size_t next = at_ + 1;
    if (next < text_.size() && (text_[next] == '+' || text_[next] == '-')) ++next;
    return next < text_.size() && IsDigit(text_[next]);
  }

  FormulaTree Name() {
    const std::size_t start = at_;
    std::string name;
    // Digits belong to a name after its first letter, as log10 needs; "x2" is therefore one
    // unknown name, not x and 2.
    for (; at_ < text_.size() && (IsLetter(text_[at_]) || IsDigit(text_[at_])); ++at_) {
      name += static_cast<char>(std::tolower(static_cast<int>(text_[at_])));
    }
    SkipBlanks();
    if (name == "x") return MakeLeaf(FormulaOperation::kX);
    // Where only x is allowed, y matches nothing below either and is refused as an unknown name.
    if (name == "y" && variables_ == FormulaVariables::kXAndY) return MakeLeaf(FormulaOperation::kY);
    if (name == "pi") return MakeLeaf(FormulaOperation::kPi);
    if (name == "e") return MakeLeaf(FormulaOperation::kE);
    for (const FunctionName& function : kFunctionNames) {
      // A typed sign is refused as unknown although the table lists it.
      if (function.name == name && function.operation != FormulaOperation::kSign) return Call(function);
    }
    // at_ already stands past the name and its blanks, so the position comes from start.
    return Refuse("неизвестное имя " + name, start + 1);
  }

  FormulaTree Call(const FunctionName& function) {
    if (Peek() != '(') return Refuse("после " + std::string(function.name) + " нужна скобка", Position());
    FormulaTree argument = Parenthesized();
    return argument ? MakeUnary(function.operation, std::move(argument)) : nullptr;
  }

  // Called where a whole sum has ended but the text goes on. Parenthesized comes here only when
  // the character is not ")", so the message about a surplus bracket arises from Read alone.
  FormulaTree RefuseUnexpected() {
    const char32_t next = Peek();
    if (next == ')') return Refuse("лишняя закрывающая скобка", Position());
    if (IsDigit(next) || IsLetter(next) || next == '(' || next == '.' || next == ',') {
      return Refuse("нет знака действия", Position());
    }
    return Refuse("непонятный знак", Position());
  }

  // Returns nullptr so that a procedure can refuse and return in one statement. Nothing more is
  // read after a refusal, so the first one stands.
  FormulaTree Refuse(const std::string& what, std::size_t position) {
    refusal_ = what + ": позиция " + std::to_string(position);
    return nullptr;
  }

  static bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
  static bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

  bool AtEnd() const { return at_ >= text_.size(); }
  // The 0 given at the end equals none of the signs the procedures look for, so their loops stop
  // there without a test of their own.
  char32_t Peek() const { return AtEnd() ? U'\0' : text_[at_]; }
  std::size_t Position() const { return at_ + 1; }

  char32_t Take() {
    // There is no bounds check: callers must have seen a character with Peek first.
    const char32_t taken = text_[at_++];
    SkipBlanks();
    return taken;
  }

  void SkipBlanks() {
    while (!AtEnd() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  std::u32string text_;
  FormulaVariables variables_;
  // Counted from 0, while Position gives the same place counted from 1 for the refusals.
  std::size_t at_ = 0;
  std::string refusal_;
};

}  // namespace

bool ParseFormula(std::string_view text, FormulaVariables variables, Formula& formula, std::string& refusal) {
  // Decoding to code points first makes a position count characters, not UTF-8 bytes.
  FormulaReader reader(platform::UnicodeOfUtf8(text), variables);
  FormulaTree tree = reader.Read();
  if (!tree) {
    refusal = reader.Refusal();
    return false;
  }
  formula = Formula(std::move(tree));
  return true;
}
