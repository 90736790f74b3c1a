#pragma once

#include <cstdint>

#include "console/mouse_driver.h"

// The program's access to the PC mouse driver (interrupt 33h) and the BIOS text cursor (interrupt 10h).

// The pointer's position: driver coordinates after ReadMouse, the 0-based text cell after ConvertToCells.
extern std::int16_t MouseCol;
extern std::int16_t MouseRow;

// The one register record that all mouse calls hand to the driver.
extern Registers MouseRegisters;

void ResetMouse();
void ShowMouse();
void HideMouse();
void ReadMouse(std::int16_t& x, std::int16_t& y, bool& left, bool& right);
void HideTextCursor();

// Driver coordinates to the text cell: 8 units a cell in both directions.
void ConvertToCells(std::int16_t& column, std::int16_t& row);

// The column range in which every line of the menus and buttons is hit.
inline bool InLineColumns(int column) { return column >= 20 && column <= 60; }
