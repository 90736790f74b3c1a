#include "platform/text_screen_pixels.h"

#include "platform/console_font.h"

namespace platform {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
// The VGA's text cursor for 16-line cells: an underline on scan lines 13 and 14.
constexpr int kCursorFirstLine = 13;
constexpr int kCursorLastLine = 14;

// The mouse driver's default text pointer keeps the character and applies the screen mask 77h and
// the cursor mask 77h to the attribute: blink and intensity go, foreground and background invert.
std::uint8_t PointerAttribute(std::uint8_t attribute) { return (attribute & 0x77) ^ 0x77; }

void DrawCell(std::vector<std::uint8_t>& pixels, int column, int row, const Cell& cell, bool cursor) {
  const std::uint8_t foreground = cell.attribute & 0x0F;
  const std::uint8_t background = cell.attribute >> 4 & 0x0F;
  const auto& glyph = kTextFont[cell.character];
  for (int line = 0; line < kCellHeight; ++line) {
    const bool cursorLine = cursor && line >= kCursorFirstLine && line <= kCursorLastLine;
    std::uint8_t* out = &pixels[((row - 1) * kCellHeight + line) * kTextPixelWidth + (column - 1) * kCellWidth];
    for (int x = 0; x < kCellWidth; ++x) {
      out[x] = cursorLine || GlyphPixel(glyph[line], x) ? foreground : background;
    }
  }
}

}  // namespace

std::vector<std::uint8_t> RenderTextScreen(const TextScreen& screen, const PointerState& pointer) {
  std::vector<std::uint8_t> pixels(kTextPixelWidth * kTextPixelHeight);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      Cell cell = screen.At(column, row);
      if (pointer.visible && pointer.column == column - 1 && pointer.row == row - 1) {
        cell.attribute = PointerAttribute(cell.attribute);
      }
      const bool cursor = screen.CursorShown() && screen.CursorColumn() == column && screen.CursorRow() == row;
      DrawCell(pixels, column, row, cell, cursor);
    }
  }
  return pixels;
}

}  // namespace platform
