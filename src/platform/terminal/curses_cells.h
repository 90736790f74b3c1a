#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/terminal/terminal_charset.h"
#include "platform/terminal/terminal_colours.h"

// The function forms only: ncurses' macros (erase, clear, refresh ...) would clash with C++ names.
#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {

// ncurses' colour pairs and cells for the PC's characters and colours at the terminal's colour depth,
// each made the first time it is asked for and kept: a hover change hands ncurses a hundred cells, of a
// few characters in two or three colours, and making a cell (setcchar) costs several times its copy.
class CursesCells {
 public:
  CursesCells(const TerminalCharset& charset, ColourDepth depth) : charset_(charset), depth_(depth) {}

  // The colour pair of a PC attribute (background × 16 + foreground), defined at its first use.
  int PairOf(std::uint8_t attribute);

  // A code page 866 character in a PC attribute as the terminal shows it (TerminalCharset::GlyphOf),
  // in its colours, or without colours in reverse video where `reversed`.
  const cchar_t& Of(std::uint8_t character, std::uint8_t attribute, bool reversed) {
    const std::unique_ptr<CellsOfCharacters>& cells = cells_[attribute + (reversed ? 256 : 0)];
    if (cells && (*cells)[character]) return *(*cells)[character];
    return Make(character, attribute, reversed);
  }

 private:
  using CellsOfCharacters = std::array<std::optional<cchar_t>, 256>;

  const cchar_t& Make(std::uint8_t character, std::uint8_t attribute, bool reversed);

  const TerminalCharset& charset_;
  ColourDepth depth_;
  std::array<int, 256> pairOfAttribute_{};  // 0 while the attribute has no colour pair yet
  int nextPair_ = 1;
  // By attribute, and reversed ones after the 256 attributes; a table is made for an attribute's first cell.
  std::array<std::unique_ptr<CellsOfCharacters>, 2 * 256> cells_;
};

}  // namespace platform
