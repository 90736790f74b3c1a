#include "console/mouse.h"

#include <cmath>

#include "console/pc.h"

std::int16_t MouseCol = 0;
std::int16_t MouseRow = 0;
Registers MouseRegisters;

namespace {

// The runtime's software-interrupt call: the registers go in and come back out of the record.
void CallMouseDriver(std::uint16_t function) {
  MouseRegisters.AX = function;
  pc::Mouse().Interrupt(MouseRegisters);
}

}  // namespace

void ResetMouse() { CallMouseDriver(0); }
void ShowMouse() { CallMouseDriver(1); }
void HideMouse() { CallMouseDriver(2); }

void ReadMouse(std::int16_t& x, std::int16_t& y, bool& left, bool& right) {
  pc::TakePointerInput();
  CallMouseDriver(3);
  x = static_cast<std::int16_t>(MouseRegisters.CX);
  y = static_cast<std::int16_t>(MouseRegisters.DX);
  left = (MouseRegisters.BX & 1) == 1;
  right = (MouseRegisters.BX & 2) == 2;
}

void HideTextCursor() {
  // Interrupt 10h, AH = 01h with the start scan line 51h: line 17, below every character cell.
  constexpr std::uint8_t kStartLine = 0x51;
  constexpr int kCellScanLines = 16;
  pc::Screen().SetCursorShown((kStartLine & 0x1F) < kCellScanLines);
}

// The program divided by 8.0 as a real and truncated the quotient rather than dividing as integers. For
// the driver's coordinates, never negative, both give the same cell; the real division is kept because it
// is what the program did.
void ConvertToCells(std::int16_t& column, std::int16_t& row) {
  column = static_cast<std::int16_t>(std::trunc(column / 8.0));
  row = static_cast<std::int16_t>(std::trunc(row / 8.0));
}
