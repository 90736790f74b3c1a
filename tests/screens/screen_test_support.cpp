#include "screen_test_support.h"

#include "console/mouse.h"
#include "main_program/main_program.h"
#include "methods/own_variant/variant_screen.h"
#include "platform/cp866.h"
#include "variant/current_variant.h"

namespace screens {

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

void ResetProgramGlobals() {
  MenuChoice = 0;
  ExitRequested = false;
  MouseCol = 0;
  MouseRow = 0;
  MouseRegisters = {};
  CurrentVariant = {};
  VariantChanged = false;
}

}  // namespace screens
