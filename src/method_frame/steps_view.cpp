/*
 * Shows a method's steps as pages that the user turns with the mouse or the keys. RunStepsView
 * holds the page number and runs one page at a time; a page's loop ends with a Turn, from which
 * the next number follows. Text pages are drawn whole once by DrawStepsPage, and then just their
 * buttons are redrawn while the loop polls; a page with a drawing function runs in graphics mode
 * instead. Screen positions are 1-based, while the mouse cells in the shared MouseCol and MouseRow
 * are 0-based.
 */
#include "method_frame/steps_view.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/graphics.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "console/screen_hint.h"
#include "method_frame/screen_lines.h"
#include "method_frame/steps_line_rows.h"
#include "platform/cp866.h"
#include "report/report_writers.h"

using platform::KeyCode;

namespace {

constexpr int kTitleRow = 3;
constexpr int kHeadingRow = 5;
constexpr int kFirstContentRow = 6;
constexpr int kLastContentRow = kLastStepsRow;
// The content takes rows 6 to 21, right above the top line of the buttons' frame on row 22. Moving
// either end without kStepsPageRows stops the build.
static_assert(kLastContentRow - kFirstContentRow + 1 == kStepsPageRows);
constexpr int kLineTextColumn = 3;
constexpr int kDarkGrey = 8;  // a button that leads nowhere from this page
constexpr int kScreenWidth = 80;

// The three buttons between the bars of the frame on row 23, each with its first column. The PC's code page
// has no arrows: its lines draw them.
constexpr std::string_view kButtonsTop = "┌────────────────┬───────────────┬────────────────┐";
constexpr std::string_view kButtonsBottom = "└────────────────┴───────────────┴────────────────┘";
constexpr int kButtonRow = 23;
enum class Button { None, Back, Next, Leave };
struct ButtonPlace {
  Button button;
  std::string_view text;
  int column;
};
// The columns follow from the texts' widths: the bar at 15, 16 characters from 16, the bar at 32,
// 15 from 33, the bar at 48, 16 from 49 and the last bar at 65. A text of another width needs new
// columns here and new frame lines above.
constexpr ButtonPlace kButtons[] = {
    {Button::Back, "   <── НАЗАД    ", 16},
    {Button::Next, "   ДАЛЕЕ ──>   ", 33},
    {Button::Leave, "   ВЕРНУТЬСЯ    ", 49},
};

// The code page has one byte for a character, so the size in bytes is the width in cells.
int Width(std::string_view utf8) { return static_cast<int>(platform::Cp866OfUtf8(utf8).size()); }

// The text, cut at the screen's right edge, which it would otherwise run over into the next row.
void WriteAt(int column, int row, int colour, std::string_view text) {
  MoveCursor(column, row);
  SetTextColour(colour);
  const std::string cp866 = platform::Cp866OfUtf8(text);
  // The cut is made in the code page, where a byte is a whole character. From column 78 there is
  // room for 3; past column 81 the difference is negative and would become a huge length as a
  // size_t, hence the max.
  WriteText(platform::Utf8OfCp866(cp866.substr(0, static_cast<std::size_t>(std::max(0, kScreenWidth + 1 - column)))));
}

void WriteCentred(int row, int colour, std::string_view text) {
  // A text of 20 characters starts at column 31; one wider than the screen starts at column 1 and
  // loses its end in WriteAt.
  WriteAt(std::max(1, (kScreenWidth - Width(text)) / 2 + 1), row, colour, text);
}

// The button under the pointer's cell, or none.
Button ButtonAt(int column, int row) {
  if (row != kButtonRow - 1) return Button::None;
  for (const ButtonPlace& place : kButtons) {
    // The button at column 16 with 16 characters answers on the 0-based columns 15 to 30; the bars
    // between the buttons belong to none. A greyed button is reported too, and RunStepsView keeps
    // the page number in range.
    if (column >= place.column - 1 && column < place.column - 1 + Width(place.text)) return place.button;
  }
  return Button::None;
}

void DrawButtons(int page, int count, Button hovered) {
  WriteAt(kLineColumn, kButtonRow, kRed, "│");
  for (const ButtonPlace& place : kButtons) {
    // Grey goes before the hover's yellow, so a button that leads nowhere does not light up. The
    // page is 0-based, and with a single page both Back and Next are grey.
    const bool leadsNowhere =
        (place.button == Button::Back && page == 0) || (place.button == Button::Next && page == count - 1);
    const int colour = leadsNowhere ? kDarkGrey : place.button == hovered ? kYellow : kRed;
    WriteAt(place.column, kButtonRow, colour, place.text);
    WriteAt(place.column + Width(place.text), kButtonRow, kRed, "│");
  }
}

// A table in box lines, centred: headings in green, numbers right-aligned in cyan, a changed cell white and
// the zero element light red. Gives the row after it.
int DrawTable(const report::Table& table, int row) {
  // Each column is as wide as its widest heading or cell, plus a blank on either side. Every row
  // needs at least as many cells as there are headings, since the cells are read by the heading's
  // index.
  std::vector<int> widths;
  for (std::size_t column = 0; column < table.headings.size(); ++column) {
    int width = Width(table.headings[column]);
    for (const auto& cells : table.rows) width = std::max(width, Width(cells[column].text));
    widths.push_back(width + 2);
  }
  // The left bar, then each column with the bar on its right: widths 5 and 8 make 1 + 6 + 9 = 16,
  // and the table starts at column 33.
  int total = 1;
  for (const int width : widths) total += width + 1;
  const int left = std::max(1, (kScreenWidth - total) / 2 + 1);
  const auto rule = [&](std::string_view first, std::string_view middle, std::string_view last) {
    std::string line(first);
    for (std::size_t column = 0; column < widths.size(); ++column) {
      for (int at = 0; at < widths[column]; ++at) line += "─";
      line += column + 1 < widths.size() ? middle : last;
    }
    return line;
  };
  const auto cellsRow = [&](int at, const std::vector<report::Cell>& cells, bool headings) {
    WriteAt(left, at, kGreen, "│");
    int column = left + 1;
    for (std::size_t index = 0; index < widths.size(); ++index) {
      const report::Cell& cell = cells[index];
      const int colour = headings                             ? kGreen
                         : cell.mark == report::Mark::Zero    ? kLightRed
                         : cell.mark == report::Mark::Changed ? kWhite
                                                              : kCyan;
      // A number ends one blank before the bar: in a width of 8, a text of 4 characters is moved 3
      // to the right.
      const int pad = widths[index] - 1 - Width(cell.text);
      WriteAt(cell.number ? column + pad : column + 1, at, colour, cell.text);
      WriteAt(column + widths[index], at, kGreen, "│");
      column += widths[index] + 1;
    }
  };
  // The top line, the headings, the line under them and the bottom line are the four rows that
  // kStepsTableFrameRows adds in BlockHeight.
  WriteAt(left, row++, kGreen, rule("┌", "┬", "┐"));
  std::vector<report::Cell> headings;
  for (const std::string& heading : table.headings) headings.push_back(report::Words(heading));
  cellsRow(row++, headings, true);
  WriteAt(left, row++, kGreen, rule("├", "┼", "┤"));
  for (const auto& cells : table.rows) cellsRow(row++, cells, false);
  WriteAt(left, row++, kGreen, rule("└", "┴", "┘"));
  return row;
}

// The rows a block takes, which have to agree with how far DrawBlocks moves down for it; otherwise
// the choice of blank rows there goes wrong.
int BlockHeight(const report::Block& block) {
  switch (block.kind) {
    case report::Block::Kind::Line: return static_cast<int>(StepsLineRows(block.text).size());
    case report::Block::Kind::Message: return 1;
    case report::Block::Kind::Table: return static_cast<int>(block.table.rows.size()) + kStepsTableFrameRows;
  }
  return 1;
}

// The blocks from the top of the page's rows, with a blank row before the first and between blocks of two
// kinds where there is room for them.
void DrawBlocks(const std::vector<report::Block>& blocks) {
  int height = 0;
  int changesOfKind = 0;
  for (std::size_t at = 0; at < blocks.size(); ++at) {
    height += BlockHeight(blocks[at]);
    if (at > 0 && blocks[at].kind != blocks[at - 1].kind) ++changesOfKind;
  }
  // The blank rows come all together or not at all. With two changes of kind, blocks of 13 rows
  // need 13 + 2 + 1 = 16 and are spaced; blocks of 14 rows stand close together from the first
  // row.
  const bool spaced = height + changesOfKind + 1 <= kLastContentRow - kFirstContentRow + 1;
  int row = kFirstContentRow + (spaced ? 1 : 0);
  for (std::size_t at = 0; at < blocks.size(); ++at) {
    const report::Block& block = blocks[at];
    if (spaced && at > 0 && block.kind != blocks[at - 1].kind) ++row;
    switch (block.kind) {
      case report::Block::Kind::Line:
        for (const std::string& text : StepsLineRows(block.text)) WriteAt(kLineTextColumn, row++, kCyan, text);
        break;
      case report::Block::Kind::Message: WriteCentred(row++, kLightRed, block.text); break;
      case report::Block::Kind::Table: row = DrawTable(block.table, row); break;
    }
  }
}

// What a page's loop asks of RunStepsView, whether it came from a key or a button. Stay keeps the
// page number.
enum class Turn { Stay, Back, Next, First, Last, Leave };

Turn TurnOfKey(KeyCode key) {
  switch (key) {
    case KeyCode::Left:
    case KeyCode::PageUp: return Turn::Back;
    case KeyCode::Right:
    case KeyCode::PageDown: return Turn::Next;
    case KeyCode::Home: return Turn::First;
    case KeyCode::End: return Turn::Last;
    case KeyCode::Escape: return Turn::Leave;
    default: return Turn::Stay;
  }
}

Turn TurnOfButton(Button button) {
  switch (button) {
    case Button::Back: return Turn::Back;
    case Button::Next: return Turn::Next;
    case Button::Leave: return Turn::Leave;
    case Button::None: return Turn::Stay;
  }
  return Turn::Stay;
}

// The keys that TurnOfKey gives a meaning to; the two lists have to change together.
const std::vector<KeyCode> kPageKeys = {KeyCode::Left, KeyCode::Right, KeyCode::PageUp, KeyCode::PageDown,
                                        KeyCode::Home, KeyCode::End,   KeyCode::Escape};

void ShowPageHint() {
  SetScreenHint("←/→, PgUp/PgDn — листать, Home/End — первый/последний шаг, Esc — вернуться",
                "Left/Right, PgUp/PgDn: turn the pages, Home/End: first/last step, Esc: back to the results");
}

// A text page until a button or a key turns it; the buttons answer a press, not a held button.
Turn RunTextPage(std::string_view methodTitle, const report::Screen& page, int number, int count) {
  DrawStepsPage(methodTitle, page, number, count);
  SetKeyTargets({kButtonRow}, kNoEscapeLine, kPageKeys);
  SetScreenReading(report::ReadAloud(page));
  ShowPageHint();
  bool left = false;
  bool right = false;
  bool wasDown = true;  // a button still held from the click that turned here turns nothing
  for (;;) {
    ReadMouse(MouseCol, MouseRow, left, right);
    ConvertToCells(MouseCol, MouseRow);
    const Button hovered = ButtonAt(MouseCol, MouseRow);
    DrawButtons(number, count, hovered);
    if (hovered == Button::None) {
      ShowMouse();
    } else {
      HideMouse();
    }
    // A press counts on the pass where the button goes down, so holding it does not run through
    // the pages.
    const bool pressed = left && !wasDown;
    wasDown = left;
    if (pressed && hovered != Button::None) {
      // Turning a page is silent; leaving waits for the three tones to end.
      if (hovered == Button::Leave) PlayButtonClick();
      return TurnOfButton(hovered);
    }
    // Even a key that means Stay ends this loop, and RunStepsView then draws the same page again.
    if (const std::optional<KeyCode> key = TakeLoopKey()) return TurnOfKey(*key);
  }
}

// A graphics page until a click (back to the page before it) or a key turns it.
Turn RunGraphicsPage(const StepsPage& page) {
  int driver = kDetect;
  int mode;
  InitGraph(driver, mode, "");
  // Without graphics the view goes back to the page before, so this relies on a text page standing
  // ahead of the graphics one.
  if (driver == kGraphicsNotDetected) return Turn::Back;
  page.drawGraphics();
  // The colour is set again because the page's drawing may have left another one.
  SetColor(kLightGrey);
  OutTextXY(8, 468, "Щелчок или <──, PgUp, Home - к таблице, Esc - вернуться");
  SetKeyTargets({}, kNoEscapeLine, kPageKeys);
  SetScreenHint("Щелчок или ←, PgUp, Home — к таблице, Esc — вернуться",
                "Click or Left, PgUp, Home: back to the table, Esc: back to the results");
  bool left = false;
  bool right = false;
  bool wasDown = true;
  Turn turn = Turn::Stay;
  while (turn == Turn::Stay) {
    ReadMouse(MouseCol, MouseRow, left, right);
    if (left && !wasDown) turn = Turn::Back;
    wasDown = left;
    // A key taken in the same pass as a click replaces the click's turn.
    if (const std::optional<KeyCode> key = TakeLoopKey()) turn = TurnOfKey(*key);
    if (turn == Turn::Next || turn == Turn::Last) turn = Turn::Stay;  // this is the last page
  }
  CloseGraph();
  // The text screen is back after CloseGraph, and its cursor has to be hidden again for the pages.
  HideTextCursor();
  return turn;
}

}  // namespace

