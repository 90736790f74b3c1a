#pragma once

#include <array>
#include <cstdint>

// The PC's bitmap fonts, indexed by code page 866 code, read at build time from Debian's console fonts.
// Each glyph is 8 pixels wide, one byte a row, bit 7 the leftmost pixel.
namespace platform {

// The VGA text mode's 8 × 16 characters.
extern const std::array<std::array<std::uint8_t, 16>, 256> kTextFont;

// The 8 × 8 bitmap font of the graphics screen.
extern const std::array<std::array<std::uint8_t, 8>, 256> kGraphicsFont;

inline bool GlyphPixel(std::uint8_t row, int x) { return (row >> (7 - x)) & 1; }

}  // namespace platform
