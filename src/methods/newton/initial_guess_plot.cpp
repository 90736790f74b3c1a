#include "methods/newton/initial_guess_plot.h"

#include <cmath>
#include <cstdint>

#include "console/console.h"
#include "console/graphics.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "console/screen_hint.h"
#include "methods/newton/newton.h"

namespace {

// The plot's origin, x = 0 and value 0, and its scales: 30 pixel columns to one unit of x; the
// left side 30 pixels, the right side 50 pixels to one whole unit of value.
constexpr int kOriginX = 20;
constexpr int kAxisY = 320;
constexpr int kColumnsPerUnit = 30;
constexpr int kLeftSideScale = 30;
constexpr int kRightSideScale = 50;
constexpr std::int16_t kLastColumn = 400;

// Each side is rounded to a whole number before it is scaled, which makes both curves step lines.
int LeftSideHeight(int column) {
  return kAxisY - kLeftSideScale * static_cast<int>(std::round(2 * std::sqrt(Real(column) / kColumnsPerUnit)));
}

int RightSideHeight(int column) {
  return kAxisY - kRightSideScale * static_cast<int>(std::round(std::cos(Real(column) / kColumnsPerUnit * kPi / 2)));
}

}  // namespace

void PlotInitialGuess() {
  int driver = kDetect;
  int mode;  // filled in by the detection
  InitGraph(driver, mode, kDriverDirectory);

  SetColor(kLightGrey);
  Line(kOriginX, 20, kOriginX, kAxisY);
  Line(kOriginX, kAxisY, 480, kAxisY);
  // Each pass joins the values at i and i + 1, so that a change of level is a steep stroke between
  // two neighbouring pixel columns.
  for (std::int16_t i = 0; i <= kLastColumn; ++i) {
    SetColor(kLightMagenta);
    Line(i + kOriginX, LeftSideHeight(i), i + kOriginX + 1, LeftSideHeight(i + 1));
    SetColor(kYellow);
    Line(i + kOriginX, RightSideHeight(i), i + kOriginX + 1, RightSideHeight(i + 1));
  }

  SetColor(kGreen);
  SetTextStyle(kDefaultFont, kVerticalText, 1);
  OutTextXY(40, 330, "примерно 0.2");
  SetTextStyle(kDefaultFont, kHorizontalText, 1);
  OutTextXY(80, 400, "Из графического решения видно, что");
  OutTextXY(80, 420, "точка начального приближения X приблизительно равна 0.2");
  SetScreenName("метод Ньютона — графическое решение");
  DescribeGraphicsScreen(
      "Две ступенчатые линии над осью x от 0 до 13.4: малиновая — левая часть уравнения 2√x, жёлтая — "
      "правая часть cos(πx/2). Малиновая начинается ниже жёлтой и около x = 0.55 поднимается выше неё: "
      "здесь линии пересекаются, у подписи «примерно 0.2».");
  WaitForClickAndCloseGraph();
}

void WaitForClickAndCloseGraph() {
  SetKeyTargets({}, kEscapeClicksInPlace);
  SetScreenHint("Щелчок или Esc — продолжить", "Click or Esc: continue");

  bool left = false;
  bool right = false;
  do {
    ReadMouse(MouseCol, MouseRow, left, right);
  } while (!left);
  CloseGraph();
}
