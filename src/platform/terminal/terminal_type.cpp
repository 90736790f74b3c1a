#include "platform/terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

// On its own here: term.h defines every capability's name (lines, columns ...) as a macro.
#include <curses.h>
#include <term.h>

namespace platform {

void CheckTerminalType() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') throw std::runtime_error("TERM is not set, so the terminal's kind is unknown");
  const std::string named = std::string("the terminal type \"") + type + "\"";
  // Given somewhere to report to, setupterm prints nothing. It fails for a generic type such as
  // "unknown" too, which tells too little to go on.
  int status = 0;
  if (setupterm(type, STDOUT_FILENO, &status) != OK) {
    throw std::runtime_error(named + " is not known here, or tells too little to draw on");
  }
  const char* moveCursor = tigetstr("cup");
  const bool addressable = moveCursor != nullptr && moveCursor != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (!addressable) throw std::runtime_error(named + " cannot put text at a place on the screen");
}

}  // namespace platform
