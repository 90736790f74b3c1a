/*
 * Checks the program's icon as a picture of palette indices and as RGBA bytes at several sizes.
 * The RGBA tests work out their expected colours from the picture and the VGA palette, so the two
 * forms cannot drift apart.
 */
#include "platform/pixels/program_icon.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/vga_palette.h"

namespace {

using platform::kProgramIconDrawnSize;

platform::Rgb PixelAt(const std::vector<std::uint8_t>& rgba, int size, int x, int y) {
  // Rows follow one another from the top, four bytes a pixel.
  const std::size_t at = 4 * (static_cast<std::size_t>(y) * size + x);
  EXPECT_EQ(rgba[at + 3], 0xFF) << "opaque, as the PC's screen";
  return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

TEST(ProgramIcon, EachLineIsDrawnInItsTitleScreenColourOnBlack) {
  const platform::IndexedImage picture = platform::ProgramIconPicture();
  ASSERT_EQ(picture.width, kProgramIconDrawnSize);
  ASSERT_EQ(picture.height, kProgramIconDrawnSize);
  const std::uint8_t colourOfLine[] = {15, 3, 2, 4};  // banner white, title cyan, menu green, exit red
  for (int line = 0; line < 4; ++line) {
    std::set<std::uint8_t> colours;
    for (int y = 8 * line; y < 8 * line + 8; ++y) {
      for (int x = 0; x < kProgramIconDrawnSize; ++x) colours.insert(picture.At(x, y));
    }
    // Equal sets mean that black and the line's colour both occur and no third colour does.
    EXPECT_EQ(colours, (std::set<std::uint8_t>{0, colourOfLine[line]})) << "line " << line;
  }
}

TEST(ProgramIcon, MultiplesOfTheDrawnSizeRepeatItsPixelsAndSmallerSizesAverageThem) {
  const platform::IndexedImage picture = platform::ProgramIconPicture();
  for (const int factor : {1, 2, 8}) {
    const int size = factor * kProgramIconDrawnSize;
    const std::vector<std::uint8_t> rgba = platform::ProgramIconRgba(size);
    ASSERT_EQ(rgba.size(), 4u * size * size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        ASSERT_EQ(PixelAt(rgba, size, x, y), platform::kVgaPalette[picture.At(x / factor, y / factor)])
            << size << " pixels, at " << x << ", " << y;
      }
    }
  }
  const int half = kProgramIconDrawnSize / 2;
  const std::vector<std::uint8_t> small = platform::ProgramIconRgba(half);
  for (int y = 0; y < half; ++y) {
    for (int x = 0; x < half; ++x) {
      int red = 0;
      for (const int dy : {0, 1}) {
        for (const int dx : {0, 1}) red += platform::kVgaPalette[picture.At(2 * x + dx, 2 * y + dy)].red;
      }
      // Adding 2 before dividing by 4 rounds to the nearest value: a sum of 170 gives 43, where
      // plain division would give 42.
      EXPECT_EQ(PixelAt(small, half, x, y).red, (red + 2) / 4) << x << ", " << y;
    }
  }
}

}  // namespace
