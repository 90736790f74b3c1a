#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/pc.h"
#include "platform/headless/headless_front_end.h"
#include "platform/text_screen.h"

namespace screens {

// The text of cells (column, row) onwards, as the user reads it (UTF-8).
std::string TextAt(const platform::TextScreen& screen, int column, int row, int length);
std::string RowText(const platform::TextScreen& screen, int row);

// The text stands at (column, row) with every one of its cells in this colour on black.
testing::AssertionResult HasLine(const platform::TextScreen& screen, int column, int row, std::string_view utf8,
                                 int colour);

// Every cell of the two screens holds the same character in the same colour.
bool SameCells(const platform::TextScreen& a, const platform::TextScreen& b);

// Every cell of the row is a blank.
bool RowIsBlank(const platform::TextScreen& screen, int row);

// A cell of a table on the screen: its text and where and in which colour it stands.
struct ShownCell {
  std::string text;
  int column;
  int colour;
};

// The cells of the table row whose first cell reads `label`, from the screen: the texts between its bars.
std::vector<ShownCell> TableRow(const platform::TextScreen& screen, const std::string& label);

// The program's globals as a fresh start leaves them.
void ResetProgramGlobals();

// A fresh PC on this front end: the globals as a fresh start leaves them, the pointer centred and shown.
void StartFreshPc(platform::HeadlessFrontEnd& front);

// The matrix of a Gauss steps page is the result screen's right grid, each element as the grid prints it.
void ExpectMatrixIsTheResultGrid(const platform::TextScreen& steps, const platform::TextScreen& result);

// The rows of a printed steps page are those the screen shows from the steps' first row, without their
// trailing blanks.
void ExpectStepsRows(const platform::TextScreen& screen, const std::vector<std::string>& rows);

// A fresh PC on a headless front end, and the program as it starts, for every test.
class ScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    pc::Install(frontEnd);
    ResetProgramGlobals();
  }

  // Runs until the script is used up and the program waits for more input.
  template <typename Flow>
  void RunUntilIdle(Flow flow) {
    try {
      flow();
      FAIL() << "the flow returned instead of waiting for input";
    } catch (const platform::HeadlessFrontEnd::OutOfInput&) {
    }
  }

  // Runs until the program ends, and gives its exit code.
  template <typename Flow>
  int RunUntilEnd(Flow flow) {
    try {
      flow();
    } catch (const platform::ProgramEnded& ended) {
      return ended.exitCode;
    } catch (const platform::HeadlessFrontEnd::OutOfInput&) {
      ADD_FAILURE() << "the program waits for input instead of ending";
    }
    return -1;
  }

  const platform::TextScreen& Shown() const { return frontEnd.Shown(); }

  platform::HeadlessFrontEnd frontEnd;
};

}  // namespace screens
