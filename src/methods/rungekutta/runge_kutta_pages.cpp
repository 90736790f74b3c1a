/*
 * Turns the pages of a table longer than ten rows with the mouse. A loop reads the mouse, lights
 * the line under it in yellow and, on a press over the pages line, moves the first row shown,
 * which decides both the button's text and the rows drawn. The first page must already stand on
 * the screen, since only a turn draws rows.
 */
#include "methods/rungekutta/runge_kutta_pages.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "console/screen_hint.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"

namespace {

constexpr int kPageButtonRow = kRungeKuttaPageLineRow;  // hit on the 0-based MouseRow 10
constexpr int kPageButtonColumn = 14;
constexpr int kFirstTableRow = 12;
constexpr int kRuleWidth = 60;

// The page button's text, as wide as the rule it stands in place of: which rows are shown, and that a
// click shows the next ones.
std::string PageButton(int first, int lines) {
  const int last = std::min(first + kRungeKuttaPageRows, lines);
  const std::string text = " СТРОКИ " + std::to_string(first + 1) + "-" + std::to_string(last) + " ИЗ " +
                           std::to_string(lines) + " ∙ ДАЛЕЕ ";
  // An odd remainder puts the extra shade on the right: for rows 1-10 of 25 the text takes 27
  // cells and leaves 33, 16 before it and 17 after.
  const int shades = kRuleWidth - TextLength(text);
  std::string button;
  for (int at = 0; at < shades / 2; ++at) button += "▓";
  button += text;
  for (int at = 0; at < shades - shades / 2; ++at) button += "▓";
  return button;
}

void DrawPageButton(int first, int lines, int colour) {
  MoveCursor(kPageButtonColumn, kPageButtonRow);
  SetTextColour(colour);
  WriteText(PageButton(first, lines));
}

// The rows are blanked first because the last page may be shorter, and red is set because the rows
// are written in the colour last set.
void ShowPage(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps, int first) {
  SetTextColour(kRed);
  for (int row = kFirstTableRow; row < kFirstTableRow + kRungeKuttaPageRows; ++row) {
    MoveCursor(1, row);
    WriteText(std::string(80, ' '));
  }
  WriteRungeKuttaRows(equation, steps, first);
}

bool OnLine(int row) { return InLineColumns(MouseCol) && MouseRow == row - 1; }

}  // namespace

void RunRungeKuttaPages(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps) {
  const int lines = static_cast<int>(steps.size());
  int first = 0;
  DrawPageButton(first, lines, kCyan);
  SetKeyTargets({kPageButtonRow, kReturnButtonRow}, kReturnButtonRow);
  SetScreenHint("Щелчок по строке страниц — следующие десять строк, Esc — вернуться в меню",
                "Click the pages line: the next ten rows; Esc: back to the menu");
  bool done = false;
  bool left = false;
  bool right = false;
  bool leftBefore = false;  // a page turns once for each press, however long the button is held
  while (!done) {
    // Kept before each new reading, so that a button pressed elsewhere and dragged onto the pages
    // line turns nothing.
    leftBefore = left;
    ReadMouse(MouseCol, MouseRow, left, right);
    ConvertToCells(MouseCol, MouseRow);
    if (OnLine(kReturnButtonRow)) {
      DrawLine(kReturnButtonRow, kYellow, kReturnButton);
      HideMouse();
      if (left) {
        done = true;
        PlayButtonClick();
      }
      continue;
    }
    DrawLine(kReturnButtonRow, kRed, kReturnButton);
    if (OnLine(kPageButtonRow)) {
      HideMouse();
      if (left && !leftBefore) {
        // With 25 steps first goes 0, 10, 20 and back to 0; with 20 it goes back after 10, so that
        // no empty page comes.
        first = first + kRungeKuttaPageRows < lines ? first + kRungeKuttaPageRows : 0;
        ShowPage(equation, steps, first);
      }
      DrawPageButton(first, lines, kYellow);
    } else {
      DrawPageButton(first, lines, kCyan);
      ShowMouse();
    }
  }
}
