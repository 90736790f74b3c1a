#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform {

// The part of the terminal a picture fills: its size in cells, and one cell's size in pixels, which
// sixels and the kitty protocol draw with (symbols need only the cells).
struct CellArea {
  int columns;
  int rows;
  int cellWidth;
  int cellHeight;
};

// The graphics surface reduced to the cells of a picture drawn in symbols. Each cell would otherwise
// stand for some 8 × 19 pixels averaged: the one-pixel lines of a plot would fade to near black and the
// 8 × 8 letters become smudges. So each quarter of a cell is lit where any pixel of its share of the
// surface is lit, in the colour that most of the cell's lit pixels have, and libchafa then picks the
// quadrant block that shows exactly those quarters. The captions are written as the terminal's own
// characters in the cells nearest to their place, their glyphs left out of the quarters.

// libchafa matches each cell of kSymbolSize × kSymbolSize pixels with its symbols' shapes.
inline constexpr int kSymbolSize = 8;

// A cell of the picture: which of its quarters are lit, and in which colour.
struct LitCell {
  unsigned parts = 0;  // bit (row × 2 + column) for each lit quarter: 1 top left, 2 top right, 4, 8 below
  std::uint8_t colour = 0;
  bool operator==(const LitCell&) const = default;
};

// The area's cells row by row, reduced from the surface without its captions' glyphs.
std::vector<LitCell> LitCells(const Surface& surface, const CellArea& area);

// The surface's pixels (row after row, kSurfaceWidth a row) without its captions' glyphs, for a picture
// over which the captions are written as characters.
std::vector<std::uint8_t> PixelsWithoutCaptions(const Surface& surface);

// The lit quarters in white on black, kSymbolSize × kSymbolSize RGBA pixels a cell, for libchafa to find
// each cell's symbol in; with whole cells, a cell with any lit quarter is lit all over.
std::vector<std::uint8_t> LitPartsImage(const std::vector<LitCell>& cells, const CellArea& area, bool wholeCells);

// A caption's character in a cell of the area (0-based).
struct CaptionCell {
  int column;
  int row;
  std::uint8_t character;  // code page 866
  bool operator==(const CaptionCell&) const = default;
};

// The cells a caption's characters are written in, nearest to where the surface has them: a horizontal
// one on the row through the middle of its box, from the column nearest its left edge, one character a
// cell; a vertical one in the column through the middle of its box, from the row of its first character
// (at the foot) upwards, one character a row. What falls outside the area is left out.
std::vector<CaptionCell> CaptionCells(const Caption& caption, const CellArea& area);

// A caption as the terminal's own text: its colour and its characters' cells.
struct TextCaption {
  std::uint8_t colour;
  std::vector<CaptionCell> cells;
};

// The surface's captions, in its order, in the cells of the area whose `lit` cells (LitCells) show
// its lines: each where CaptionCells places it, but
// - a tick's value, whose cell is far taller than its glyphs, may cover the curve beside its axis there:
//   where it would cover a lit cell or another caption's, it stands a row (a column, beside a vertical
//   axis) off the axis on the other side, or two off on either, the first of these that covers neither;
//   where none does, the first that covers no more than the axes, drawn in the values' colour; where
//   none does either, it stays as it was;
// - a vertical one, one character a row, stands far taller than in the picture (2.5 times at 80 × 25)
//   and may run over the axis and the curves. Where it would cover a lit cell or another caption's, it
//   is written across instead, from its column (moved left where the area ends sooner), on the row
//   nearest the middle of its box where none of its characters, blanks too, covers either; where there
//   is no such row, it stays as it was.
std::vector<TextCaption> TextCaptions(const Surface& surface, const CellArea& area, const std::vector<LitCell>& lit);

}  // namespace platform
