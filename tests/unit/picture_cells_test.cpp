#include "platform/terminal/picture_cells.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
void PrintTo(const LitCell& cell, std::ostream* out) { *out << "parts " << cell.parts << " colour " << +cell.colour; }
void PrintTo(const CaptionCell& cell, std::ostream* out) {
  *out << "'" << cell.character << "' at " << cell.column << ", " << cell.row;
}
}  // namespace platform

namespace {

using platform::CaptionCell;
using platform::CellArea;
using platform::LitCell;
using platform::Surface;

// 80 × 24 cells over the 640 × 480 surface: 8 × 20 pixels a cell, 4 × 10 a quarter.
constexpr CellArea kArea{80, 24, 10, 20};
constexpr unsigned kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8;
constexpr std::uint8_t kRed = 4, kYellow = 14, kWhite = 15;

const LitCell& CellAt(const std::vector<LitCell>& cells, int column, int row) {
  return cells[row * kArea.columns + column];
}

TEST(PictureCells, AOnePixelLineLightsEveryQuarterItCrossesInItsFullColour) {
  Surface surface;
  for (int x = 0; x < platform::kSurfaceWidth; ++x) surface.Set(x, 30, kYellow);  // the lower half of row 1
  for (int y = 0; y < platform::kSurfaceHeight; ++y) surface.Set(3, y, kRed);     // the left half of column 0
  const std::vector<LitCell> cells = platform::LitCells(surface, kArea);
  EXPECT_EQ(CellAt(cells, 40, 1), (LitCell{kBottomLeft | kBottomRight, kYellow}));
  EXPECT_EQ(CellAt(cells, 0, 10), (LitCell{kTopLeft | kBottomLeft, kRed}));
  EXPECT_EQ(CellAt(cells, 40, 10), LitCell{});
  // Where they cross, the colour of most of the cell's lit pixels: 20 red, 7 yellow.
  EXPECT_EQ(CellAt(cells, 0, 1), (LitCell{kTopLeft | kBottomLeft | kBottomRight, kRed}));
}

TEST(PictureCells, TheCaptionsGlyphsAreLeftOutButOtherColoursInTheirBoxStay) {
  Surface surface;
  surface.Set(97, 201, kWhite);  // a pixel of the caption's glyph in the caption's colour
  surface.Set(98, 202, kRed);    // a line through the caption's box
  surface.AddCaption({96, 200, false, kWhite, "AB", {}});
  const std::vector<LitCell> cells = platform::LitCells(surface, kArea);
  EXPECT_EQ(CellAt(cells, 12, 10), (LitCell{kTopLeft, kRed}));
}

TEST(PictureCells, TheImageLightsTheLitQuartersOrWithWholeCellsTheCell) {
  constexpr CellArea kOneCell{1, 1, 8, 8};
  const std::vector<LitCell> cells = {{kTopRight, kRed}};
  const auto lit = [](const std::vector<std::uint8_t>& rgba, int x, int y) {
    const std::uint8_t* pixel = &rgba[(y * platform::kSymbolSize + x) * 4];
    EXPECT_EQ(pixel[3], 0xFF);
    return pixel[0] == 0xFF && pixel[1] == 0xFF && pixel[2] == 0xFF;
  };
  const std::vector<std::uint8_t> quarters = platform::LitPartsImage(cells, kOneCell, false);
  ASSERT_EQ(quarters.size(), 8u * 8 * 4);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(lit(quarters, x, y), x >= 4 && y < 4) << x << ", " << y;
  }
  const std::vector<std::uint8_t> whole = platform::LitPartsImage(cells, kOneCell, true);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_TRUE(lit(whole, x, y)) << x << ", " << y;
  }
}

TEST(PictureCells, CaptionsStandInTheCellsNearestTheirPlace) {
  struct Case {
    platform::Caption caption;
    std::vector<CaptionCell> cells;
  };
  const Case cases[] = {
      // From the cell of its left edge, on the row through the middle of its box.
      {{96, 200, false, kWhite, "AB", {}}, {{12, 10, 'A'}, {13, 10, 'B'}}},
      // Half a cell to the right: the nearest column.
      {{101, 200, false, kWhite, "A", {}}, {{13, 10, 'A'}}},
      // Upwards from the foot, in the column through the middle of its box.
      {{316, 100, true, kWhite, "XYZ", {}}, {{40, 6, 'X'}, {40, 5, 'Y'}, {40, 4, 'Z'}}},
      // Cut off at the area's edges.
      {{616, 0, false, kWhite, "ABCDE", {}}, {{77, 0, 'A'}, {78, 0, 'B'}, {79, 0, 'C'}}},
      {{0, 0, true, kWhite, "ABCD", {}}, {{0, 1, 'A'}, {0, 0, 'B'}}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(platform::CaptionCells(test.caption, kArea), test.cells) << test.caption.text;
  }
}

// A tick's value under a horizontal axis through cell row 9: its own place is row 10. Where that covers
// the curve it goes across the axis, then two rows off on its own side and on the other; where every
// place covers more than the axes, drawn in its colour, it stays.
TEST(PictureCells, ATicksValueStandsClearOfTheCurveAcrossItsAxisOrFurtherOff) {
  constexpr std::uint8_t kGrey = 7, kMagenta = 13;
  constexpr int kAxisY = 195;  // cell row 9
  struct Case {
    std::vector<int> curveRows;  // cell rows of the curve in the value's column
    bool crossingAxis;           // a vertical axis through the value's column too
    int row;
  };
  const Case cases[] = {
      {{}, false, 10},
      {{10}, false, 8},
      {{8, 10}, false, 11},
      {{8, 10, 11}, false, 7},
      {{7, 8, 10, 11}, false, 10},
      // Across the other axis, which it may cover, but only where no place is clear.
      {{10}, true, 8},
  };
  for (const Case& test : cases) {
    Surface surface;
    surface.Clear();
    for (int x = 0; x < 640; ++x) surface.Set(x, kAxisY, kGrey);
    for (const int row : test.curveRows) surface.Set(322, row * 20 + 10, kMagenta);
    if (test.crossingAxis) {
      for (int y = 0; y < 480; ++y) surface.Set(325, y, kGrey);
    }
    surface.AddCaption({316, 203, false, kGrey, "7", {platform::TickAxis::Kind::kHorizontal, kAxisY}});
    const std::vector<CaptionCell> cells =
        platform::TextCaptions(surface, kArea, platform::LitCells(surface, kArea)).front().cells;
    EXPECT_EQ(cells, (std::vector<CaptionCell>{{40, test.row, '7'}})) << test.curveRows.size();
  }

  // Left of a vertical axis through cell column 40, a value on the curve goes to its right.
  Surface surface;
  surface.Clear();
  for (int y = 0; y < 480; ++y) surface.Set(323, y, kGrey);
  surface.Set(315, 110, kMagenta);
  surface.AddCaption({301, 106, false, kGrey, "12", {platform::TickAxis::Kind::kVertical, 323}});
  EXPECT_EQ(platform::TextCaptions(surface, kArea, platform::LitCells(surface, kArea)).front().cells,
            (std::vector<CaptionCell>{{41, 5, '1'}, {42, 5, '2'}}));
}

}  // namespace
