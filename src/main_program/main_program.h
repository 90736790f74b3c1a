#pragma once

#include <cstdint>

// The item chosen at the last menu: 1 Gauss, 2 Newton, 3 Runge–Kutta, 0 exit or nothing pending.
extern std::uint8_t MenuChoice;
// True once the exit item has been clicked.
extern bool ExitRequested;

// The PC as the program starts on it, and as a method's screen finds it: the screen cleared, the text
// cursor hidden, the mouse driver reset with its pointer shown.
void StartMainProgram();

// The program on the installed PC: start-up, the title screen and menu with the methods behind it,
// and the shut-down, which ends the program with exit code 0 (pc::EndProgram).
[[noreturn]] void RunMainProgram();
