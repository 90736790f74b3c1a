#include "platform/terminal/screen_view.h"

#include <algorithm>

namespace platform {
namespace {

// The screen's background is always black, so only a character or the text cursor shows on a row.
bool LastRowInUse(const TextScreen& screen) {
  if (screen.CursorShown() && screen.CursorRow() == kRows) return true;
  for (int column = 1; column <= kColumns; ++column) {
    if (screen.At(column, kRows).character != ' ') return true;
  }
  return false;
}

}  // namespace

ScreenView ViewOf(const TextScreen& screen, int columns, int rows) {
  ScreenView view;
  view.fits = columns >= kColumns && rows >= kFewestRows;
  const int shownRows = std::clamp(rows, 0, kRows);
  view.firstRow = shownRows < kRows && LastRowInUse(screen) ? kRows - shownRows + 1 : 1;
  view.lastRow = view.firstRow + shownRows - 1;
  view.originColumn = std::max(0, (columns - kColumns) / 2);
  view.topRow = std::max(0, (rows - kRows) / 2);
  return view;
}

}  // namespace platform
