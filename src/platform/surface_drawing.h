#pragma once

#include <array>
#include <cstdint>

#include "platform/surface.h"

// Pixel drawing on the graphics surface, for the graphics library's lines and texts.
namespace platform {

// The pixels of the integer line algorithm (Bresenham's) between two points, both end points drawn.
// The pixels are the same whichever end is given first.
void PlotLine(Surface& surface, int x1, int y1, int x2, int y2, std::uint8_t colour);

// How a glyph stands: upright, or turned a quarter to the left so that text runs bottom to top.
enum class GlyphTurn { Upright, Left };

// The set pixels of an 8 × 8 glyph in the colour, its cell's top left corner at (left, top); the
// pixels that are not set are left as they were.
void PlotGlyph(Surface& surface, const std::array<std::uint8_t, 8>& glyph, int left, int top, GlyphTurn turn,
               std::uint8_t colour);

}  // namespace platform
