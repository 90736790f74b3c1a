#include "methods/newton/function_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/print_results.h"
#include "console/console.h"
#include "console/mouse.h"
#include "platform/headless/surface_png.h"
#include "platform/terminal/picture_cells.h"
#include "screen_test_support.h"
#include "variant/current_variant.h"

namespace screens {
namespace {

// The picture's pixels of one colour alone, on black.
platform::Surface PixelsOf(const platform::Surface& picture, int colour) {
  platform::Surface only;
  only.Clear();
  for (int y = 0; y < platform::kSurfaceHeight; ++y) {
    for (int x = 0; x < platform::kSurfaceWidth; ++x) {
      if (picture.At(x, y) == colour) only.Set(x, y, colour);
    }
  }
  return only;
}

class FunctionPlotTest : public ScreenTest {
 protected:
  void Plot(const std::string& formula, Real x0, std::optional<Real> from = {}, std::optional<Real> to = {}) {
    NewtonVariant variant;
    variant.formula = formula;
    variant.x0 = x0;
    variant.from = from;
    variant.to = to;
    CurrentVariant.newton = variant;
    RunUntilIdle([] { PlotNewtonGraph(CurrentNewtonEquation()); });
    std::string error;
    platform::WritePng(frontEnd.ShownSurface(), std::string(TEST_PICTURES) + "/function_plot.png", error);
  }

  int Count(int colour, int x1, int y1, int x2, int y2) const {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) count += frontEnd.ShownSurface().At(x, y) == colour;
    }
    return count;
  }
};

TEST_F(FunctionPlotTest, AStudentsFunctionIsDrawnToScaleWithItsRootMarked) {
  Plot("x^2 - 2", 1);
  EXPECT_TRUE(frontEnd.InGraphics());
  // Curve, axes with ticks, the marks of x0 and the root, the texts.
  EXPECT_GT(Count(kLightMagenta, 0, 0, 639, 479), 300);
  EXPECT_GT(Count(kLightGrey, 0, 0, 639, 479), 500);
  EXPECT_GT(Count(kLightRed, 0, 0, 639, 479), 10);
  // The tangents of the steps in yellow, the lines from the axis up to the curve in cyan: the first
  // from (1, -1) down to the axis at 1.5.
  EXPECT_GT(Count(kYellow, 0, 0, 639, 479), 100);
  EXPECT_GT(Count(kCyan, 0, 0, 639, 479), 5);
  EXPECT_GT(Count(kGreen, 0, 410, 639, 460), 100);
  // The interval around x0 and the root is [0; 2.414...]: the root's cross stands where x is √2, on the
  // axis of f = 0, and nothing else is light red.
  const int rootColumn = 80 + static_cast<int>(std::lround((std::sqrt(2.0) - 0) / (1 + std::sqrt(2.0)) * 540));
  EXPECT_EQ(Count(kLightRed, rootColumn - 3, 240, rootColumn + 3, 260), Count(kLightRed, 0, 0, 639, 479));
}

TEST_F(FunctionPlotTest, TheVariantsIntervalIsTakenAndTheCurveBreaksWhereFHasNoValue) {
  Plot("sqrt(x) - 1", 0.5, -1, 4);
  // x = 0 stands at a fifth of the box: no curve to its left, the curve to its right.
  EXPECT_EQ(Count(kLightMagenta, 0, 0, 186, 479), 0);
  EXPECT_GT(Count(kLightMagenta, 190, 0, 639, 479), 300);
}

// In a terminal's cells, far taller than the glyphs, a tick's value under the axis shares its cell row
// with what the curve draws just below the axis: where it would stand on the curve it goes across the
// axis, or a row further off. No value covers a cell the curve lights, and each is written whole (but
// for one where the curve crosses its axis at that very tick, which has no place clear of it).
TEST_F(FunctionPlotTest, InATerminalsCellsNoTickValueCoversTheCurve) {
  struct Case {
    const char* formula;
    Real x0;
  };
  const Case cases[] = {{"x^3-2*x-5", 2}, {"x^2 - 2", 1}, {"cos(x) - x", 1}, {"exp(x) - 3", 1}};
  for (const Case& c : cases) {
    for (const platform::CellArea area : {platform::CellArea{80, 25, 8, 16}, {128, 40, 8, 16}}) {
      SCOPED_TRACE(testing::Message() << c.formula << " in " << area.columns << " x " << area.rows);
      SetUp();
      Plot(c.formula, c.x0);
      const platform::Surface& picture = frontEnd.ShownSurface();
      const std::vector<platform::LitCell> curveCells = platform::LitCells(PixelsOf(picture, kLightMagenta), area);
      const std::vector<platform::TextCaption> captions =
          platform::TextCaptions(picture, area, platform::LitCells(picture, area));
      int values = 0;
      for (std::size_t at = 0; at < captions.size(); ++at) {
        if (captions[at].colour != kLightGrey) continue;  // the axes' values
        ++values;
        EXPECT_EQ(captions[at].cells.size(), picture.Captions()[at].text.size());
        for (const platform::CaptionCell& cell : captions[at].cells) {
          EXPECT_EQ(curveCells[cell.row * area.columns + cell.column].parts, 0u)
              << picture.Captions()[at].text << " at " << cell.column << ", " << cell.row;
        }
      }
      EXPECT_GE(values, 8);
    }
  }
}

// The mark of x0 stands just above the axis of f = 0, which a terminal's cell row holds as well: there
// its text goes a row off the axis, whole, on no cell the axes light.
TEST_F(FunctionPlotTest, InATerminalsCellsTheMarkOfX0LeavesTheAxisClear) {
  for (const platform::CellArea area : {platform::CellArea{80, 25, 8, 16}, {128, 40, 8, 16}}) {
    SCOPED_TRACE(area.columns);
    SetUp();
    Plot("x^2 - 2", 1);
    const platform::Surface& picture = frontEnd.ShownSurface();
    const std::vector<platform::LitCell> axisCells = platform::LitCells(PixelsOf(picture, kLightGrey), area);
    const std::vector<platform::TextCaption> captions =
        platform::TextCaptions(picture, area, platform::LitCells(picture, area));
    int marks = 0;
    for (std::size_t at = 0; at < captions.size(); ++at) {
      if (picture.Captions()[at].text != "X0") continue;
      ++marks;
      ASSERT_EQ(captions[at].cells.size(), 2u);
      for (const platform::CaptionCell& cell : captions[at].cells) {
        EXPECT_EQ(axisCells[cell.row * area.columns + cell.column].parts, 0u) << cell.column << ", " << cell.row;
      }
    }
    EXPECT_EQ(marks, 1);
  }
}

}  // namespace
}  // namespace screens
