#pragma once

#include <string>

#include "app/command_line.h"

// Started from the desktop where its window cannot open (no SDL, or no access to the display), the
// program starts itself again in the desktop's terminal emulator, Debian's x-terminal-emulator
// alternative, which takes the command to run after -e.

// Replaces this process with x-terminal-emulator -e PROGRAM --terminal, with the sound choice of the
// command line; returns only when that cannot be started, with the reason.
std::string StartInDesktopTerminal(const CommandLine& commandLine);
