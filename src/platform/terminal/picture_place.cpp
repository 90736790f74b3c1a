/*
 * Works out the picture's size and place in whole cells first, then the pixels of one cell, whose
 * cap depends on those cell counts.
 */
#include "platform/terminal/picture_place.h"

#include <algorithm>

#include "platform/text_screen.h"

namespace platform {
namespace {

constexpr int kPcCellWidth = 8;
constexpr int kPcCellHeight = 16;

// One cell's pixels along one side of the window; 0 where the window does not tell.
int CellPixels(int windowPixels, int windowCells) { return windowCells > 0 ? windowPixels / windowCells : 0; }

}  // namespace

PicturePlace PlacePicture(int columns, int rows, const winsize& window) {
  PicturePlace place{};
  // Both divisions round down, so the columns never exceed the terminal's: 100 × 30 gives 30 rows
  // and 96 columns, starting at column 3.
  place.area.rows = std::min(rows, columns * kRows / kColumns);
  place.area.columns = place.area.rows * kColumns / kRows;
  place.column = (columns - place.area.columns) / 2 + 1;
  place.row = (rows - place.area.rows) / 2 + 1;
  int cellWidth = CellPixels(window.ws_xpixel, window.ws_col);
  int cellHeight = CellPixels(window.ws_ypixel, window.ws_row);
  // One unknown side replaces both, so a reported size is never paired with a default one.
  if (cellWidth == 0 || cellHeight == 0) {
    cellWidth = kPcCellWidth;
    cellHeight = kPcCellHeight;
  }
  // Made smaller, the cells keep their shape.
  const int widest = kLargestPicturePixels / std::max(1, place.area.columns);
  const int highest = kLargestPicturePixels / std::max(1, place.area.rows);
  if (cellWidth > widest || cellHeight > highest) {
    // The tighter side sets the scale for both: over 80 × 25 cells, 102 × 204 pixels become 51 ×
    // 102.
    const double scale = std::min(static_cast<double>(widest) / cellWidth, static_cast<double>(highest) / cellHeight);
    cellWidth = std::max(1, static_cast<int>(cellWidth * scale));
    cellHeight = std::max(1, static_cast<int>(cellHeight * scale));
  }
  place.area.cellWidth = cellWidth;
  place.area.cellHeight = cellHeight;
  return place;
}

}  // namespace platform
