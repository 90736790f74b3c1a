#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// The 16 colours of the PC's VGA, as its DAC shows them by default: 0 black, 1 blue, 2 green, 3 cyan,
// 4 red, 5 magenta, 6 brown, 7 light grey, then the eight bright ones.
// Four colours a row, as the PC numbers them.
// clang-format off
inline constexpr std::array<Rgb, 16> kVgaPalette{{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// Pixels given as PC colours, as 8-bit red, green, blue and opaque alpha bytes, four a pixel: what the
// browser's canvas, libchafa and the window's texture take.
inline void ToRgba(const std::uint8_t* colours, std::size_t count, std::vector<std::uint8_t>& rgba) {
  rgba.resize(4 * count);
  for (std::size_t i = 0; i < count; ++i) {
    const Rgb colour = kVgaPalette[colours[i] & 0x0F];
    rgba[4 * i] = colour.red;
    rgba[4 * i + 1] = colour.green;
    rgba[4 * i + 2] = colour.blue;
    rgba[4 * i + 3] = 0xFF;
  }
}

}  // namespace platform
