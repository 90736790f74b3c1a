#include "method_frame/screen_lines.h"

#include "console/console.h"

void DrawLine(int row, int colour, std::string_view text) {
  MoveCursor(kLineColumn, row);
  SetTextColour(colour);
  WriteTextLine(text);
}

void PlayClickTones(int first, int second, int third) {
  for (const int frequency : {first, second, third}) {
    StartTone(frequency);
    Wait(500);
  }
  Silence();
}
