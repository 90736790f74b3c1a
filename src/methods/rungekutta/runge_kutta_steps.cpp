#include "methods/rungekutta/runge_kutta_steps.h"

#include <algorithm>
#include <string>

#include "console/real_format.h"
#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/shown_numbers.h"

namespace {

// Every value with the table's 8 decimals, x with its 1 and the residual with its 10.
constexpr int kDecimals = 8;
// The widest cells that keep the tables within the 80 columns with their rules: x as the result screen's
// column holds it; seven columns of slopes; the increments' six, the error's with its ten decimals.
constexpr int kXRoom = 7;
constexpr int kSlopesRoom = 10;
constexpr int kIncrementsRoom = 12;
constexpr int kErrorRoom = 14;

// A student's steps are paged as the table is, ten steps a page: a page of their slopes, then one of their
// increments.
constexpr std::size_t kStepsPerPage = kRungeKuttaPageRows;

// The stages of a step, in the order and grouping of the method's own procedure.
const char* const kStageLines[] = {
    "Каждый шаг от (x, y) к (x + h, y(i+1)):",
    "  k1 = f(x, y)",
    "  k2 = f(x + h/2, y + (k1∙h)/2)",
    "  k3 = f(x + h/2, y + (k2∙h)/2)",
    "  k4 = f(x + h, y + k3∙h)",
};
const char* const kIncrementLine = "  приращение = (((k1 + 2∙k2) + 2∙k3) + k4)∙h/6,  h/6 = ";
const char* const kNextYLine = "  y(i+1) = y + приращение";

bool IsOwn(const RungeKuttaEquation& equation) { return equation.text.empty(); }

void AddStageLines(report::Screen& page, const std::string& sixthOfStep) {
  for (const char* line : kStageLines) page.AddLine(line);
  page.AddLine(kIncrementLine + sixthOfStep);
  page.AddLine(kNextYLine);
}

report::Screen PcEquationPage() {
  report::Screen page;
  page.title = "Уравнение и формулы";
  page.AddLine("y' = f(x, y) = x∙y/2,  Y(0) = 1,  на отрезке [0; 1] с шагом h = 0.1");
  AddStageLines(page, "1/60");
  page.AddLine("Точное решение Y(x) = exp(x∙x/4); невязка = |y(i+1) - Y(x + h)|");
  return page;
}

// A student's equation with its initial value, interval and step, and what its error column compares with:
// the solution given, or Runge's estimate, as its result screen heads the column.
report::Screen VariantEquationPage(const RungeKuttaEquation& equation) {
  report::Screen page;
  page.title = "Уравнение и формулы";
  const std::string x0 = ShortRealText(equation.x0);
  const std::string end = ShortRealText(equation.x0 + equation.steps * equation.h);
  page.AddLine("y' = f(x, y) = " + equation.text);
  page.AddLine("Y(" + x0 + ") = " + ShortRealText(equation.y0) + ",  на отрезке [" + x0 + "; " + end +
               "] с шагом h = " + ShortRealText(equation.h));
  AddStageLines(page, ShortRealText(equation.sixthOfStep));
  if (equation.exact) {
    page.AddLine("Точное решение Y(x) = " + equation.exactText);
    page.AddLine("  невязка = |y(i+1) - Y(x + h)|");
  } else {
    page.AddLine("Точное решение не задано: погрешность - оценка Рунге по шагу h/2,");
    page.AddLine("  оценка Рунге = |y(i+1) - y(шаг h/2)|∙16/15,");
    page.AddLine("  y(шаг h/2) - решение от Y(X0) двумя шагами h/2 на каждый шаг h");
  }
  return page;
}

// x as the table prints it, with the decimals its step and start take.
report::Cell ShownX(const RungeKuttaEquation& equation, Real x) {
  return FittedNumber(x, RungeKuttaXDecimals(equation), kXRoom);
}

// The rows of both tables for the steps from first up to end. A step that was stopped holds x and y alone:
// its other cells are dashes.
void AddStepRows(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps, std::size_t first,
                 std::size_t end, report::Table& slopes, report::Table& increments) {
  const report::Cell dash = report::Words("─");
  for (std::size_t i = first; i < end; ++i) {
    const RungeKuttaStep& step = steps[i];
    const report::Cell number = report::Number(std::to_string(i + 1));
    const report::Cell x = ShownX(equation, step.x);
    const report::Cell y = FittedNumber(step.y, kDecimals, kSlopesRoom);
    if (step.stop.kind != RungeKuttaStop::Kind::kNone) {
      slopes.rows.push_back({number, x, y, dash, dash, dash, dash});
      increments.rows.push_back({number, dash, dash, dash, dash, dash});
      continue;
    }
    slopes.rows.push_back({number, x, y, FittedNumber(step.k1, kDecimals, kSlopesRoom),
                           FittedNumber(step.k2, kDecimals, kSlopesRoom), FittedNumber(step.k3, kDecimals, kSlopesRoom),
                           FittedNumber(step.k4, kDecimals, kSlopesRoom)});
    increments.rows.push_back(
        {number, ShownX(equation, step.nextX), FittedNumber(step.increment, kDecimals, kIncrementsRoom),
         FittedNumber(step.nextY, kDecimals, kIncrementsRoom), FittedNumber(step.analytic, kDecimals, kIncrementsRoom),
         FittedNumber(step.residual, 10, kErrorRoom)});
  }
}

report::Table& AddSlopesTable(report::Screen& page) { return page.AddTable({"i", "x", "y", "k1", "k2", "k3", "k4"}); }

report::Table& AddIncrementsTable(const RungeKuttaEquation& equation, report::Screen& page) {
  if (!equation.exact) return page.AddTable({"i", "x + h", "приращение", "y(i+1)", "y(шаг h/2)", "оценка Рунге"});
  return page.AddTable({"i", "x + h", "приращение", "y(i+1)", "Y(x + h)", "невязка"});
}

// The pages of the steps from first up to end: their slopes, then their increments; the titles name the
// steps where there are more than a page holds.
void AddStepsPages(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps, std::size_t first,
                   std::size_t end, std::vector<StepsPage>& pages) {
  const std::string which =
      steps.size() <= kStepsPerPage
          ? ""
          : ": шаги " + std::to_string(first + 1) + "-" + std::to_string(end) + " из " + std::to_string(steps.size());
  report::Screen slopes;
  slopes.title = steps.size() <= kStepsPerPage ? "Наклоны на каждом шаге" : "Наклоны" + which;
  report::Screen increments;
  increments.title = (equation.exact ? "Приращения и точное решение" : "Приращения и оценка Рунге") + which;
  AddStepRows(equation, steps, first, end, AddSlopesTable(slopes), AddIncrementsTable(equation, increments));
  const RungeKuttaStep& last = steps.back();
  if (end == steps.size() && last.stop.kind != RungeKuttaStop::Kind::kNone) {
    const std::string why = RungeKuttaStopMessage(static_cast<int>(steps.size()), last.stop);
    slopes.AddMessage(why);
    increments.AddMessage(why);
  }
  pages.push_back({slopes, nullptr});
  pages.push_back({increments, nullptr});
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

std::vector<StepsPage> RungeKuttaStepsPages(const RungeKuttaEquation& equation,
                                            const std::vector<RungeKuttaStep>& steps) {
  std::vector<StepsPage> pages = {{IsOwn(equation) ? PcEquationPage() : VariantEquationPage(equation), nullptr}};
  for (std::size_t first = 0; first < steps.size(); first += kStepsPerPage) {
    AddStepsPages(equation, steps, first, std::min(steps.size(), first + kStepsPerPage), pages);
  }
  return pages;
}

void OfferRungeKuttaSteps(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps) {
  AddScreenKey({kStepsKey, kStepsLabel, kStepsEnglishLabel,
                [equation, steps] { RunStepsView(kRungeKuttaTitle, RungeKuttaStepsPages(equation, steps)); }, "", ""});
}
