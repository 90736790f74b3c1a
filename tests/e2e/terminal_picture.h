#pragma once

#include <string>

#include "platform/surface.h"
#include "program_on_terminal.h"

namespace e2e {

// What the terminal shows, as a person would see it on a VGA in its 8 × 16 font: each cell of 8 × 16
// pixels, from the top left of the picture, in the PC colour nearest to the cell's colours. The block
// and braille characters, which the PC's font lacks, are drawn as their shapes; any other character
// beyond code page 866 as a '?'. Only as many cells as the picture holds are drawn.
platform::Surface PictureOfTerminal(const ProgramOnTerminal& terminal);

// The picture as a PNG file; false where it cannot be written.
bool WriteTerminalPicture(const ProgramOnTerminal& terminal, const std::string& path);

}  // namespace e2e
