#pragma once

#include <cstdint>

#include "platform/terminal/chafa_picture.h"

namespace platform {

// How the terminal shows colours: not at all (a monochrome terminal, or NO_COLOR set), 8 ANSI colours
// (bright ones in bold), 16 ANSI colours, or any RGB.
enum class ColourDepth { None, Eight, Sixteen, Direct };

// The depth of a terminal that shows `colours` colours, or, without `hasColours`, none (a monochrome
// terminal, or one whose user asked for no colours).
ColourDepth ColourDepthOf(bool hasColours, int colours);

// The terminal's colour number for a PC colour (0..15): the ANSI colour of the same name, at this depth
// (the eight dark ones where there are eight), or its exact VGA colour as 0xRRGGBB. Without colours, 0.
int TerminalColour(ColourDepth depth, int pcColour);

// Where the terminal has 8 colours, the PC's bright ones (8..15) are their dark ones drawn in bold.
bool NeedsBold(ColourDepth depth, int pcColour);

// Without colours, the hovered line and the pointer would not show, so they are drawn in reverse video.
// A cell is taken as hovered when it is yellow, the colour that the program draws the hovered line in and
// no other text; the pointer's cell is reversed, or shown plain over a reversed cell, as the PC's pointer
// inverts what it covers.
bool ReversedWithoutColour(std::uint8_t attribute, bool underPointer);

// The richest colours the graphics picture can have at this depth, on a terminal of `colours` colours.
ColourMode PictureColours(ColourDepth depth, int colours);

}  // namespace platform
