#include "methods/rungekutta/runge_kutta_steps.h"

#include <string>

#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/shown_numbers.h"

namespace {

// Every value with the table's 8 decimals, x with its 1 and the residual with its 10.
constexpr int kDecimals = 8;

report::Screen EquationPage() {
  report::Screen page;
  page.title = "Уравнение и формулы";
  page.AddLine("y' = f(x, y) = x∙y/2,  Y(0) = 1,  на отрезке [0; 1] с шагом h = 0.1");
  page.AddLine("Каждый шаг от (x, y) к (x + h, y(i+1)):");
  page.AddLine("  k1 = f(x, y)");
  page.AddLine("  k2 = f(x + h/2, y + (k1∙h)/2)");
  page.AddLine("  k3 = f(x + h/2, y + (k2∙h)/2)");
  page.AddLine("  k4 = f(x + h, y + k3∙h)");
  page.AddLine("  приращение = (((k1 + 2∙k2) + 2∙k3) + k4)∙h/6,  h/6 = 1/60");
  page.AddLine("  y(i+1) = y + приращение");
  page.AddLine("Точное решение Y(x) = exp(x∙x/4); невязка = |y(i+1) - Y(x + h)|");
  return page;
}

report::Screen SlopesPage(const std::vector<RungeKuttaStep>& steps) {
  report::Screen page;
  page.title = "Наклоны на каждом шаге";
  report::Table& table = page.AddTable({"i", "x", "y", "k1", "k2", "k3", "k4"});
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const RungeKuttaStep& step = steps[i];
    table.rows.push_back({report::Number(std::to_string(i + 1)), ShownNumber(step.x, 3, 1),
                          ShownNumber(step.y, 3, kDecimals), ShownNumber(step.k1, 3, kDecimals),
                          ShownNumber(step.k2, 3, kDecimals), ShownNumber(step.k3, 3, kDecimals),
                          ShownNumber(step.k4, 3, kDecimals)});
  }
  return page;
}

report::Screen IncrementsPage(const std::vector<RungeKuttaStep>& steps) {
  report::Screen page;
  page.title = "Приращения и точное решение";
  report::Table& table = page.AddTable({"i", "x + h", "приращение", "y(i+1)", "Y(x + h)", "невязка"});
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const RungeKuttaStep& step = steps[i];
    table.rows.push_back({report::Number(std::to_string(i + 1)), ShownNumber(step.nextX, 3, 1),
                          ShownNumber(step.increment, 3, kDecimals), ShownNumber(step.nextY, 3, kDecimals),
                          ShownNumber(step.analytic, 3, kDecimals), ShownNumber(step.residual, 3, 10)});
  }
  return page;
}

}  // namespace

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

std::vector<StepsPage> RungeKuttaStepsPages(const std::vector<RungeKuttaStep>& steps) {
  return {{EquationPage(), nullptr}, {SlopesPage(steps), nullptr}, {IncrementsPage(steps), nullptr}};
}

void OfferRungeKuttaSteps(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps) {
  if (!equation.text.empty()) {
    AddScreenKey(UnavailableSteps());
    return;
  }
  AddScreenKey({kStepsKey, kStepsLabel, kStepsEnglishLabel,
                [steps] { RunStepsView(kRungeKuttaTitle, RungeKuttaStepsPages(steps)); }, "", ""});
}
