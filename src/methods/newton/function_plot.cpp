#include "methods/newton/function_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/graphics.h"
#include "console/real_format.h"
#include "console/screen_hint.h"
#include "methods/newton/initial_guess_plot.h"

namespace {

// The plot's box in pixels, with room for the tick values on the left and the texts below.
constexpr int kLeft = 80;
constexpr int kRight = 620;
constexpr int kTop = 20;
constexpr int kBottom = 380;
constexpr int kTickLength = 4;
constexpr int kGlyph = 8;

// The interval of x and of f(x) that the box shows.
struct Window {
  Real xFrom, xTo, yFrom, yTo;
  int Column(Real x) const {
    return kLeft + static_cast<int>(std::lround((x - xFrom) / (xTo - xFrom) * (kRight - kLeft)));
  }
  int Row(Real y) const {
    return kBottom - static_cast<int>(std::lround((y - yFrom) / (yTo - yFrom) * (kBottom - kTop)));
  }
  Real XAt(int column) const { return xFrom + (xTo - xFrom) * (column - kLeft) / (kRight - kLeft); }
};

// The root, where the iteration found one.
std::optional<Real> RootOf(const std::vector<NewtonStep>& steps) {
  if (steps.back().failure.kind != NewtonFailure::Kind::kNone) return std::nullopt;
  return steps.back().next;
}

// The variant's interval, or one that holds x0 and the root with a margin on either side.
void ChooseXInterval(const NewtonEquation& equation, const std::optional<Real>& root, Window& window) {
  if (equation.from && equation.to) {
    window.xFrom = *equation.from;
    window.xTo = *equation.to;
    return;
  }
  const Real low = std::min(equation.x0, root.value_or(equation.x0));
  const Real high = std::max(equation.x0, root.value_or(equation.x0));
  const Real margin = std::max((high - low) / 2, std::max(Real(1), std::fabs(high) / 4));
  window.xFrom = low - margin;
  window.xTo = high + margin;
}

// f at each pixel column of the box; none where f has no value there.
std::vector<std::optional<Real>> Sample(const NewtonEquation& equation, const Window& window) {
  std::vector<std::optional<Real>> values;
  for (int column = kLeft; column <= kRight; ++column) {
    const FormulaValue value = equation.f(window.XAt(column));
    const bool shown = value.failure == FormulaFailure::kNone && WithinRealType(value.value);
    values.push_back(shown ? std::optional<Real>(value.value) : std::nullopt);
  }
  return values;
}

// The values of f that the box shows: all of them, and 0, with a margin.
void ChooseYInterval(const std::vector<std::optional<Real>>& values, Window& window) {
  Real low = 0;
  Real high = 0;
  for (const std::optional<Real>& value : values) {
    if (!value) continue;
    low = std::min(low, *value);
    high = std::max(high, *value);
  }
  if (high - low == 0) high = low + 1;
  const Real margin = (high - low) / 20;
  window.yFrom = low - margin;
  window.yTo = high + margin;
}

// A step of 1, 2 or 5 times a power of ten that gives some five to ten ticks over the span.
Real TickStep(Real span) {
  const Real power = std::pow(Real(10), std::floor(std::log10(span / 5)));
  for (const Real factor : {1, 2, 5}) {
    if (span / (factor * power) <= 10) return factor * power;
  }
  return 10 * power;
}

std::string TickText(Real value, Real step) { return ShortRealText(std::fabs(value) < step / 1000 ? 0 : value); }

void DrawAxes(const Window& window) {
  SetColor(kLightGrey);
  SetTextStyle(kDefaultFont, kHorizontalText, 1);
  // The axes go through 0 where the box holds it, along its edges elsewhere.
  const int axisRow = window.Row(std::clamp(Real(0), window.yFrom, window.yTo));
  const int axisColumn = window.Column(std::clamp(Real(0), window.xFrom, window.xTo));
  Line(kLeft, axisRow, kRight, axisRow);
  Line(axisColumn, kTop, axisColumn, kBottom);
  const Real xStep = TickStep(window.xTo - window.xFrom);
  for (Real x = std::ceil(window.xFrom / xStep) * xStep; x <= window.xTo; x += xStep) {
    const int column = window.Column(x);
    Line(column, axisRow - kTickLength, column, axisRow + kTickLength);
    const std::string text = TickText(x, xStep);
    OutTickTextXY(column - static_cast<int>(text.size()) * kGlyph / 2, axisRow + 2 * kTickLength, text, kHorizontalText,
                  axisRow);
  }
  const Real yStep = TickStep(window.yTo - window.yFrom);
  for (Real y = std::ceil(window.yFrom / yStep) * yStep; y <= window.yTo; y += yStep) {
    const int row = window.Row(y);
    Line(axisColumn - kTickLength, row, axisColumn + kTickLength, row);
    const std::string text = TickText(y, yStep);
    OutTickTextXY(axisColumn - kTickLength - 2 - static_cast<int>(text.size()) * kGlyph, row - kGlyph / 2, text,
                  kVerticalText, axisColumn);
  }
}

// The curve, broken where f has no value; a jump out of the box (a pole) is not joined.
void DrawCurve(const std::vector<std::optional<Real>>& values, const Window& window) {
  SetColor(kLightMagenta);
  const auto inside = [&](Real y) { return y >= window.yFrom && y <= window.yTo; };
  for (std::size_t at = 1; at < values.size(); ++at) {
    if (!values[at - 1] || !values[at] || !inside(*values[at - 1]) || !inside(*values[at])) continue;
    const int column = kLeft + static_cast<int>(at);
    Line(column - 1, window.Row(*values[at - 1]), column, window.Row(*values[at]));
  }
}

// Each step's tangent from (x, f(x)) down to where it meets the axis, the next approximation, over the
// line from there to the curve, as the steps view draws them; a step that leaves the box is not drawn.
void DrawTangents(const NewtonEquation& equation, const std::vector<NewtonStep>& steps, const Window& window) {
  const auto inside = [&](Real x, Real y) {
    return x >= window.xFrom && x <= window.xTo && y >= window.yFrom && y <= window.yTo;
  };
  for (const NewtonStep& step : steps) {
    if (step.failure.kind != NewtonFailure::Kind::kNone && step.failure.kind != NewtonFailure::Kind::kNoConvergence)
      break;
    if (!inside(step.x, step.f) || !inside(step.next, 0)) continue;
    SetColor(kYellow);
    Line(window.Column(step.x), window.Row(step.f), window.Column(step.next), window.Row(0));
    const FormulaValue atNext = equation.f(step.next);
    if (atNext.failure != FormulaFailure::kNone || !inside(step.next, atNext.value)) continue;
    SetColor(kCyan);
    Line(window.Column(step.next), window.Row(0), window.Column(step.next), window.Row(atNext.value));
  }
}

// A small cross at the point on the axis of f = 0, in the colour, with its text beside it. The text is
// set as the axis's values are, so that a front end that shows the screen in characters, where it would
// share the axis's cell row, moves it off the axis instead of over it.
void Mark(int column, int row, int colour, const std::string& text) {
  SetColor(colour);
  Line(column - 3, row - 3, column + 3, row + 3);
  Line(column - 3, row + 3, column + 3, row - 3);
  OutTickTextXY(column + 6, row - 12, text, kHorizontalText, row);
}

}  // namespace

