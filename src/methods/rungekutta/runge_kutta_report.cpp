/*
 * Builds the table's report from steps already taken, integrating nothing anew. An empty equation
 * text selects the fixed report; otherwise the headings, the table and the message of a stop are
 * gathered into one screen, with the decimals and widths of the screen's own rows.
 */
#include "methods/rungekutta/runge_kutta_report.h"

#include <array>
#include <string>

#include "method_frame/shown_numbers.h"
#include "methods/rungekutta/runge_kutta_steps.h"

report::Screen RungeKuttaScreenReport(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps) {
  if (equation.text.empty()) return RungeKuttaResultReport(steps);
  const std::array<std::string, 2> headings = RungeKuttaVariantHeadings(equation);
  report::Screen screen;
  screen.title = headings[0];
  screen.AddLine(headings[1]);
  report::Table& table = screen.AddTable(
      equation.exact ? std::vector<std::string>{"Y(i+1)(числен.)", "Y(i+1)(аналит.)", "X", "невязка"}
                     : std::vector<std::string>{"Y(i+1)(числен.)", "Y(i+1)(шаг h/2)", "X", "оценка Рунге"});
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const RungeKuttaStep& step = steps[i];
    // A stopped step has no new x and y to print, and it ends the integration, so its message
    // takes the place of its row.
    if (step.stop.kind != RungeKuttaStop::Kind::kNone) {
      screen.AddMessage(RungeKuttaStopMessage(static_cast<int>(i) + 1, step.stop));
      break;
    }
    // With h = 0.25 and X0 = 0 the x column gets two decimals.
    table.rows.push_back({FittedNumber(step.nextY, 8, kRungeKuttaResultRooms[0]),
                          FittedNumber(step.analytic, 8, kRungeKuttaResultRooms[1]),
                          FittedNumber(step.nextX, RungeKuttaXDecimals(equation), kRungeKuttaResultRooms[2]),
                          FittedNumber(step.residual, 10, kRungeKuttaResultRooms[3])});
  }
  return screen;
}
