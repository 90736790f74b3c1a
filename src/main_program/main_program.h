#pragma once

#include <cstdint>

// The item chosen at the last menu: 1 Gauss, 2 Newton, 3 Runge–Kutta, 0 exit or nothing pending.
extern std::uint8_t MenuChoice;
// True once the exit item has been clicked.
extern bool ExitRequested;

// The program on the installed PC: start-up, the title screen and menu with the methods behind
// it, and the shut-down, which ends the process with exit code 0.
[[noreturn]] void RunMainProgram();
