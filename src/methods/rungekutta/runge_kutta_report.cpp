#include "methods/rungekutta/runge_kutta_report.h"

#include <array>
#include <string>

#include "method_frame/shown_numbers.h"
#include "methods/rungekutta/runge_kutta_steps.h"

namespace {

// What the Runge–Kutta screen's table shows for the program's own equation.
report::Screen RungeKuttaResultReport(const std::vector<RungeKuttaStep>& steps) {
  report::Screen screen;
  screen.title = "Вычисление корней дифф. уравнения методом Рунге - Кутта";
  screen.AddLine("Начальные условия: h = 0.1, X0 = 0, Y(X0) = 1 в интервале [0;1]");
  report::Table& table = screen.AddTable({"Y(i+1)(числен.)", "Y(i+1)(аналит.)", "X", "невязка"});
  for (const RungeKuttaStep& step : steps) {
    table.rows.push_back({ShownNumber(step.nextY, 3, 8), ShownNumber(step.analytic, 3, 8),
                          ShownNumber(step.nextX, 3, 1), ShownNumber(step.residual, 3, 10)});
  }
  return screen;
}

}  // namespace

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
    if (step.stop.kind != RungeKuttaStop::Kind::kNone) {
      screen.AddMessage(RungeKuttaStopMessage(static_cast<int>(i) + 1, step.stop));
      break;
    }
    table.rows.push_back({FittedNumber(step.nextY, 8, kRungeKuttaResultRooms[0]),
                          FittedNumber(step.analytic, 8, kRungeKuttaResultRooms[1]),
                          FittedNumber(step.nextX, RungeKuttaXDecimals(equation), kRungeKuttaResultRooms[2]),
                          FittedNumber(step.residual, 10, kRungeKuttaResultRooms[3])});
  }
  return screen;
}
