#include "platform/pixels/window_scaling.h"

#include <gtest/gtest.h>

#include "platform/input_event.h"

namespace {

using platform::DisplayMode;
using platform::FitToWindow;
using platform::kGraphicsMode;
using platform::kTextMode;
using platform::Point;
using platform::Viewport;

TEST(WindowScaling, PictureTakesTheLargestWholeScaleThatFitsCentred) {
  struct Case {
    int windowWidth, windowHeight;
    DisplayMode mode;
    Viewport expected;
  };
  const Case cases[] = {
      {640, 400, kTextMode, {0, 0, 640, 400}},        {640, 480, kTextMode, {0, 40, 640, 400}},
      {1280, 960, kTextMode, {0, 80, 1280, 800}},     {1280, 960, kGraphicsMode, {0, 0, 1280, 960}},
      {1279, 960, kTextMode, {319, 280, 640, 400}},  // one pixel short of twice the width
      {2000, 1500, kTextMode, {40, 150, 1920, 1200}}, {2000, 1500, kGraphicsMode, {40, 30, 1920, 1440}},
      {1920, 1080, kTextMode, {320, 140, 1280, 800}},  // the height decides
      {600, 300, kTextMode, {-20, -50, 640, 400}},     // too small: the middle shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << " x " << c.windowHeight);
    EXPECT_EQ(FitToWindow(c.mode, c.windowWidth, c.windowHeight), c.expected);
  }
}

// Window pixel → driver units → the cell that the program's hit tests see, at every scale.
TEST(WindowScaling, WindowPixelsLeadToTheDriverUnitsOfTheirCell) {
  struct Case {
    int windowWidth, windowHeight;
    int x, y;
    Point driver;
    int column, row;  // 0-based cell
  };
  const Case cases[] = {
      {640, 400, 0, 0, {0, 0}, 0, 0},
      {640, 400, 639, 399, {639, 199}, 79, 24},
      {640, 400, 159, 191, {159, 95}, 19, 11},  // last pixel of column 19, row 11
      {640, 400, 160, 192, {160, 96}, 20, 12},  // first pixel of column 20, row 12
      {1280, 800, 319, 383, {159, 95}, 19, 11},
      {1280, 800, 320, 384, {160, 96}, 20, 12},
      {1280, 800, 975, 0, {487, 0}, 60, 0},
      {1280, 800, 976, 0, {488, 0}, 61, 0},
      {1920, 1200, 479, 575, {159, 95}, 19, 11},
      {1920, 1200, 480, 576, {160, 96}, 20, 12},
      // Letterboxed at scale 3: the picture starts at (40, 150).
      {2000, 1500, 519, 725, {159, 95}, 19, 11},
      {2000, 1500, 520, 726, {160, 96}, 20, 12},
      {2000, 1500, 40, 150, {0, 0}, 0, 0},
      // In the bars the pointer stays at the picture's nearest edge.
      {2000, 1500, 10, 20, {0, 0}, 0, 0},
      {2000, 1500, 1999, 1499, {639, 199}, 79, 24},
      {2000, 1500, -5, 700, {0, 91}, 0, 11},
      // Letterboxed at scale 1 in the smallest window.
      {640, 480, 100, 39, {100, 0}, 12, 0},
      {640, 480, 100, 40 + 399, {100, 199}, 12, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << " x " << c.windowHeight << " at " << c.x << ", " << c.y);
    const Viewport viewport = FitToWindow(kTextMode, c.windowWidth, c.windowHeight);
    const Point driver = platform::DriverPointAt(viewport, kTextMode, c.x, c.y);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(driver.x / platform::kDriverUnitsPerCell, c.column);
    EXPECT_EQ(driver.y / platform::kDriverUnitsPerCell, c.row);
  }
}

TEST(WindowScaling, GraphicsModeCountsInThePicturesPixels) {
  const Viewport viewport = FitToWindow(kGraphicsMode, 2000, 1500);  // scale 3 from (40, 30)
  EXPECT_EQ(platform::DriverPointAt(viewport, kGraphicsMode, 40, 30), (Point{0, 0}));
  EXPECT_EQ(platform::DriverPointAt(viewport, kGraphicsMode, 42, 32), (Point{0, 0}));
  EXPECT_EQ(platform::DriverPointAt(viewport, kGraphicsMode, 43, 33), (Point{1, 1}));
  EXPECT_EQ(platform::DriverPointAt(viewport, kGraphicsMode, 40 + 3 * 321, 30 + 3 * 457 + 2), (Point{321, 457}));
  EXPECT_EQ(platform::DriverPointAt(viewport, kGraphicsMode, 1999, 1499), (Point{639, 479}));
  EXPECT_EQ(platform::PicturePixelAt(viewport, kGraphicsMode, 0, 0), (Point{0, 0}));
}

}  // namespace
