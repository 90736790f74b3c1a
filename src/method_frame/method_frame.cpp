/*
 * Draws the fixed frame around a method's screen and works the button at its bottom.
 * DrawMethodHeader comes first, as it clears the screen and registers the button's row for the
 * keys; WaitReturnButton then polls the mouse into the shared MouseCol and MouseRow until the
 * click. PressReturnButton gives the same look and sound without polling.
 */
#include "method_frame/method_frame.h"

#include "console/console.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "console/screen_hint.h"
#include "method_frame/screen_lines.h"

namespace {

void ShowReturnHint() { SetScreenHint("Esc — вернуться в меню", "Esc: back to the menu"); }

}  // namespace

void DrawMethodHeader(std::string_view title) {
  ClearScreen();
  DrawLine(3, kWhite, kBanner);
  DrawLine(5, kGreen, kShadedLine);
  DrawLine(6, kGreen, title);
  DrawLine(7, kGreen, kShadedLine);
  DrawLine(22, kRed, kFrameTop);
  DrawLine(kReturnButtonRow, kRed, kReturnButton);
  DrawLine(24, kRed, kFrameBottom);
  SetKeyTargets({kReturnButtonRow}, kReturnButtonRow);
  ShowReturnHint();
}

void WaitReturnButton(std::string_view button) {
  // The screen may have asked for something else before.
  if (button == kBackButton) {
    SetScreenHint("Esc — вернуться", "Esc: back");
  } else {
    ShowReturnHint();
  }
  bool done = false;
  bool left = false;
  bool right = false;
  // The button is redrawn on each pass, so its colour follows the pointer; it stays yellow through
  // the tones, as the loop ends after them.
  while (!done) {
    ReadMouse(MouseCol, MouseRow, left, right);
    ConvertToCells(MouseCol, MouseRow);
    if (InLineColumns(MouseCol) && MouseRow == kReturnButtonRow - 1) {
      DrawLine(kReturnButtonRow, kYellow, button);
      HideMouse();
      if (left) {
        done = true;
        PlayButtonClick();
      }
    } else {
      DrawLine(kReturnButtonRow, kRed, button);
      ShowMouse();
    }
  }
}

void PressReturnButton(std::string_view button) {
  DrawLine(kReturnButtonRow, kYellow, button);
  PlayButtonClick();
}
