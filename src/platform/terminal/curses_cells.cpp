/*
 * Fills the cache that Of reads: a miss there comes to Make, which stores the cell and takes its
 * colour pair from PairOf unless the terminal has no colours.
 */
#include "platform/terminal/curses_cells.h"

namespace platform {

int CursesCells::PairOf(std::uint8_t attribute) {
  int& pair = pairOfAttribute_[attribute];
  if (pair == 0) {
    // Numbers start at 1, since 0 marks an attribute without a pair.
    pair = nextPair_++;
    // Three bits of background are kept: 0x9E gives foreground 14 on background 1.
    init_extended_pair(pair, TerminalColour(depth_, attribute & 0x0F), TerminalColour(depth_, attribute >> 4 & 0x07));
  }
  return pair;
}

const cchar_t& CursesCells::Make(std::uint8_t character, std::uint8_t attribute, bool reversed) {
  std::unique_ptr<CellsOfCharacters>& cells = cells_[attribute + (reversed ? 256 : 0)];
  if (!cells) cells = std::make_unique<CellsOfCharacters>();
  std::optional<cchar_t>& cell = (*cells)[character];
  const wchar_t glyph[] = {charset_.GlyphOf(character), L'\0'};
  cell.emplace();
  if (depth_ == ColourDepth::None) {
    setcchar(&*cell, glyph, reversed ? A_REVERSE : A_NORMAL, 0, nullptr);
  } else {
    int pair = PairOf(attribute);
    setcchar(&*cell, glyph, NeedsBold(depth_, attribute & 0x0F) ? A_BOLD : A_NORMAL, 0, &pair);
  }
  return *cell;
}

}  // namespace platform
