#pragma once

#include <string>

#include "platform/terminal/terminal_charset.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/text_screen.h"

namespace platform {

// The sequences of the terminal's terminfo entry that colour text; empty where it has none.
struct TextColourSequences {
  ColourDepth depth;
  std::string reset;          // sgr0
  std::string bold;           // bold
  std::string setForeground;  // setaf, with the colour as its parameter
};

// What the program leaves on the normal screen at its end, where the shell's prompt follows it: the last
// screen's text in its colours, from its first to its last row with text, each row up to its last
// character that is not blank and ended by CR LF, in the terminal's charset.
std::string TextOnNormalScreen(const TextScreen& last, const TextColourSequences& colours,
                               const TerminalCharset& charset);

}  // namespace platform
