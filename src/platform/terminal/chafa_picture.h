#pragma once

#include <memory>
#include <string>

#include "platform/surface.h"

typedef struct ChafaSymbolMap ChafaSymbolMap;
typedef struct ChafaTermInfo ChafaTermInfo;

namespace platform {

// How a terminal can show a picture: with pixels (sixels, the kitty graphics protocol) or, in any
// terminal, with Unicode block and border symbols in colour.
enum class PixelMode { Symbols, Sixels, Kitty };

// The richest colours the terminal has; None draws with the terminal's own foreground and background.
enum class ColourMode { TrueColour, Colours256, Colours16, None };

// The part of the terminal a picture fills: its size in cells, and one cell's size in pixels, which
// sixels and the kitty protocol draw with (symbols need only the cells).
struct CellArea {
  int columns;
  int rows;
  int cellWidth;
  int cellHeight;
};

// libchafa is loaded when one of these is first used; both throw std::runtime_error where it cannot be.
struct ChafaFunctions;

// The pixel mode that libchafa's terminal database knows this terminal to have, from the environment;
// symbols where it knows of none (tmux and plain xterm among them).
PixelMode DetectPixelMode();

// Whether the terminal shows a character, in a single cell.
using ShowsCharacter = bool (*)(char32_t character);

// The graphics surface in its VGA colours as terminal output, made by libchafa.
class ChafaPicture {
 public:
  // Symbols are drawn with the block and box characters among those that the terminal shows, or with
  // ASCII characters where it shows none of them.
  ChafaPicture(PixelMode pixelMode, ColourMode colourMode, ShowsCharacter terminalShows);
  ~ChafaPicture();
  ChafaPicture(const ChafaPicture&) = delete;
  ChafaPicture& operator=(const ChafaPicture&) = delete;

  // The escape-sequence text that draws the surface stretched over the whole area, written with the
  // cursor on the area's top left cell (as the PC's monitor showed 640 × 480 on the same glass as
  // 80 × 25). Rows of symbols are joined by relative cursor moves, so that the picture stands the
  // same wherever the area starts and the terminal never scrolls; the attributes are reset at the end.
  std::string Render(const Surface& surface, const CellArea& area) const;

 private:
  std::unique_ptr<const ChafaFunctions> chafa_;
  PixelMode pixelMode_;
  ColourMode colourMode_;
  ChafaSymbolMap* symbols_;
  ChafaTermInfo* sequences_;
};

}  // namespace platform
