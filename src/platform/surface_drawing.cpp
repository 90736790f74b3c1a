#include "platform/surface_drawing.h"

#include <cstdlib>
#include <utility>

#include "platform/console_font.h"

namespace platform {

void PlotLine(Surface& surface, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  // One pixel per step along the major axis; a steep line walks down y with the roles of x and y swapped.
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  // Walking from the smaller end makes a line and its reverse the same pixels.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1;
  const int dy = std::abs(y2 - y1);
  const int yStep = y2 < y1 ? -1 : 1;
  // The minor coordinate moves on once the ideal line has passed the midpoint between two pixels;
  // a line exactly through the midpoint stays.
  int error = 2 * dy - dx;
  for (int x = x1, y = y1; x <= x2; ++x) {
    if (steep) {
      surface.Set(y, x, colour);
    } else {
      surface.Set(x, y, colour);
    }
    if (error > 0) {
      y += yStep;
      error -= 2 * dx;
    }
    error += 2 * dy;
  }
}

void PlotGlyph(Surface& surface, const std::array<std::uint8_t, 8>& glyph, int left, int top, GlyphTurn turn,
               std::uint8_t colour) {
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      if (!GlyphPixel(glyph[row], column)) continue;
      // Turned left, the glyph's top row becomes the cell's left column and its left edge the cell's foot.
      if (turn == GlyphTurn::Upright) {
        surface.Set(left + column, top + row, colour);
      } else {
        surface.Set(left + row, top + 7 - column, colour);
      }
    }
  }
}

}  // namespace platform
