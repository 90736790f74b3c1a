#include "platform/surface_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixel = std::pair<int, int>;
constexpr std::uint8_t kColour = 9;

// The pixels in the colour, in the box around the drawings of these tests.
std::set<Pixel> PixelsOf(const platform::Surface& surface) {
  std::set<Pixel> pixels;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (surface.At(x, y) == kColour) pixels.emplace(x, y);
    }
  }
  return pixels;
}

std::set<Pixel> LinePixels(int x1, int y1, int x2, int y2) {
  platform::Surface surface;
  platform::PlotLine(surface, x1, y1, x2, y2, kColour);
  return PixelsOf(surface);
}

TEST(PlotLine, DrawsTheClassicPixels) {
  struct Case {
    int x1, y1, x2, y2;
    std::set<Pixel> pixels;
  };
  const Case cases[] = {
      {5, 5, 5, 5, {{5, 5}}},
      {3, 7, 6, 7, {{3, 7}, {4, 7}, {5, 7}, {6, 7}}},
      {2, 4, 2, 1, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      // Through the midpoint between two pixels at x = 11 and x = 13: the line stays on its row.
      {10, 10, 14, 12, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
      {10, 10, 15, 12, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}}},
      {10, 12, 14, 10, {{10, 12}, {11, 12}, {12, 11}, {13, 11}, {14, 10}}},
      {10, 10, 12, 14, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")");
    EXPECT_EQ(LinePixels(c.x1, c.y1, c.x2, c.y2), c.pixels);
    EXPECT_EQ(LinePixels(c.x2, c.y2, c.x1, c.y1), c.pixels);
  }
}

TEST(PlotLine, TheGraphicsScreensStepStrokeSplitsBetweenItsTwoColumns) {
  platform::Surface surface;
  platform::PlotLine(surface, 36, 290, 37, 260, kColour);
  for (int y = 250; y <= 300; ++y) {
    EXPECT_EQ(surface.At(37, y) == kColour, y >= 260 && y <= 275) << y;
    EXPECT_EQ(surface.At(36, y) == kColour, y >= 276 && y <= 290) << y;
  }
}

// Every direction from the centre of a box: one pixel per step of the major axis, each the nearest to
// the ideal line, both ends drawn, the same pixels both ways.
TEST(PlotLine, EveryOctantKeepsToTheIdealLine) {
  const int x1 = 50, y1 = 50;
  for (int dx = -9; dx <= 9; ++dx) {
    for (int dy = -9; dy <= 9; ++dy) {
      SCOPED_TRACE(testing::Message() << "to (" << x1 + dx << ", " << y1 + dy << ")");
      const std::set<Pixel> pixels = LinePixels(x1, y1, x1 + dx, y1 + dy);
      const bool steep = std::abs(dy) > std::abs(dx);
      const int major = std::max(std::abs(dx), std::abs(dy));
      ASSERT_EQ(pixels.size(), static_cast<std::size_t>(major + 1));
      EXPECT_TRUE(pixels.count({x1, y1}));
      EXPECT_TRUE(pixels.count({x1 + dx, y1 + dy}));
      std::set<int> majorPositions;
      for (const auto& [x, y] : pixels) {
        const int along = steep ? y - y1 : x - x1;
        const int across = steep ? x - x1 : y - y1;
        const double ideal = major == 0 ? 0.0 : along * double(steep ? dx : dy) / (steep ? dy : dx);
        EXPECT_LE(std::fabs(across - ideal), 0.5) << x << ", " << y;
        majorPositions.insert(along);
      }
      EXPECT_EQ(majorPositions.size(), pixels.size());
      EXPECT_EQ(LinePixels(x1 + dx, y1 + dy, x1, y1), pixels);
    }
  }
}

TEST(PlotLine, StaysOnTheSurface) {
  platform::Surface surface;
  platform::PlotLine(surface, -5, 479, 645, 479, kColour);
  EXPECT_EQ(surface.At(0, 479), kColour);
  EXPECT_EQ(surface.At(639, 479), kColour);
}

// A test pattern rather than a letter: three corners set, so that every turn and mirror shows.
constexpr std::array<std::uint8_t, 8> kCorners = {0x81, 0, 0, 0, 0, 0, 0, 0x80};

TEST(PlotGlyph, UprightTheGlyphStandsAsItIsStored) {
  platform::Surface surface;
  platform::PlotGlyph(surface, kCorners, 10, 20, platform::GlyphTurn::Upright, kColour);
  EXPECT_EQ(PixelsOf(surface), (std::set<Pixel>{{10, 20}, {17, 20}, {10, 27}}));
}

TEST(PlotGlyph, TurnedLeftItsTopFacesLeftAndItsLeftEdgeTheFoot) {
  platform::Surface surface;
  platform::PlotGlyph(surface, kCorners, 10, 20, platform::GlyphTurn::Left, kColour);
  // Top left corner to the bottom left, top right to the top left, bottom left to the bottom right.
  EXPECT_EQ(PixelsOf(surface), (std::set<Pixel>{{10, 27}, {10, 20}, {17, 27}}));
}

TEST(PlotGlyph, LeavesTheUnsetPixelsAlone) {
  platform::Surface surface;
  surface.Set(11, 20, 4);
  platform::PlotGlyph(surface, kCorners, 10, 20, platform::GlyphTurn::Upright, kColour);
  EXPECT_EQ(surface.At(11, 20), 4);
}

}  // namespace
