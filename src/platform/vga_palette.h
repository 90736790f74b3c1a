#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The VGA's 16 default colours as 0xRRGGBB, from the DAC's 6-bit levels 0, 21, 42 and 63 (00, 55, AA, FF).
// Colour 6 is brown: its green is lowered to 21 rather than dark yellow's 42.
inline constexpr std::array<std::uint32_t, 16> kVgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace platform
