#pragma once

#include "platform/text_screen.h"

namespace platform {

// The fewest rows the PC screen is shown in: its last row is blank on nearly every screen, and 80 × 24
// is the size most terminals open at.
inline constexpr int kFewestRows = kRows - 1;

// Which rows of the PC screen the terminal shows, and where.
struct ScreenView {
  bool fits = false;  // false where the terminal is too small, and shows a notice instead
  int firstRow = 1;   // the PC rows shown, 1-based: all 25, or 24 of them in a terminal of 24 rows
  int lastRow = kRows;
  int originColumn = 0;  // the terminal's column (0-based) of the PC's first column
  int topRow = 0;        // the terminal's row (0-based) of firstRow

  bool Shows(int pcRow) const { return fits && pcRow >= firstRow && pcRow <= lastRow; }
  int TerminalRow(int pcRow) const { return topRow + pcRow - firstRow; }
  // The terminal's row of the PC's first row, also where that row is not shown (then above the top).
  int OriginRow() const { return TerminalRow(1); }
  bool operator==(const ScreenView&) const = default;
};

// The view of the screen in a terminal of this size: centred where the terminal is larger. In 24 rows
// it shows rows 1–24, and rows 2–25 while the screen's last row holds something, so that nothing the
// program writes is ever hidden.
ScreenView ViewOf(const TextScreen& screen, int columns, int rows);

}  // namespace platform
