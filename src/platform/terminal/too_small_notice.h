#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The size of the terminal's window in cells.
struct WindowSize {
  int columns;
  int rows;
};

// The size of the terminal's window on standard output; none where the terminal tells none.
std::optional<WindowSize> SizeOfWindow();

// ncurses keeps a terminal's size in a short, and each of its pictures of the screen holds every cell:
// a larger size than any screen has is taken as kLargestSide.
inline constexpr int kLargestSide = 1000;
WindowSize HeldByNcurses(WindowSize size);

// The lines of the notice shown in place of the PC screen in a terminal of `columns` × `rows` (as ncurses
// holds it), which names the window's own size: each sentence on a line, or in as few lines as its parts
// fit in where the terminal is narrow, each line cut to the width, and no more lines than the rows; the
// Russian sentence first where the terminal shows Cyrillic.
std::vector<std::wstring> TooSmallNotice(int columns, int rows, WindowSize window);

}  // namespace platform
