#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// One character cell of the PC text screen: a code page 866 character and its attribute
// (background × 16 + foreground; the program only ever writes on black).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 7;
  bool operator==(const Cell&) const = default;
};

// The 80 × 25 text screen with its cursor and current colour. Positions are 1-based (column, row).
// Text runs on past column 80 into the next row; nothing ever scrolls, so text beyond the last
// cell is dropped. Revision() grows whenever a cell or the cursor's visibility changes.
class TextScreen {
 public:
  TextScreen();

  void Clear();
  void MoveCursor(int column, int row);
  void SetColour(int colour);
  void Put(std::uint8_t character);
  // Puts each character in turn, a row's part at once: screens write their lines again and again.
  void Write(std::string_view cp866);
  void NewLine();
  void SetCursorShown(bool shown);

  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  int Colour() const { return colour_; }
  bool CursorShown() const { return cursorShown_; }
  std::uint64_t Revision() const { return revision_; }

 private:
  static int Index(int column, int row) { return (row - 1) * kColumns + (column - 1); }
  void Changed() { ++revision_; }

  std::array<Cell, kColumns * kRows> cells_;
  int column_ = 1;
  int row_ = 1;  // column_ is kColumns + 1 only after the very last cell was written
  int colour_ = 7;
  bool cursorShown_ = true;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
