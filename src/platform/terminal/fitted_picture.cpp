/*
 * Makes a picture of the requested size from the surface's colour numbers in one of two ways,
 * chosen by the whole scale. From 1 up, surface pixels are repeated as squares; at 0, each picture
 * pixel looks back at its block of surface pixels and picks one colour from it.
 */
#include "platform/terminal/fitted_picture.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/surface.h"

namespace platform {
namespace {

IndexedPicture Black(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 0)};
}

IndexedPicture Scaled(const std::uint8_t* surfacePixels, int width, int height, int scale) {
  IndexedPicture picture = Black(width, height);
  // The scale fits, so neither margin is negative; an odd pixel left over goes to the right or the
  // bottom.
  const int left = (width - kSurfaceWidth * scale) / 2;
  const int top = (height - kSurfaceHeight * scale) / 2;
  for (int y = 0; y < kSurfaceHeight * scale; ++y) {
    const std::uint8_t* from = surfacePixels + static_cast<std::size_t>(y / scale) * kSurfaceWidth;
    std::uint8_t* to = &picture.pixels[static_cast<std::size_t>(top + y) * width + left];
    for (int x = 0; x < kSurfaceWidth * scale; ++x) to[x] = from[x / scale];
  }
  return picture;
}

// The surface's pixels, from the first to the one before the last, that the picture's pixel `at` of
// `pixels` stands for: at least one.
struct Share {
  int first, last;
};
// With 300 pixels for 640, pixel 1 stands for 2 and 3. The max matters where this direction is
// enlarged because only the other is too small: with 1000 for 640, pixel 0 would otherwise get the
// empty range 0 to 0.
Share ShareOf(int at, int pixels, int surfacePixels) {
  const int first = at * surfacePixels / pixels;
  return {first, std::max(first + 1, (at + 1) * surfacePixels / pixels)};
}

// The colour most of the share's lit pixels have; 0 where none is lit.
std::uint8_t LitColour(const std::uint8_t* surfacePixels, Share across, Share down) {
  std::array<int, 16> count{};
  for (int y = down.first; y < down.last; ++y) {
    const std::uint8_t* row = surfacePixels + static_cast<std::size_t>(y) * kSurfaceWidth;
    for (int x = across.first; x < across.last; ++x) ++count[row[x] & 0x0F];
  }
  // Black must not outvote a thin line. With all counts at zero the first is the maximum, which
  // gives 0; equal counts go to the lower colour number.
  count[0] = 0;
  return static_cast<std::uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

IndexedPicture Stretched(const std::uint8_t* surfacePixels, int width, int height) {
  IndexedPicture picture = Black(width, height);
  for (int y = 0; y < height; ++y) {
    const Share down = ShareOf(y, height, kSurfaceHeight);
    for (int x = 0; x < width; ++x) {
      picture.pixels[static_cast<std::size_t>(y) * width + x] =
          LitColour(surfacePixels, ShareOf(x, width, kSurfaceWidth), down);
    }
  }
  return picture;
}

}  // namespace

int WholeScale(int width, int height) { return std::min(width / kSurfaceWidth, height / kSurfaceHeight); }

IndexedPicture FitSurface(const std::uint8_t* surfacePixels, int width, int height) {
  const int scale = WholeScale(width, height);
  return scale > 0 ? Scaled(surfacePixels, width, height, scale) : Stretched(surfacePixels, width, height);
}

}  // namespace platform
