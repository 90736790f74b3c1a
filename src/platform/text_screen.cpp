/*
 * Holds the grid of cells and writes text into it at the cursor, in the current colour. Put and
 * Write raise the revision only when a cell really changes, so rewriting the same text leaves it
 * alone. Moving the cursor does not raise it either.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace platform {

TextScreen::TextScreen() { cells_.fill(Cell{}); }

void TextScreen::Clear() {
  cells_.fill(Cell{' ', static_cast<std::uint8_t>(colour_)});
  column_ = 1;
  row_ = 1;
  Changed();
}

void TextScreen::MoveCursor(int column, int row) {
  // Like the PC console, a position off the screen is ignored.
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  column_ = column;
  row_ = row;
}

// Four bits remain, so the attribute's background half stays 0: 1Fh becomes 0Fh.
void TextScreen::SetColour(int colour) { colour_ = colour & 0x0F; }

void TextScreen::Put(std::uint8_t character) {
  if (column_ > kColumns) return;  // past the last cell of the screen
  Cell& cell = cells_[Index(column_, row_)];
  const Cell written{character, static_cast<std::uint8_t>(colour_)};
  if (cell != written) {
    cell = written;
    Changed();
  }
  // In the last row the column may reach 81, which blocks further writing until the cursor is set
  // again.
  if (column_ < kColumns || row_ == kRows) {
    ++column_;
  } else {
    column_ = 1;
    ++row_;
  }
}

void TextScreen::Write(std::string_view cp866) {
  while (!cp866.empty() && column_ <= kColumns) {
    // From column 78, five characters split into three here and two on the next row.
    const std::size_t onRow = std::min<std::size_t>(cp866.size(), kColumns + 1 - column_);
    Cell* cells = &cells_[Index(column_, row_)];
    bool changed = false;
    for (std::size_t at = 0; at < onRow; ++at) {
      const Cell written{static_cast<std::uint8_t>(cp866[at]), static_cast<std::uint8_t>(colour_)};
      changed |= cells[at] != written;
      cells[at] = written;
    }
    if (changed) Changed();
    cp866.remove_prefix(onRow);
    column_ += static_cast<int>(onRow);
    if (column_ > kColumns && row_ < kRows) {
      column_ = 1;
      ++row_;
    }
  }
}

// On the last row this returns to its first column, so later text overwrites that row.
void TextScreen::NewLine() {
  column_ = 1;
  if (row_ < kRows) ++row_;
}

void TextScreen::SetCursorShown(bool shown) {
  if (cursorShown_ == shown) return;
  cursorShown_ = shown;
  Changed();
}

}  // namespace platform
