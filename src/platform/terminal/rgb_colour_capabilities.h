#pragma once

#include <string>
#include <string_view>

namespace platform {

// terminfo's direct-colour entries (xterm-direct, alacritty-direct ...) send the colour values 0 to 7
// as the numbers of the terminal's 8 ANSI colours, for programs that ask for those: for the PC's
// black, RGB 0, the terminal would show its theme's black. These make every value go as RGB.

// A colour capability (setaf, setab) without its branches for palette numbers: the entry's own RGB
// sequence for every value. A capability without branches is given back as it is.
std::string RgbOnly(std::string_view capability);

// Makes the terminal that ncurses has just started on send every colour as RGB, where its entry is a
// direct-colour one: before ncurses first sends a colour, its loaded setaf and setab are overwritten
// with their RgbOnly forms, which are never longer.
void SendEveryColourAsRgb();

}  // namespace platform
