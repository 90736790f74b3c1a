#include "platform/terminal/picture_place.h"

#include <gtest/gtest.h>

namespace {

using platform::PicturePlace;
using platform::PlacePicture;

winsize Window(int columns, int rows, int pixelWidth, int pixelHeight) {
  winsize window{};
  window.ws_col = static_cast<unsigned short>(columns);
  window.ws_row = static_cast<unsigned short>(rows);
  window.ws_xpixel = static_cast<unsigned short>(pixelWidth);
  window.ws_ypixel = static_cast<unsigned short>(pixelHeight);
  return window;
}

// The picture's cells: as the window's pixels say, the PC's 8 × 16 where it says less than a pixel
// a cell or nothing, and never a picture beyond 4096 pixels either way.
TEST(PicturePlace, CellsAreTheWindowsWithinBounds) {
  struct Case {
    int pixelWidth, pixelHeight;
    int cellWidth, cellHeight;
  };
  const Case cases[] = {
      {800, 500, 10, 20}, {0, 0, 8, 16}, {40, 500, 8, 16}, {800, 20, 8, 16}, {20000, 20000, 50, 163},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixelWidth << " x " << c.pixelHeight << " pixels");
    const PicturePlace place = PlacePicture(80, 25, Window(80, 25, c.pixelWidth, c.pixelHeight));
    EXPECT_EQ(place.area.cellWidth, c.cellWidth);
    EXPECT_EQ(place.area.cellHeight, c.cellHeight);
    EXPECT_LE(place.area.columns * place.area.cellWidth, platform::kLargestPicturePixels);
    EXPECT_LE(place.area.rows * place.area.cellHeight, platform::kLargestPicturePixels);
  }
}

// The largest area of the 80 × 25 shape, centred.
TEST(PicturePlace, TheScreensShapeCentred) {
  const PicturePlace wide = PlacePicture(100, 25, Window(100, 25, 0, 0));
  EXPECT_EQ(wide.area.columns, 80);
  EXPECT_EQ(wide.area.rows, 25);
  EXPECT_EQ(wide.column, 11);
  EXPECT_EQ(wide.row, 1);
  const PicturePlace high = PlacePicture(80, 40, Window(80, 40, 0, 0));
  EXPECT_EQ(high.area.columns, 80);
  EXPECT_EQ(high.area.rows, 25);
  EXPECT_EQ(high.column, 1);
  EXPECT_EQ(high.row, 8);
}

}  // namespace
