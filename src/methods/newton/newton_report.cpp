/*
 * Turns the steps already taken into a report, where an empty equation text selects the PC's own
 * fixed report and anything else goes through the outcome, which yields either two messages or a
 * one-row table.
 */
#include "methods/newton/newton_report.h"

#include <string>

#include "method_frame/shown_numbers.h"
#include "methods/newton/newton_messages.h"
#include "methods/newton/newton_steps.h"

report::Screen NewtonScreenReport(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations) {
  if (equation.text.empty()) return NewtonResultReport(iterations);
  report::Screen screen;
  screen.title = "РЕШЕНИЕ";
  for (const std::string& line : VariantEquationLines(equation)) screen.AddLine(line);
  const NewtonOutcome outcome = NewtonOutcomeOf(iterations, equation);
  // Returning before the table is added keeps a failed iteration from showing its last x as a
  // root.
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
