#include <cmath>
#include <string>

#include "console/console.h"
#include "console/graphics.h"
#include "console/real_format.h"
#include "methods/newton/newton_steps.h"

namespace {

// The window of the plot: x from 0.15 to 0.25 and f from -0.2 to 0.1, on linear scales, in the pixels
// from (60, 40) to (600, 400).
constexpr Real kLeftX = 0.15;
constexpr Real kRightX = 0.25;
constexpr Real kTopF = 0.1;
constexpr Real kBottomF = -0.2;
constexpr int kLeft = 60;
constexpr int kRight = 600;
constexpr int kTop = 40;
constexpr int kBottom = 400;

int PixelX(Real x) {
  return kLeft + static_cast<int>(std::lround((x - kLeftX) / (kRightX - kLeftX) * (kRight - kLeft)));
}
int PixelY(Real f) { return kTop + static_cast<int>(std::lround((kTopF - f) / (kTopF - kBottomF) * (kBottom - kTop))); }
Real XOfPixel(int pixel) { return kLeftX + (pixel - kLeft) * (kRightX - kLeftX) / (kRight - kLeft); }

void DrawAxes() {
  SetColor(kLightGrey);
  const int axis = PixelY(0);
  Line(kLeft, axis, kRight, axis);
  Line(kLeft, kTop, kLeft, kBottom);
  // Ticks every 0.01 along x, labelled every 0.02; every 0.05 along f, each labelled.
  for (int hundredth = 15; hundredth <= 25; ++hundredth) {
    const int x = PixelX(hundredth / 100.0);
    Line(x, axis - 3, x, axis + 3);
    if (hundredth % 2 == 0) OutTextXY(x - 16, axis + 8, FormatReal(hundredth / 100.0, 3, 2));
  }
  for (int twentieth = -4; twentieth <= 2; ++twentieth) {
    const int y = PixelY(twentieth / 20.0);
    Line(kLeft - 3, y, kLeft + 3, y);
    OutTextXY(kLeft - 52, y - 4, FormatReal(twentieth / 20.0, 3, 2));
  }
  OutTextXY(kRight + 8, axis - 4, "x");
  OutTextXY(kLeft - 4, kTop - 16, "f(x)");
}

// f itself, from one pixel column to the next, by the iteration's own procedure.
void DrawCurve() {
  SetColor(kLightMagenta);
  for (int x = kLeft; x < kRight; ++x) {
    Line(x, PixelY(NewtonResidual(XOfPixel(x))), x + 1, PixelY(NewtonResidual(XOfPixel(x + 1))));
  }
}

}  // namespace

void PlotNewtonSteps(const std::vector<NewtonStep>& iterations) {
  SetColor(kWhite);
  OutTextXY(kLeft, 8, "f(x) = 2√x - cos((П∙x)/2) и касательные метода Ньютона");
  DrawAxes();
  DrawCurve();
  // Each tangent from (x(k), f(x(k))) to where it meets the axis, x(k+1), over the line from there up or
  // down to the curve.
  for (const NewtonStep& step : iterations) {
    SetColor(kCyan);
    Line(PixelX(step.next), PixelY(0), PixelX(step.next), PixelY(NewtonResidual(step.next)));
  }
  SetColor(kYellow);
  for (const NewtonStep& step : iterations) Line(PixelX(step.x), PixelY(step.f), PixelX(step.next), PixelY(0));
  for (std::size_t k = 0; k <= iterations.size(); ++k) {
    const Real x = k == 0 ? iterations.front().x : iterations[k - 1].next;
    SetColor(k == 0 ? kYellow : kCyan);
    OutTextXY(kLeft + 280 * static_cast<int>(k % 2), 416 + 24 * static_cast<int>(k / 2),
              "x(" + std::to_string(k) + ") = " + FormatReal(x, 3, 10));
  }
}
