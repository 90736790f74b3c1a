#include "platform/pixels/text_renderer.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/console_font.h"
#include "platform/pixels/mouse_pointer.h"
#include "platform/text_pointer.h"

namespace platform {
namespace {

// The attribute's high nibble is the background; its top bit would make the character blink on a PC, which
// nothing in the program asks for, so only the three colour bits are drawn.
std::uint8_t Background(std::uint8_t attribute) { return (attribute >> 4) & 0x07; }
std::uint8_t Foreground(std::uint8_t attribute) { return attribute & 0x0F; }

// A glyph row's eight pixels as masks, all at once: byte x of a row's mask is 0xFF where its pixel x is
// the foreground's. Drawing a row this way, rather than pixel by pixel, makes the whole screen several
// times quicker to draw, which every hover change does.
using RowMasks = std::array<std::uint64_t, 256>;

RowMasks MakeRowMasks() {
  RowMasks masks{};
  for (int row = 0; row < 256; ++row) {
    std::array<std::uint8_t, kCellWidth> bytes{};
    for (int x = 0; x < kCellWidth; ++x) bytes[x] = GlyphPixel(static_cast<std::uint8_t>(row), x) ? 0xFF : 0x00;
    std::memcpy(&masks[row], bytes.data(), sizeof masks[row]);
  }
  return masks;
}

void DrawCell(IndexedImage& image, int column, int row, std::uint8_t character, std::uint8_t attribute) {
  static_assert(kCellWidth == sizeof(std::uint64_t));
  static const RowMasks masks = MakeRowMasks();
  constexpr std::uint64_t kEveryByte = 0x0101010101010101;
  const std::uint64_t foreground = kEveryByte * Foreground(attribute);
  const std::uint64_t background = kEveryByte * Background(attribute);
  const auto& glyph = kTextFont[character];
  const int left = (column - 1) * kCellWidth;
  const int top = (row - 1) * kCellHeight;
  for (int y = 0; y < kCellHeight; ++y) {
    const std::uint64_t mask = masks[glyph[y]];
    const std::uint64_t pixels = (foreground & mask) | (background & ~mask);
    std::memcpy(&image.At(left, top + y), &pixels, sizeof pixels);
  }
}

// The VGA draws its cursor over the glyph in the cell's foreground colour.
void DrawCursor(IndexedImage& image, int column, int row, std::uint8_t attribute) {
  const int left = (column - 1) * kCellWidth;
  const int top = (row - 1) * kCellHeight;
  for (int y = kCursorFirstLine; y <= kCursorLastLine; ++y) {
    for (int x = 0; x < kCellWidth; ++x) image.At(left + x, top + y) = Foreground(attribute);
  }
}

}  // namespace

void RenderTextScreen(const TextScreen& screen, const PointerState& pointer, IndexedImage& image) {
  for (int row = 1; row <= kRows; ++row) RenderTextRow(screen, pointer, row, image);
}

void RenderTextRow(const TextScreen& screen, const PointerState& pointer, int row, IndexedImage& image) {
  const auto attributeAt = [&](int column) {
    const std::uint8_t attribute = screen.At(column, row).attribute;
    const bool underPointer = pointer.visible && pointer.column == column - 1 && pointer.row == row - 1;
    return underPointer ? PointerAttribute(attribute) : attribute;
  };
  for (int column = 1; column <= kColumns; ++column) {
    DrawCell(image, column, row, screen.At(column, row).character, attributeAt(column));
  }
  // After the screen's very last cell has been written the cursor stands beyond it, off the screen.
  const int column = screen.CursorColumn();
  if (screen.CursorShown() && screen.CursorRow() == row && column <= kColumns) {
    DrawCursor(image, column, row, attributeAt(column));
  }
}

}  // namespace platform
