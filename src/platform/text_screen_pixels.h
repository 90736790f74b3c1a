#pragma once

#include <cstdint>
#include <vector>

#include "platform/front_end.h"
#include "platform/text_screen.h"

namespace platform {

// The text screen as the VGA shows it: 80 × 25 cells of 8 × 16 pixels.
inline constexpr int kTextPixelWidth = kColumns * 8;
inline constexpr int kTextPixelHeight = kRows * 16;

// The screen's pixels, row by row, each a PC colour number: the characters in the console font, the
// text cursor where it is shown, and the mouse driver's text pointer, which shows its cell in
// inverted colours.
std::vector<std::uint8_t> RenderTextScreen(const TextScreen& screen, const PointerState& pointer);

}  // namespace platform
