/*
 * Reads text, colours and table cells back from a text screen for the screen tests, and puts the
 * program's state back to its start. The readers address cells from 1 and turn their CP866
 * characters into UTF-8, so tests can compare them with ordinary literals. StartFreshPc installs a
 * front end before it resets the globals and the mouse, because those globals survive from one PC
 * to the next. The two Expect helpers build on the readers to compare the steps pages with other
 * output.
 */
#include "screen_test_support.h"

#include <algorithm>

#include "console/mouse.h"
#include "console/real_format.h"
#include "main_program/main_program.h"
#include "method_frame/steps_view.h"
#include "methods/own_variant/variant_screen.h"
#include "platform/cp866.h"
#include "variant/current_variant.h"

namespace screens {

// The length counts cells, not UTF-8 bytes. Reading stops at the last column, so the result can be
// shorter than asked.
std::string TextAt(const platform::TextScreen& screen, int column, int row, int length) {
  std::string cp866;
  for (int at = column; at < column + length && at <= platform::kColumns; ++at) {
    cp866 += static_cast<char>(screen.At(at, row).character);
  }
  return platform::Utf8OfCp866(cp866);
}

std::string RowText(const platform::TextScreen& screen, int row) { return TextAt(screen, 1, row, platform::kColumns); }

testing::AssertionResult HasLine(const platform::TextScreen& screen, int column, int row, std::string_view utf8,
                                 int colour) {
  // One CP866 byte is one cell, which gives the length to read: three shade characters are nine
  // bytes in UTF-8 but three cells. Text running past the right edge comes back short and fails
  // the comparison, so the attribute loop never leaves the row.
  const std::string cp866 = platform::Cp866OfUtf8(utf8);
  const std::string shown = TextAt(screen, column, row, static_cast<int>(cp866.size()));
  if (shown != utf8) {
    return testing::AssertionFailure() << "row " << row << " shows \"" << shown << "\" at column " << column
                                       << ", not \"" << utf8 << "\"";
  }
  for (int at = 0; at < static_cast<int>(cp866.size()); ++at) {
    const int attribute = screen.At(column + at, row).attribute;
    if (attribute != colour) {
      return testing::AssertionFailure() << "cell (" << column + at << ", " << row << ") has attribute " << attribute
                                         << ", not colour " << colour;
    }
  }
  return testing::AssertionSuccess();
}

// Compares characters and attributes, but not the cursor or the current colour.
bool SameCells(const platform::TextScreen& a, const platform::TextScreen& b) {
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      if (!(a.At(column, row) == b.At(column, row))) return false;
    }
  }
  return true;
}

bool RowIsBlank(const platform::TextScreen& screen, int row) {
  for (int column = 1; column <= platform::kColumns; ++column) {
    if (screen.At(column, row).character != ' ') return false;
  }
  return true;
}

// Splits each row at its vertical bars and returns the first row whose trimmed first cell equals
// the label. Text outside the outer bars is ignored, so seven bars give six cells. Without a match
// the result is empty, so callers check the size before indexing.
std::vector<ShownCell> TableRow(const platform::TextScreen& screen, const std::string& label) {
  constexpr std::uint8_t kBar = 0xB3;  // │
  for (int row = 1; row <= platform::kRows; ++row) {
    std::vector<ShownCell> cells;
    int previousBar = 0;
    for (int column = 1; column <= platform::kColumns; ++column) {
      if (screen.At(column, row).character != kBar) continue;
      if (previousBar > 0) {
        int first = previousBar + 1;
        int last = column - 1;
        while (first <= last && screen.At(first, row).character == ' ') ++first;
        while (last >= first && screen.At(last, row).character == ' ') --last;
        // In a blank cell first has run up to the closing bar, so the attribute comes from the
        // column before it: with bars at 5 and 9, from column 8.
        cells.push_back({first <= last ? TextAt(screen, first, row, last - first + 1) : "", first,
                         screen.At(std::min(first, column - 1), row).attribute});
      }
      previousBar = column;
    }
    if (!cells.empty() && cells.front().text == label) return cells;
  }
  return {};
}

void ResetProgramGlobals() {
  MenuChoice = 0;
  ExitRequested = false;
  MouseCol = 0;
  MouseRow = 0;
  MouseRegisters = {};
  CurrentVariant = {};
  VariantChanged = false;
}

void StartFreshPc(platform::HeadlessFrontEnd& front) {
  pc::Install(front);
  ResetProgramGlobals();
  ResetMouse();
  ShowMouse();
}

void ExpectMatrixIsTheResultGrid(const platform::TextScreen& steps, const platform::TextScreen& result) {
  for (int i = 1; i <= 4; ++i) {
    // Six cells are the row's number and five values; cells[0] is the label, so j starts at 1.
    const std::vector<ShownCell> cells = TableRow(steps, std::to_string(i));
    ASSERT_EQ(cells.size(), 6u) << i;
    for (int j = 1; j <= 5; ++j) {
      Real shown;
      ASSERT_TRUE(ParseReal(cells[j].text, shown));
      // Both sides are brought to two decimals. Value 1 of row 1 stands at column 41, row 12 of
      // the result, and value 5 of row 4 at column 69, row 18.
      EXPECT_EQ(FormatReal(shown, 2, 2), TextAt(result, 7 * j + 34, 2 * i + 10, 4)) << i << ", " << j;
    }
  }
}

void ExpectStepsRows(const platform::TextScreen& screen, const std::vector<std::string>& rows) {
  ASSERT_FALSE(rows.empty());
  for (std::size_t at = 0; at < rows.size(); ++at) {
    std::string shown = RowText(screen, kFirstStepsRow + static_cast<int>(at));
    // Expected rows carry no trailing blanks. On a blank row the search gives npos, npos + 1 wraps
    // to 0, and the whole text is erased.
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(rows[at], shown) << at;
  }
}

}  // namespace screens
