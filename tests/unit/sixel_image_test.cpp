#include "platform/terminal/sixel_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::IndexedPicture;
using platform::SixelImage;

// What a terminal makes of a sixel image: its size from the raster attributes, the colour registers it
// defines (each as percent red, green, blue) and the register that each pixel was last set in (-1 where
// none set it).
struct DecodedSixels {
  std::string parameters;  // those of the DCS, before the 'q'
  int width = 0;
  int height = 0;
  std::map<int, std::vector<int>> registers;
  std::vector<std::vector<int>> pixels;
  bool ended = false;  // with ESC backslash
};

int NumberAt(const std::string& text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return std::atoi(text.substr(start, at - start).c_str());
}

std::vector<int> NumbersAt(const std::string& text, std::size_t& at) {
  std::vector<int> numbers = {NumberAt(text, at)};
  while (at < text.size() && text[at] == ';') numbers.push_back(NumberAt(text, ++at));
  return numbers;
}

DecodedSixels Decode(const std::string& text) {
  DecodedSixels decoded;
  EXPECT_EQ(text.substr(0, 2), "\033P");
  std::size_t at = text.find('q');
  decoded.parameters = text.substr(2, at - 2);
  ++at;
  int x = 0, band = 0, colour = 0;
  const auto set = [&](int bits) {
    for (int bit = 0; bit < 6; ++bit) {
      const int y = band * 6 + bit;
      if ((bits >> bit & 1) == 0) continue;
      if (y >= decoded.height || x >= decoded.width) {
        ADD_FAILURE() << "a pixel at (" << x << ", " << y << ") outside the raster";
        continue;
      }
      decoded.pixels[y][x] = colour;
    }
    ++x;
  };
  while (at < text.size()) {
    const char c = text[at];
    if (c == '\033') {
      decoded.ended = text.substr(at) == "\033\\";
      break;
    }
    if (c == '"') {
      const std::vector<int> raster = NumbersAt(text, ++at);
      decoded.width = raster.at(2);
      decoded.height = raster.at(3);
      decoded.pixels.assign(decoded.height, std::vector<int>(decoded.width, -1));
    } else if (c == '#') {
      const std::vector<int> numbers = NumbersAt(text, ++at);
      colour = numbers[0];
      if (numbers.size() == 5) {
        EXPECT_EQ(numbers[1], 2) << "RGB";
        decoded.registers[colour] = {numbers[2], numbers[3], numbers[4]};
      }
    } else if (c == '!') {
      const int count = NumberAt(text, ++at);
      for (int i = 0; i < count; ++i) set(text[at] - 0x3F);
      ++at;
    } else if (c == '$') {
      x = 0;
      ++at;
    } else if (c == '-') {
      x = 0;
      ++band;
      ++at;
    } else if (c >= 0x3F && c <= 0x7E) {
      set(c - 0x3F);
      ++at;
    } else {
      ADD_FAILURE() << "unexpected byte " << static_cast<int>(c) << " at " << at;
      ++at;
    }
  }
  return decoded;
}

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
  const DecodedSixels decoded = Decode(SixelImage(picture));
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

// The 16 registers hold the VGA colours, in percent as near as it comes: 0xAA is 67 %, 0x55 33 %.
TEST(SixelImage, TheRegistersHoldTheVgaColours) {
  const DecodedSixels decoded = Decode(SixelImage({2, 1, {0, 14}}));
  const std::map<int, std::vector<int>> vga = {
      {0, {0, 0, 0}},      {1, {0, 0, 67}},      {2, {0, 67, 0}},      {3, {0, 67, 67}},
      {4, {67, 0, 0}},     {5, {67, 0, 67}},     {6, {67, 33, 0}},     {7, {67, 67, 67}},
      {8, {33, 33, 33}},   {9, {33, 33, 100}},   {10, {33, 100, 33}},  {11, {33, 100, 100}},
      {12, {100, 33, 33}}, {13, {100, 33, 100}}, {14, {100, 100, 33}}, {15, {100, 100, 100}},
  };
  EXPECT_EQ(decoded.registers, vga);
  EXPECT_EQ(decoded.pixels, (std::vector<std::vector<int>>{{0, 14}}));
}

// Long runs of one sixel are sent as a count: a black picture as wide as xterm's takes a few bytes a band.
TEST(SixelImage, RunsAreCounted) {
  const IndexedPicture black{456, 12, std::vector<std::uint8_t>(456 * 12, 0)};
  const std::string sixels = SixelImage(black);
  EXPECT_NE(sixels.find("#0!456~-#0!456~\033\\"), std::string::npos) << sixels;
}

}  // namespace
