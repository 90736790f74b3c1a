#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/surface.h"

typedef struct ChafaSymbolMap ChafaSymbolMap;
typedef struct ChafaTermInfo ChafaTermInfo;

namespace platform {

// How a terminal can show a picture: with pixels (sixels, the kitty graphics protocol) or, in any
// terminal, with Unicode block symbols in colour.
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

// Whether the terminal shows a character, in a single cell.
using ShowsCharacter = bool (*)(char32_t character);

// What the terminal shows for each code page 866 character: itself, or a stand-in it has.
using Cp866Glyphs = std::array<wchar_t, 256>;

// The functions of libchafa and GLib that the pictures call.
struct ChafaFunctions;

// The graphics surface in its VGA colours as terminal output, made by libchafa.
//
// In pixels the surface is drawn as it is. In symbols each cell would otherwise stand for some 8 × 19
// pixels averaged: the one-pixel lines of a plot would fade to near black and the 8 × 8 letters become
// smudges. So a cell's share of the surface is reduced first: each quarter of the cell is lit where any
// pixel of its share is lit, in the colour that most of the cell's lit pixels have, and libchafa picks
// the quadrant block that shows exactly those quarters. The surface's captions are written as the
// terminal's own characters in the cells nearest to their place, their glyphs left out of the blocks.
class ChafaPicture {
 public:
  // libchafa is loaded when the graphics screen first needs it, not at start: with GLib it took a
  // seventh of the start-up time and a quarter of the memory of a program that mostly shows text.
  // Nothing where it cannot be used, with why in `missing`. Symbols are drawn with the block
  // characters among those that the terminal shows, or with ASCII characters where it shows none.
  static std::unique_ptr<ChafaPicture> Load(ColourMode colourMode, ShowsCharacter terminalShows,
                                            const Cp866Glyphs& glyphs, std::string& missing);
  ~ChafaPicture();
  ChafaPicture(const ChafaPicture&) = delete;
  ChafaPicture& operator=(const ChafaPicture&) = delete;

  // How the terminal shows pictures: kitty's protocol where libchafa's terminal database knows it to
  // from the environment; sixels where it knows that, or where the terminal itself says so; otherwise
  // symbols.
  PixelMode ModeFor(bool terminalSaysSixels) const;

  // The escape-sequence text that draws the surface stretched over the whole area, written with the
  // cursor on the area's top left cell (as the PC's monitor showed 640 × 480 on the same glass as
  // 80 × 25). Rows of symbols are joined by relative cursor moves, so that the picture stands the
  // same wherever the area starts and the terminal never scrolls; the attributes are reset at the end.
  std::string Render(const Surface& surface, const CellArea& area, PixelMode pixelMode) const;

 private:
  ChafaPicture(std::unique_ptr<const ChafaFunctions> chafa, ColourMode colourMode, ShowsCharacter terminalShows,
               const Cp866Glyphs& glyphs);

  std::unique_ptr<const ChafaFunctions> chafa_;
  ColourMode colourMode_;
  Cp866Glyphs glyphs_;
  bool wholeCells_;  // cells are lit whole, not by quarters
  ChafaSymbolMap* symbols_;
  ChafaTermInfo* sequences_;
};

}  // namespace platform
