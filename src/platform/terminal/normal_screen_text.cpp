/*
 * Finds the rows that hold text, then walks their cells, adding a colour sequence only where the
 * foreground of visible characters changes.
 */
#include "platform/terminal/normal_screen_text.h"

// The function forms only: ncurses' macros (erase, clear, refresh ...) would clash with C++ names.
#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {
namespace {

// The reset comes first because setting a foreground does not end bold left on by the colour
// before.
std::string ForegroundSequence(const TextColourSequences& colours, int pcColour) {
  if (colours.depth == ColourDepth::None || colours.setForeground.empty()) return "";
  return colours.reset + (NeedsBold(colours.depth, pcColour) ? colours.bold : "") +
         tiparm(colours.setForeground.c_str(), TerminalColour(colours.depth, pcColour));
}

}  // namespace

std::string TextOnNormalScreen(const TextScreen& last, const TextColourSequences& colours,
                               const TerminalCharset& charset) {
  // Columns count from 1, so 0 means a blank row.
  const auto lastTextColumn = [&](int row) {
    int column = kColumns;
    while (column > 0 && last.At(column, row).character == ' ') --column;
    return column;
  };
  // On a blank screen this stops at kRows + 1, so the loop over rows never runs and the text is
  // empty.
  int firstRow = 1;
  while (firstRow <= kRows && lastTextColumn(firstRow) == 0) ++firstRow;
  int lastRow = kRows;
  while (lastRow >= firstRow && lastTextColumn(lastRow) == 0) --lastRow;

  std::string text;
  for (int row = firstRow; row <= lastRow; ++row) {
    // Matches no colour, so each row sets its own again after the reset that ended the row before.
    int colour = -1;
    for (int column = 1; column <= lastTextColumn(row); ++column) {
      const Cell& cell = last.At(column, row);
      if (cell.character != ' ' && (cell.attribute & 0x0F) != colour) {
        colour = cell.attribute & 0x0F;
        text += ForegroundSequence(colours, colour);
      }
      text += charset.EncodeCp866(std::string(1, static_cast<char>(cell.character)));
    }
    text += colours.reset + "\r\n";
  }
  return text;
}

}  // namespace platform
