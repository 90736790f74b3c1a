#include "methods/newton/newton_report.h"

#include <string>

#include "method_frame/shown_numbers.h"
#include "methods/newton/newton_messages.h"
#include "methods/newton/newton_steps.h"

namespace {

// What the Newton screen's table shows for the program's own equation: the number of approximations, the
// root, the residual.
report::Screen NewtonResultReport(const std::vector<NewtonStep>& iterations) {
  report::Screen screen;
  screen.title = "РЕШЕНИЕ";
  screen.AddLine("УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001");
  report::Table& table = screen.AddTable({"ЧИСЛО ПРИБЛИЖЕНИЙ", "КОРЕНЬ УРАВНЕНИЯ", "НЕВЯЗКА"});
  const Real root = iterations.back().next;
  table.rows.push_back({report::Number(std::to_string(iterations.size())), ShownNumber(root, 3, 10),
                        ShownNumber(NewtonResidual(root), 3, 10)});
  return screen;
}

}  // namespace

report::Screen NewtonScreenReport(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations) {
  if (equation.text.empty()) return NewtonResultReport(iterations);
  report::Screen screen;
  screen.title = "РЕШЕНИЕ";
  for (const std::string& line : VariantEquationLines(equation)) screen.AddLine(line);
  const NewtonOutcome outcome = NewtonOutcomeOf(iterations, equation);
  if (outcome.failure.kind != NewtonFailure::Kind::kNone) {
    screen.AddMessage(NewtonFailureText(outcome.failure));
    screen.AddMessage(NewtonFailurePlace(outcome.approximation, outcome.x));
    return screen;
  }
  report::Table& table = screen.AddTable({"ЧИСЛО ПРИБЛИЖЕНИЙ", "КОРЕНЬ УРАВНЕНИЯ", "НЕВЯЗКА"});
  table.rows.push_back({report::Number(std::to_string(outcome.approximation)),
                        FittedNumber(outcome.x, 10, kNewtonResultRoom),
                        FittedNumber(outcome.residual, 10, kNewtonResultRoom)});
  return screen;
}
