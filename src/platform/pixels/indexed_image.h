#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A picture of the PC's display as the VGA holds it: one colour number (0..15) a pixel, row by row.
struct IndexedImage {
  IndexedImage(int width, int height) : width(width), height(height), colours(width * height, 0) {}

  std::uint8_t At(int x, int y) const { return colours[y * width + x]; }
  std::uint8_t& At(int x, int y) { return colours[y * width + x]; }

  int width;
  int height;
  std::vector<std::uint8_t> colours;
};

}  // namespace platform
