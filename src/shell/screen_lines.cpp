/*
 * Pads, draws and sounds what the screens share, working in characters of UTF-8 and not in bytes.
 */
#include "shell/screen_lines.h"

#include <algorithm>

#include "console/console.h"

std::string CentredLine(std::string_view text) {
  // A character is every byte that does not continue one before it.
  int length = 0;
  for (const char byte : text) length += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  // An odd blank goes to the right: 5 spare columns give 2 before and 3 after. Text wider than the
  // line gets none.
  const int before = std::max(0, (kLineWidth - length) / 2);
  const int after = std::max(0, kLineWidth - length - before);
  return std::string(before, ' ') + std::string(text) + std::string(after, ' ');
}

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
