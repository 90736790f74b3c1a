#pragma once

#include <string>
#include <string_view>
#include <vector>

// Started from the desktop where its window cannot open (no SDL, or no access to the display), the
// program starts itself again in the desktop's terminal emulator, Debian's x-terminal-emulator
// alternative, which takes the command to run after -e.

// Replaces this process with x-terminal-emulator -e PROGRAM --terminal and the arguments given, but for
// --window; returns only when that cannot be started, with the reason.
std::string StartInDesktopTerminal(const std::vector<std::string_view>& arguments);
