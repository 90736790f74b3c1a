#include "methods/newton/newton_steps.h"

#include <algorithm>
#include <string>

#include "console/real_format.h"
#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/shown_numbers.h"
#include "method_frame/steps_line_rows.h"
#include "methods/newton/function_plot.h"
#include "methods/newton/newton_messages.h"

namespace {

// The approximations with the root's 10 decimals, the ratio of the changes with 4.
constexpr int kDecimals = 10;
// Five columns of at most this many characters fit the 80 columns with their rules.
constexpr int kStepsRoom = 15;

// A student's iteration may take up to the most approximations allowed: its tables are paged by this many
// steps, a page of the steps and one of their changes, which fit the view's rows with the equation's lines
// and the message; fewer where the formulas take more than a row each.
constexpr std::size_t kMostStepsPerPage = 8;

const char* const kStepsTitle = "Итерации метода Ньютона";
const char* const kChangesTitle = "Сходимость метода Ньютона";
const char* const kIterationLine = "x(k+1) = x(k) - f(x(k))/f'(x(k)), пока |x(k+1) - x(k)| не меньше E";

// A step that could not be taken holds x alone: its other cells are dashes, and a message says why.
bool Taken(const NewtonStep& step) {
  return step.failure.kind == NewtonFailure::Kind::kNone || step.failure.kind == NewtonFailure::Kind::kNoConvergence;
}

// The rows of both tables for the steps from first up to end.
void AddStepRows(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations, std::size_t first,
                 std::size_t end, report::Table& steps, report::Table& changes) {
  const report::Cell dash = report::Words("─");
  for (std::size_t k = first; k < end; ++k) {
    const NewtonStep& step = iterations[k];
    const report::Cell number = report::Number(std::to_string(k));
    if (!Taken(step)) {
      steps.rows.push_back({number, FittedNumber(step.x, kDecimals, kStepsRoom), dash, dash, dash});
      changes.rows.push_back({number, dash, dash, dash});
      continue;
    }
    steps.rows.push_back(
        {number, FittedNumber(step.x, kDecimals, kStepsRoom), FittedNumber(step.f, kDecimals, kStepsRoom),
         FittedNumber(step.derivative, kDecimals, kStepsRoom), FittedNumber(step.next, kDecimals, kStepsRoom)});
    // The ratio that stays near a constant where the convergence is quadratic; none for the first step.
    const report::Cell ratio =
        k == 0 ? dash
               : FittedNumber(step.change / (iterations[k - 1].change * iterations[k - 1].change), 4, kStepsRoom);
    changes.rows.push_back({number, FittedNumber(step.change, kDecimals, kStepsRoom),
                            report::Words(step.change < equation.eps ? "да" : "нет"), ratio});
  }
}

report::Table& AddStepsTable(report::Screen& page) {
  return page.AddTable({"k", "x(k)", "f(x(k))", "f'(x(k))", "x(k+1)"});
}
report::Table& AddChangesTable(report::Screen& page) {
  return page.AddTable({"k", "|x(k+1) - x(k)|", "меньше E", "|dx(k+1)|/|dx(k)|^2"});
}

// The PC's own equation takes three steps: one page holds its lines and both tables.
report::Screen PcIterationsPage(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations) {
  report::Screen page;
  page.title = kStepsTitle;
  page.AddLine("f(x) = 2√x - cos((П∙x)/2),  f'(x) = 1/√x + sin((П∙x)/2)∙(П/2),  x(0) = 0.2");
  page.AddLine(std::string(kIterationLine) + " = 0.0001");
  report::Table& steps = AddStepsTable(page);
  AddStepRows(equation, iterations, 0, iterations.size(), steps, AddChangesTable(page));
  return page;
}

// The lines over a student's steps: f and f′ by their formulas, x₀ and E.
std::vector<std::string> VariantLines(const NewtonEquation& equation) {
  return {"f(x) = " + equation.text, "f'(x) = " + equation.derivativeText,
          "x(0) = " + ShortRealText(equation.x0) + ",  E = " + ShortRealText(equation.eps)};
}

// As many steps as fit a page under these lines, with the table's frame and a message.
std::size_t StepsPerPage(const std::vector<std::string>& lines) {
  int room = kStepsPageRows - kStepsTableFrameRows - 1;
  for (const std::string& line : lines) room -= static_cast<int>(StepsLineRows(line).size());
  return std::min(kMostStepsPerPage, static_cast<std::size_t>(std::max(1, room)));
}

// A student's equation: its formulas, then for each run of steps a page of them and a page of their changes;
// the last two end with the message where the iteration stopped without a root.
std::vector<StepsPage> VariantIterationsPages(const NewtonEquation& equation,
                                              const std::vector<NewtonStep>& iterations) {
  const std::vector<std::string> lines = VariantLines(equation);
  const std::size_t stepsPerPage = StepsPerPage(lines);
  const NewtonStep& last = iterations.back();
  const std::string stopped =
      last.failure.kind == NewtonFailure::Kind::kNone
          ? ""
          : "ПРИБЛИЖЕНИЕ " + std::to_string(iterations.size() - 1) + ": " + NewtonFailureText(last.failure);
  std::vector<StepsPage> pages;
  for (std::size_t first = 0; first < iterations.size(); first += stepsPerPage) {
    const std::size_t end = std::min(iterations.size(), first + stepsPerPage);
    report::Screen steps;
    steps.title = kStepsTitle;
    for (const std::string& line : lines) steps.AddLine(line);
    report::Screen changes;
    changes.title = kChangesTitle;
    changes.AddLine(std::string(kIterationLine) + " = " + ShortRealText(equation.eps));
    report::Table& stepsTable = AddStepsTable(steps);
    AddStepRows(equation, iterations, first, end, stepsTable, AddChangesTable(changes));
    if (end == iterations.size() && !stopped.empty()) {
      steps.AddMessage(stopped);
      changes.AddMessage(stopped);
    }
    pages.push_back({steps, nullptr});
    pages.push_back({changes, nullptr});
  }
  return pages;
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

std::vector<StepsPage> NewtonStepsPages(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations) {
  report::Screen plot;
  plot.title = "Касательные метода Ньютона";
  plot.AddLine("Графический экран: f(x) и касательная каждого шага до оси x.");
  if (equation.text.empty()) {
    return {{PcIterationsPage(equation, iterations), nullptr}, {plot, [iterations] { PlotNewtonSteps(iterations); }}};
  }
  // A student's f has the picture of its own screen, whose tangents are these steps.
  std::vector<StepsPage> pages = VariantIterationsPages(equation, iterations);
  pages.push_back({plot, [equation, iterations] { DrawVariantFunction(equation, iterations); }});
  return pages;
}

void OfferNewtonSteps(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations) {
  AddScreenKey({kStepsKey, kStepsLabel, kStepsEnglishLabel,
                [equation, iterations] { RunStepsView(kNewtonTitle, NewtonStepsPages(equation, iterations)); }, "",
                ""});
}
