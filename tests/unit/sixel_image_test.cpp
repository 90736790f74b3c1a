#include "platform/terminal/sixel_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoded_sixels.h"

namespace {

using e2e::DecodedSixels;
using e2e::DecodeSixels;
using platform::IndexedPicture;
using platform::SixelImage;

// Every colour, in stripes and runs of every length, on a height that ends inside a band of six rows.
IndexedPicture EveryColour() {
  IndexedPicture picture{23, 17, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.pixels.push_back(static_cast<std::uint8_t>(x < 9 ? (x * y / 3) % 16 : y % 3 == 0 ? 14 : x / 7));
    }
  }
  return picture;
}

TEST(SixelImage, EveryPixelIsSetInTheRegisterOfItsPcColour) {
  const IndexedPicture picture = EveryColour();
  const DecodedSixels decoded = DecodeSixels(SixelImage(picture));
  EXPECT_TRUE(decoded.ended);
  // Square pixels, and the pixels that no colour sets kept as they are.
  EXPECT_EQ(decoded.parameters, "0;1;0");
  ASSERT_EQ(decoded.width, picture.width);
  ASSERT_EQ(decoded.height, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      EXPECT_EQ(decoded.pixels[y][x], picture.pixels[y * picture.width + x]) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(SixelImage, TheRegistersHoldTheVgaColours) {
  const DecodedSixels decoded = DecodeSixels(SixelImage({2, 1, {0, 14}}));
  EXPECT_EQ(decoded.registers, e2e::VgaRegisters());
  EXPECT_EQ(decoded.pixels, (std::vector<std::vector<int>>{{0, 14}}));
}

// Long runs of one sixel are sent as a count: a black picture as wide as xterm's takes a few bytes a band.
TEST(SixelImage, RunsAreCounted) {
  const IndexedPicture black{456, 12, std::vector<std::uint8_t>(456 * 12, 0)};
  const std::string sixels = SixelImage(black);
  EXPECT_NE(sixels.find("#0!456~-#0!456~\033\\"), std::string::npos) << sixels;
}

}  // namespace