void PlotNewtonGraph(const NewtonEquation& equation) {
  if (equation.text.empty()) {
    PlotInitialGuess();
  } else {
    PlotVariantFunction(equation);
  }
}

void PlotVariantFunction(const NewtonEquation& equation) {
  int driver = kDetect;
  int mode;
  InitGraph(driver, mode, kDriverDirectory);
  DrawVariantFunction(equation, IterateNewton(equation));
  SetScreenName("метод Ньютона — график вашего варианта");
  WaitForClickAndCloseGraph();
}

void DrawVariantFunction(const NewtonEquation& equation, const std::vector<NewtonStep>& steps) {
  const std::optional<Real> root = RootOf(steps);
  Window window{};
  ChooseXInterval(equation, root, window);
  const std::vector<std::optional<Real>> values = Sample(equation, window);
  ChooseYInterval(values, window);

  DrawAxes(window);
  DrawCurve(values, window);
  DrawTangents(equation, steps, window);
  const int zeroRow = window.Row(std::clamp(Real(0), window.yFrom, window.yTo));
  if (equation.x0 >= window.xFrom && equation.x0 <= window.xTo) {
    Mark(window.Column(equation.x0), zeroRow, kYellow, "X0");
  }
  if (root && *root >= window.xFrom && *root <= window.xTo) Mark(window.Column(*root), zeroRow, kLightRed, "");
  SetColor(kGreen);
  OutTextXY(kLeft, 420, "f(x) = " + equation.text);
  const std::string rootText = root ? "корень X = " + FormatReal(*root, 3, 10) : "корня не найдено: см. сообщение";
  OutTextXY(kLeft, 440, rootText);
  DescribeGraphicsScreen("График f(x) = " + equation.text + " при x от " + ShortRealText(window.xFrom) + " до " +
                         ShortRealText(window.xTo) + " с касательными шагов метода; " + rootText + ".");
}
