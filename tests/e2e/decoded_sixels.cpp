/*
 * Decodes a sixel image in one pass, so that tests can compare its pixels and registers. The
 * number readers take the index by reference and leave it on the first byte they did not use,
 * where the loop goes on. The raster attributes size the grid, so they must come before the first
 * set pixel.
 */
#include "decoded_sixels.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

namespace e2e {
namespace {

int NumberAt(const std::string& text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return std::atoi(text.substr(start, at - start).c_str());
}

// A number without digits counts as 0, so the list is never empty: "1;;3" gives 1, 0, 3.
std::vector<int> NumbersAt(const std::string& text, std::size_t& at) {
  std::vector<int> numbers = {NumberAt(text, at)};
  while (at < text.size() && text[at] == ';') numbers.push_back(NumberAt(text, ++at));
  return numbers;
}

constexpr int kBandHeight = 6;

}  // namespace

DecodedSixels DecodeSixels(const std::string& text) {
  DecodedSixels decoded;
  EXPECT_EQ(text.substr(0, 2), "\033P");
  std::size_t at = text.find('q');
  if (at == std::string::npos) return decoded;
  decoded.parameters = text.substr(2, at - 2);
  ++at;
  int x = 0, band = 0, colour = 0;
  const auto set = [&](int bits) {
    for (int bit = 0; bit < kBandHeight; ++bit) {
      const int y = band * kBandHeight + bit;
      // Clear bits pass before the bounds check, so the last band may reach below the picture: at
      // height 8, band 1 covers rows 6 to 11 and may set only bits 0 and 1.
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
      decoded.ended = text.compare(at, 2, "\033\\") == 0;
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
      // One number only selects a register; five also define it: #1;2;0;0;67 sets register 1 to 67
      // % blue.
      if (numbers.size() == 5) {
        EXPECT_EQ(numbers[1], 2) << "RGB";
        decoded.registers[colour] = {numbers[2], numbers[3], numbers[4]};
      }
    } else if (c == '!') {
      const int count = NumberAt(text, ++at);
      // The byte after the count is the one repeated: !3~ fills three columns, as 0x7E - 0x3F has
      // all six bits set.
      for (int i = 0; i < count; ++i) set(text[at] - 0x3F);
      ++at;
    } else if (c == '$' || c == '-') {
      x = 0;
      // '$' stays in the band, so that another colour can be drawn over it; '-' moves six rows
      // down.
      band += c == '-';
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

const std::map<int, std::vector<int>>& VgaRegisters() {
  static const std::map<int, std::vector<int>> vga = {
      {0, {0, 0, 0}},      {1, {0, 0, 67}},      {2, {0, 67, 0}},      {3, {0, 67, 67}},
      {4, {67, 0, 0}},     {5, {67, 0, 67}},     {6, {67, 33, 0}},     {7, {67, 67, 67}},
      {8, {33, 33, 33}},   {9, {33, 33, 100}},   {10, {33, 100, 33}},  {11, {33, 100, 100}},
      {12, {100, 33, 33}}, {13, {100, 33, 100}}, {14, {100, 100, 33}}, {15, {100, 100, 100}},
  };
  return vga;
}

}  // namespace e2e
