#pragma once

#include <cstdint>

#include "variant/variant.h"

// The item chosen at the last menu: 1 Gauss, 2 Newton, 3 Runge–Kutta, 0 exit or nothing pending.
extern std::uint8_t MenuChoice;
// True once the exit item has been clicked.
extern bool ExitRequested;

// The PC as the program starts on it, and as a method's screen finds it: the screen cleared, the text
// cursor hidden, the mouse driver reset with its pointer shown.
void StartMainProgram();

// The program on the installed PC: start-up, the title screen and menu with the methods behind it,
// and the shut-down, which ends the program with exit code 0 (pc::EndProgram). Opened at a menu item
// other than 0, as for a student's own variant, that method's screen comes first, then the title screen
// and menu.
[[noreturn]] void RunMainProgram(std::uint8_t openedChoice = 0);

// The menu item a student's own variant opens the program at: its one method's; 0, the title screen
// and menu, for a variant with none or more than one.
std::uint8_t MenuChoiceOf(const Variant& variant);
