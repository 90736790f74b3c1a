#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixels/indexed_image.h"

namespace platform {

// The program's icon: its title screen in small, drawn in the PC's own 8 × 8 font and VGA colours. Four
// cells a line, one line each in the colours of the title screen from the top down: the white banner,
// the cyan title with the program's initials, a green shaded line of the menu and the red exit item.
inline constexpr int kProgramIconCells = 4;
inline constexpr int kProgramIconDrawnSize = 8 * kProgramIconCells;

// The icon at its drawn size, kProgramIconDrawnSize pixels square.
IndexedImage ProgramIconPicture();

// The icon `size` pixels square, as red, green, blue and alpha bytes row by row. Each pixel is the mean
// of the drawn pixels it covers, so a multiple of the drawn size stays sharp.
std::vector<std::uint8_t> ProgramIconRgba(int size);

}  // namespace platform
