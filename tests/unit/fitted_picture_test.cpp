#include "platform/terminal/fitted_picture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/surface.h"

namespace {

using platform::FitSurface;
using platform::IndexedPicture;
using platform::kSurfaceHeight;
using platform::kSurfaceWidth;
using platform::WholeScale;

int At(const IndexedPicture& picture, int x, int y) { return picture.pixels[y * picture.width + x]; }

// The last of a picture's `pixels` along a side whose share of the surface's starts at or before the
// surface's pixel `at`.
int Covering(int at, int pixels, int surfacePixels) {
  int covering = 0;
  while (covering + 1 < pixels && (covering + 1) * surfacePixels / pixels <= at) ++covering;
  return covering;
}

// A surface with a yellow line one pixel high at y = 320, a magenta one one pixel wide at x = 37, and
// a grey dot at (600, 5): each is kept.
std::vector<std::uint8_t> Lines() {
  std::vector<std::uint8_t> pixels(kSurfaceWidth * kSurfaceHeight, 0);
  for (int x = 20; x < 480; ++x) pixels[320 * kSurfaceWidth + x] = 14;
  for (int y = 100; y < 300; ++y) pixels[y * kSurfaceWidth + 37] = 13;
  pixels[5 * kSurfaceWidth + 600] = 7;
  return pixels;
}

TEST(FittedPicture, TheScaleIsTheLargestWholeOneThatFits) {
  struct Case {
    int width, height, scale;
  };
  for (const Case& c : {Case{456, 312, 0}, Case{640, 479, 0}, Case{640, 480, 1}, Case{1279, 1000, 1},
                        Case{1280, 960, 2}, Case{2000, 1000, 2}}) {
    EXPECT_EQ(WholeScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
  }
}

// At a whole scale each pixel is a square, the surface centred on black.
TEST(FittedPicture, AtAWholeScaleEachPixelIsASquare) {
  const std::vector<std::uint8_t> surface = Lines();
  const IndexedPicture picture = FitSurface(surface.data(), 1300, 970);
  ASSERT_EQ(picture.width, 1300);
  ASSERT_EQ(picture.height, 970);
  const int left = 10, top = 5;  // (1300 - 1280) / 2, (970 - 960) / 2
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const bool inside = x >= left && x < left + 1280 && y >= top && y < top + 960;
      const int expected = inside ? surface[(y - top) / 2 * kSurfaceWidth + (x - left) / 2] : 0;
      ASSERT_EQ(At(picture, x, y), expected) << "(" << x << ", " << y << ")";
    }
  }
}

// Shrunk to xterm's 76 × 24 cells of 6 × 13, and stretched one way while shrunk the other, every line
// stays whole in its own colour, and no other colour comes in.
TEST(FittedPicture, ShrunkNoLineIsLostAndNoColourMixed) {
  const std::vector<std::uint8_t> surface = Lines();
  for (const auto& [width, height] : {std::pair{456, 312}, std::pair{900, 300}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const IndexedPicture picture = FitSurface(surface.data(), width, height);
    std::set<int> colours;
    for (const std::uint8_t pixel : picture.pixels) colours.insert(pixel);
    EXPECT_EQ(colours, (std::set<int>{0, 7, 13, 14}));
    const int lineY = Covering(320, height, kSurfaceHeight);
    const int lineX = Covering(37, width, kSurfaceWidth);
    for (int x = Covering(20, width, kSurfaceWidth); x <= Covering(479, width, kSurfaceWidth); ++x) {
      if (x != lineX) {
        EXPECT_EQ(At(picture, x, lineY), 14) << x;
      }
    }
    for (int y = Covering(100, height, kSurfaceHeight); y <= Covering(299, height, kSurfaceHeight); ++y) {
      EXPECT_EQ(At(picture, lineX, y), 13) << y;
    }
  }
}

}  // namespace
