#include "methods/newton/newton_steps.h"

#include <string>

#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/shown_numbers.h"

namespace {

// The approximations with the root's 10 decimals, the ratio of the changes with 4.
constexpr int kDecimals = 10;

report::Screen IterationsPage(const std::vector<NewtonStep>& iterations) {
  report::Screen page;
  page.title = "Итерации метода Ньютона";
  page.AddLine("f(x) = 2√x - cos((П∙x)/2),  f'(x) = 1/√x + sin((П∙x)/2)∙(П/2),  x(0) = 0.2");
  page.AddLine("x(k+1) = x(k) - f(x(k))/f'(x(k)), пока |x(k+1) - x(k)| не меньше E = 0.0001");
  report::Table& steps = page.AddTable({"k", "x(k)", "f(x(k))", "f'(x(k))", "x(k+1)"});
  report::Table& changes = page.AddTable({"k", "|x(k+1) - x(k)|", "меньше E", "|dx(k+1)|/|dx(k)|^2"});
  for (std::size_t k = 0; k < iterations.size(); ++k) {
    const NewtonStep& step = iterations[k];
    const std::string number = std::to_string(k);
    steps.rows.push_back({report::Number(number), ShownNumber(step.x, 3, kDecimals), ShownNumber(step.f, 3, kDecimals),
                          ShownNumber(step.derivative, 3, kDecimals), ShownNumber(step.next, 3, kDecimals)});
    // The ratio that stays near a constant where the convergence is quadratic; none for the first step.
    const report::Cell ratio =
        k == 0 ? report::Words("─")
               : ShownNumber(step.change / (iterations[k - 1].change * iterations[k - 1].change), 3, 4);
    changes.rows.push_back({report::Number(number), ShownNumber(step.change, 3, kDecimals),
                            report::Words(step.change < kTolerance ? "да" : "нет"), ratio});
  }
  return page;
}

}  // namespace

report::Screen NewtonResultReport(const std::vector<NewtonStep>& iterations) {
  report::Screen screen;
  screen.title = "РЕШЕНИЕ";
  screen.AddLine("УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001");
  report::Table& table = screen.AddTable({"ЧИСЛО ПРИБЛИЖЕНИЙ", "КОРЕНЬ УРАВНЕНИЯ", "НЕВЯЗКА"});
  const Real root = iterations.back().next;
  table.rows.push_back({report::Number(std::to_string(iterations.size())), ShownNumber(root, 3, kDecimals),
                        ShownNumber(NewtonResidual(root), 3, kDecimals)});
  return screen;
}

std::vector<StepsPage> NewtonStepsPages(const std::vector<NewtonStep>& iterations) {
  report::Screen plot;
  plot.title = "Касательные метода Ньютона";
  plot.AddLine("Графический экран: f(x) и касательная каждого шага до оси x.");
  return {{IterationsPage(iterations), nullptr}, {plot, [iterations] { PlotNewtonSteps(iterations); }}};
}

void OfferNewtonSteps(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations) {
  if (!equation.text.empty()) {
    AddScreenKey(UnavailableSteps());
    return;
  }
  AddScreenKey({kStepsKey, kStepsLabel, kStepsEnglishLabel,
                [iterations] { RunStepsView(kNewtonTitle, NewtonStepsPages(iterations)); }, "", ""});
}
