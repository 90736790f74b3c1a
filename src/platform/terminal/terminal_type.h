#pragma once

#include <string>

namespace platform {

// True when TERM names a terminal type that terminfo knows and that can put text at any cell of the
// screen; otherwise false, with the reason in error ("dumb" and "unknown" cannot). Writes nothing to
// the terminal.
bool CheckTerminalType(std::string& error);

// The terminal type that ncurses is started on: TERM, or the direct-colour entry of its family where
// the terminal declares 24-bit colour (COLORTERM=truecolor or 24bit, or terminfo's RGB or Tc flag)
// and terminfo has that entry: xterm-256color → xterm-direct, xterm-kitty → kitty-direct. ncurses
// describes direct colour in entries of their own, and shows the exact RGB colours only through them.
std::string TerminalTypeForColours();

// TERM names the Linux console (linux, linux-16color ...), whose fonts hold few of Unicode's characters.
bool OnLinuxConsole();

}  // namespace platform
