/*
 * Draws the fixed frame of a method's screen and waits for a left click on its return button,
 * which is yellow under the pointer and red elsewhere.
 */
#include "shell/method_frame.h"

#include "console/console.h"
#include "console/mouse.h"
#include "shell/screen_lines.h"

void DrawMethodHeader(std::string_view title) {
  ClearScreen();
  DrawLine(3, kWhite, kBanner);
  DrawLine(5, kGreen, kShadedLine);
  DrawLine(6, kGreen, title);
  DrawLine(7, kGreen, kShadedLine);
  DrawLine(22, kRed, kFrameTop);
  DrawLine(kReturnButtonRow, kRed, kReturnButton);
  DrawLine(24, kRed, kFrameBottom);
}

void WaitReturnButton() {
  bool done = false;
  bool left = false;
  bool right = false;
  while (!done) {
    ReadMouse(MouseCol, MouseRow, left, right);
    ConvertToCells(MouseCol, MouseRow);
    // The converted mouse row is one less than the row DrawLine takes for the same line, hence the
    // - 1.
    if (InLineColumns(MouseCol) && MouseRow == kReturnButtonRow - 1) {
      DrawLine(kReturnButtonRow, kYellow, kReturnButton);
      HideMouse();
      if (left) {
        done = true;
        PlayButtonClick();
      }
    } else {
      DrawLine(kReturnButtonRow, kRed, kReturnButton);
      ShowMouse();
    }
  }
}
