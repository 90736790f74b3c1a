#include "main_program/title_screen.h"

#include <string_view>

#include "console/console.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "console/screen_hint.h"
#include "main_program/main_program.h"
#include "method_frame/screen_lines.h"

namespace {

constexpr std::string_view kTitle = "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░";
constexpr std::string_view kMethodItems[] = {
    "░░░▒▒    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ▒▒░░░",
    "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░",
    "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░",
};
constexpr std::string_view kExitItem = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓ ВЫЙТИ ИЗ ПРОГРАММЫ ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
constexpr std::string_view kMakersNotice = "  ЧИСЛЕННЫЕ МЕТОДЫ · воссоздание для Linux · 2026  ";

// Items 1..3 are drawn on rows 12..14 and the exit item on row 18; each is hit on its own text line,
// the 0-based MouseRow one less.
constexpr int kFirstItemRow = 12;
constexpr int kExitItemRow = 18;
constexpr int kItemOfMouseRow = -10;  // MouseRow 11..13 is item 1..3

// Items 1, 2 and 3 with the hovered one (0 for none) in yellow and the others green.
void DrawMethodItems(int hovered) {
  for (int item = 1; item <= 3; ++item) {
    DrawLine(kFirstItemRow - 1 + item, item == hovered ? kYellow : kGreen, kMethodItems[item - 1]);
  }
}

}  // namespace

void DrawTitleScreen() {
  ClearScreen();
  DrawLine(3, kWhite, kBanner);
  DrawLine(9, kCyan, kTitle);
  DrawLine(11, kGreen, kShadedLine);
  DrawMethodItems(0);
  DrawLine(15, kGreen, kShadedLine);
  DrawLine(17, kRed, kFrameTop);
  DrawLine(kExitItemRow, kRed, kExitItem);
  DrawLine(19, kRed, kFrameBottom);
  DrawLine(24, kCyan, kMakersNotice);
  // Esc leaves nothing here: the exit item is clicked on purpose.
  SetKeyTargets({kFirstItemRow, kFirstItemRow + 1, kFirstItemRow + 2, kExitItemRow}, kNoEscapeLine);
  SetScreenHint("Мышь или ↑↓ и Enter — выбрать пункт", "Mouse, or ↑↓ and Enter: choose an item");
}

void RunMainMenu(std::uint8_t& choice) {
  bool done = false;
  bool left = false;
  bool right = false;
  while (!done) {
    ReadMouse(MouseCol, MouseRow, left, right);
    ConvertToCells(MouseCol, MouseRow);
    const int item = MouseRow + kItemOfMouseRow;
    if (InLineColumns(MouseCol) && item >= 1 && item <= 3) {
      DrawMethodItems(item);
      HideMouse();
      if (left) {
        done = true;
        choice = static_cast<std::uint8_t>(item);
        PlayMethodClick();
      }
    } else if (InLineColumns(MouseCol) && MouseRow == kExitItemRow - 1) {
      DrawLine(kExitItemRow, kYellow, kExitItem);
      HideMouse();
      if (left) {
        done = true;
        choice = 0;
        ExitRequested = true;
        PlayButtonClick();
      }
      DrawMethodItems(0);
    } else {
      DrawLine(kExitItemRow, kRed, kExitItem);
      ShowMouse();
      DrawMethodItems(0);
    }
  }
}