// Draws the whole page with no button hovered. The number is 0-based and the heading counts from
// 1, so number 0 of 5 shows as (1/5). Keys and hints are left to the caller.
void DrawStepsPage(std::string_view methodTitle, const report::Screen& page, int number, int count) {
  ClearScreen();
  DrawLine(kTitleRow - 1, kGreen, kShadedLine);
  DrawLine(kTitleRow, kGreen, methodTitle);
  DrawLine(kTitleRow + 1, kGreen, kShadedLine);
  WriteCentred(kHeadingRow, kWhite,
               page.title + "  (" + std::to_string(number + 1) + "/" + std::to_string(count) + ")");
  DrawBlocks(page.blocks);
  DrawLine(kButtonRow - 1, kRed, kButtonsTop);
  DrawButtons(number, count, Button::None);
  DrawLine(kButtonRow + 1, kRed, kButtonsBottom);
}

// Needs at least one page, as the first is read before anything else. It returns on Leave alone,
// with the screen cleared, so the caller has to draw its own screen again.
void RunStepsView(std::string_view methodTitle, const std::vector<StepsPage>& pages) {
  const int count = static_cast<int>(pages.size());
  int number = 0;
  for (;;) {
    const StepsPage& page = pages[number];
    const Turn turn = page.drawGraphics ? RunGraphicsPage(page) : RunTextPage(methodTitle, page.screen, number, count);
    switch (turn) {
      case Turn::Leave: ClearScreen(); return;
      // Back on the first page and Next on the last keep the number where it is, which is how
      // presses on the greyed buttons come to nothing.
      case Turn::Back: number = std::max(0, number - 1); break;
      case Turn::Next: number = std::min(count - 1, number + 1); break;
      case Turn::First: number = 0; break;
      case Turn::Last: number = count - 1; break;
      case Turn::Stay: break;
    }
  }
}
