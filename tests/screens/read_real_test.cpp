#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "screen_test_support.h"

namespace screens {
namespace {

class ReadRealTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetTextColour(kGreen);
    MoveCursor(23, 11);
  }
  Real value = 0;
};

TEST_F(ReadRealTest, NumbersOnOneLineServeTheFollowingReads) {
  frontEnd.Type("  1.5 -2e1   3,25\n");
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, 1.5);
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, -20);
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, 3.25);
  EXPECT_TRUE(frontEnd.ScriptDone());
  // The line was echoed from where the cursor stood, in green; Enter went to column 1 of the next row.
  EXPECT_TRUE(HasLine(Shown(), 23, 11, "  1.5 -2e1   3,25", kGreen));
  EXPECT_EQ(pc::Screen().CursorColumn(), 1);
  EXPECT_EQ(pc::Screen().CursorRow(), 12);
}

TEST_F(ReadRealTest, EmptyLinesAreSkippedAndEchoGoesOnBelow) {
  frontEnd.Type("\n   \n7\n");
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(HasLine(Shown(), 1, 13, "7", kGreen));
}

TEST_F(ReadRealTest, BackspaceEditsTheLineAndItsEcho) {
  frontEnd.Type("12\b\b\b34x\b\n");
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, 34);
  EXPECT_EQ(TextAt(Shown(), 23, 11, 4), "34  ");
}

TEST_F(ReadRealTest, ABadNumberFailsAndDropsTheRestOfItsLine) {
  frontEnd.Type("5 1.2.3 6\n8\n");
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(ReadReal(value));
  EXPECT_EQ(value, 5);
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, 8);
}

TEST_F(ReadRealTest, MagnitudesBeyondTheRealTypeAreRefused) {
  frontEnd.Type("2e38 -1.7e38\n");
  EXPECT_FALSE(ReadReal(value));
  frontEnd.Type("-1.7e38\n");
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, -1.7e38);
}

TEST_F(ReadRealTest, TheEchoOfARefusedTextCanBeWipedBackToWhatItCovered) {
  SetTextColour(kRed);
  for (int row = 3; row <= 4; ++row) {
    MoveCursor(70, row);
    WriteText("###########");
  }
  SetTextColour(kGreen);
  MoveCursor(75, 3);
  frontEnd.Type("1 2x 3 4\n");
  ASSERT_TRUE(ReadReal(value));
  ASSERT_FALSE(ReadReal(value));
  MoveCursor(10, 10);
  EraseRefusedEcho();
  // The echo of "1 " stays; from "2x" on it is gone, also where it ran on into the next row.
  const platform::TextScreen& screen = pc::Screen();
  EXPECT_TRUE(HasLine(screen, 70, 3, "#####", kRed));
  EXPECT_TRUE(HasLine(screen, 75, 3, "1 ", kGreen));
  EXPECT_TRUE(HasLine(screen, 77, 3, "####", kRed));
  EXPECT_TRUE(HasLine(screen, 1, 4, "   ", kLightGrey));
  EXPECT_EQ(screen.CursorColumn(), 10);
  EXPECT_EQ(screen.CursorRow(), 10);
  EXPECT_EQ(screen.Colour(), kGreen);
}

TEST_F(ReadRealTest, KeysThatAreNoTextAreDroppedAndTheLineHoldsAtMost255Characters) {
  frontEnd.Key(platform::KeyCode::Up);
  frontEnd.Type("0." + std::string(300, '5') + "\n");
  EXPECT_TRUE(ReadReal(value));
  EXPECT_EQ(pc::Typed().text, "0." + std::string(253, '5'));
  EXPECT_EQ(TextAt(pc::Screen(), 23, 11, 3), "0.5");
}

// A Tab is blanks up to the next tab stop (columns 1, 9, 17 ...); any other control character stays in
// the line unechoed, and the text it stands in is refused, never read as the number around it.
TEST_F(ReadRealTest, TabSeparatesNumbersAndOtherControlCharactersAreRefused) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view typed;
    std::vector<std::optional<Real>> reads;  // nullopt for a refusal, which drops the rest of the line
    std::string echo;                        // from column 23 of row 11
  };
  const Case cases[] = {
      {"2\t1\t0\t0\t3\n"sv, {2, 1, 0, 0, 3}, "2 1       0       0       3"},
      {"\t7\t\n"sv, {7}, "  7       "},
      {"1\0"
       "2 5\n"sv,
       {std::nullopt},
       "12 5"},
      {"1\x01"
       "2\n"sv,
       {std::nullopt},
       "12"},
      {"4 \x13\n"sv, {4, std::nullopt}, "4 "},
      {"\x1b"
       "5\n"sv,
       {std::nullopt},
       "5"},
      {"1\0\b2\n"sv, {12}, "12"},  // taken back, the control character leaves the number whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.typed)));
    pc::Install(frontEnd);
    SetTextColour(kGreen);
    MoveCursor(23, 11);
    frontEnd.Type(c.typed);
    for (const std::optional<Real>& expected : c.reads) {
      value = -1;
      EXPECT_EQ(ReadReal(value), expected.has_value());
      EXPECT_EQ(value, expected.value_or(-1));
    }
    EXPECT_TRUE(frontEnd.ScriptDone());
    EXPECT_TRUE(HasLine(pc::Screen(), 23, 11, c.echo, kGreen));
    EXPECT_EQ(TextAt(pc::Screen(), 23 + static_cast<int>(c.echo.size()), 11, 3), "   ");
  }
}

TEST_F(ReadRealTest, PointerInputDuringTheLineMovesThePointerOnly) {
  frontEnd.Type("4");
  frontEnd.Click(40, 22);
  frontEnd.Type("2\n");
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, 42);
  EXPECT_EQ(pc::Mouse().Pointer().column, 40);
}

}  // namespace
}  // namespace screens
