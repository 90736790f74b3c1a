#pragma once

#include <sys/ioctl.h>

#include "platform/terminal/chafa_picture.h"

namespace platform {

// The largest picture drawn, in pixels each way: a terminal reporting a far larger window would
// have the picture take gigabytes.
inline constexpr int kLargestPicturePixels = 4096;

// Where the graphics screen stands in the terminal.
struct PicturePlace {
  int column;  // the terminal cell (1-based) of its top left corner
  int row;
  CellArea area;
};

// The largest area of the 80 × 25 screen's shape that a terminal of `columns` × `rows` cells holds,
// centred, its cells as large as the window's pixel size says (8 × 16, the PC's, where the window
// tells less than a pixel a cell, or nothing), within kLargestPicturePixels.
PicturePlace PlacePicture(int columns, int rows, const winsize& window);

}  // namespace platform
