#include "methods/newton/newton.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/mouse.h"
#include "main_program/main_program.h"
#include "method_frame/method_frame.h"
#include "screen_test_support.h"

namespace screens {
namespace {

constexpr const char* kReturn = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ В МЕНЮ  ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
constexpr const char* kInitialGuess = "░░░▒▒▒   НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ   ▒▒▒░░░";

class NewtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
    DrawMethodHeader(kNewtonTitle);
  }

  void Run() {
    RunUntilIdle([] { RunNewton(); });
  }

  // Both buttons idle, the driver's counter back at 0, ready for the next case.
  void ResetPointer() {
    for (int pass = 0; pass < 8; ++pass) frontEnd.MoveTo(0, 0);
    Run();
  }

  void ExpectButtons(int initialGuessColour, int returnColour) {
    EXPECT_TRUE(HasLine(Shown(), 15, 21, kInitialGuess, initialGuessColour));
    EXPECT_TRUE(HasLine(Shown(), 15, 23, kReturn, returnColour));
  }

  // Passes that do nothing but read the mouse: the right button is never used.
  void RightClicks(int count) {
    for (int click = 0; click < count; ++click) {
      frontEnd.PressRight();
      frontEnd.ReleaseRight();
    }
  }

  void ExpectButtonClickTones(int clickedRow, const char* clicked) {
    ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
    const int expected[] = {350, 300, 50};
    for (int tone = 0; tone < 3; ++tone) {
      EXPECT_EQ(frontEnd.PlayedTones()[tone].frequency, expected[tone]);
      EXPECT_EQ(frontEnd.PlayedTones()[tone].milliseconds, 500);
      EXPECT_TRUE(HasLine(frontEnd.PlayedTones()[tone].shownAtStart, 15, clickedRow, clicked, kYellow));
    }
  }
};

TEST_F(NewtonTest, ShowsTheEquationAndTheTableWithTheResultsInCyan) {
  frontEnd.MoveTo(0, 0);
  Run();
  const auto& screen = Shown();
  EXPECT_TRUE(HasLine(screen, 15, 8, "             _                                     ", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 9, "УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001          ", kGreen));
  // The bar of the root stands over the x.
  EXPECT_EQ(TextAt(screen, 28, 8, 1), "_");
  EXPECT_EQ(TextAt(screen, 27, 9, 2), "√x");
  EXPECT_TRUE(HasLine(screen, 15, 11, "░░░▒▒▒▒▒▒▒▒▒▒▒       РЕШЕНИЕ       ▒▒▒▒▒▒▒▒▒▒▒▒▒░░░", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 12, "┌───────────────────┬─────────────────────────────┐", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 13, "│ ЧИСЛО ПРИБЛИЖЕНИЙ │    ", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 14, "├───────────────────┼─────────────────────────────┤", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 15, "│ КОРЕНЬ УРАВНЕНИЯ  │    ", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 16, "├───────────────────┼─────────────────────────────┤", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 17, "│ НЕВЯЗКА           │    ", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 18, "└───────────────────┴─────────────────────────────┘", kGreen));
  // The results, written over the blanks of the right-hand cell, whose right edge stays green.
  EXPECT_TRUE(HasLine(screen, 40, 13, "3", kCyan));
  EXPECT_TRUE(HasLine(screen, 41, 13, "                        │", kGreen));
  EXPECT_TRUE(HasLine(screen, 40, 15, "0.2210506395", kCyan));
  EXPECT_TRUE(HasLine(screen, 52, 15, "             │", kGreen));
  // The residual is a tiny negative number: all ten decimals are 0 and the sign stays.
  EXPECT_TRUE(HasLine(screen, 40, 17, "-0.0000000000", kCyan));
  EXPECT_TRUE(HasLine(screen, 53, 17, "            │", kGreen));
  for (int row : {10, 19, 20}) EXPECT_TRUE(RowIsBlank(screen, row)) << row;
  ExpectButtons(kCyan, kRed);
  EXPECT_TRUE(frontEnd.ShownPointer().visible);
}

TEST_F(NewtonTest, EachButtonIsHitOnItsOwnLineWithinColumns20To60) {
  enum Hovered { kNone, kInitialGuessButton, kReturnButton };
  struct Case {
    int column, row;
    Hovered hovered;
  };
  for (const Case c :
       {Case{20, 20, kInitialGuessButton}, Case{60, 20, kInitialGuessButton}, Case{19, 20, kNone}, Case{61, 20, kNone},
        Case{20, 22, kReturnButton}, Case{60, 22, kReturnButton}, Case{19, 22, kNone}, Case{61, 22, kNone},
        Case{40, 19, kNone}, Case{40, 21, kNone}, Case{40, 23, kNone}}) {
    SCOPED_TRACE(testing::Message() << "cell " << c.column << ", " << c.row);
    frontEnd.MoveTo(c.column, c.row);
    Run();
    ExpectButtons(c.hovered == kInitialGuessButton ? kYellow : kCyan, c.hovered == kReturnButton ? kYellow : kRed);
    // Only the return button hides the pointer.
    EXPECT_EQ(frontEnd.ShownPointer().visible, c.hovered != kReturnButton);
    ResetPointer();
  }
  EXPECT_TRUE(frontEnd.PlayedTones().empty());
}

TEST_F(NewtonTest, AJumpToTheReturnButtonLeavesTheOtherButtonYellowUntilThePointerLeaves) {
  frontEnd.MoveTo(40, 20);
  RightClicks(1);
  frontEnd.MoveTo(40, 22);
  Run();
  ExpectButtons(kYellow, kYellow);

  // The same way once more, and then off the buttons.
  frontEnd.MoveTo(40, 20);
  RightClicks(1);
  frontEnd.MoveTo(40, 22);
  RightClicks(1);
  frontEnd.MoveTo(40, 12);
  Run();
  ExpectButtons(kCyan, kRed);
}

TEST_F(NewtonTest, ThePointerIsHiddenOverTheReturnButtonOnlyAndComesBackAfterIt) {
  frontEnd.MoveTo(40, 22);
  RightClicks(2);
  Run();
  EXPECT_FALSE(frontEnd.ShownPointer().visible);
  // Every pass over the button hid it once more; as many passes away from it show it again.
  frontEnd.MoveTo(0, 0);
  Run();
  EXPECT_TRUE(frontEnd.ShownPointer().visible);

  frontEnd.MoveTo(40, 20);
  RightClicks(2);
  Run();
  EXPECT_TRUE(frontEnd.ShownPointer().visible);
  frontEnd.MoveTo(0, 0);
  Run();
  EXPECT_TRUE(frontEnd.ShownPointer().visible);
}

TEST_F(NewtonTest, ARightClickOnEitherButtonDoesNothing) {
  frontEnd.MoveTo(40, 20);
  RightClicks(1);
  frontEnd.MoveTo(40, 22);
  RightClicks(1);
  Run();
  EXPECT_TRUE(frontEnd.PlayedTones().empty());
  EXPECT_FALSE(frontEnd.InGraphics());
}

TEST_F(NewtonTest, TheReturnButtonEndsTheLoopAtOnceWithItsTones) {
  frontEnd.Click(40, 22);
  RunNewton();
  ExpectButtonClickTones(23, kReturn);
  EXPECT_TRUE(HasLine(Shown(), 15, 23, kReturn, kYellow));
  EXPECT_FALSE(pc::Mouse().Pointer().visible);
  EXPECT_FALSE(frontEnd.InGraphics());
}

TEST_F(NewtonTest, TheInitialGuessButtonPlaysItsTonesThenShowsTheGraphicsScreen) {
  frontEnd.Click(40, 20);
  RunUntilIdle([] { RunNewton(); });
  ExpectButtonClickTones(21, kInitialGuess);
  EXPECT_TRUE(frontEnd.InGraphics());
  EXPECT_TRUE(frontEnd.ShownPointer().visible);
}

TEST_F(NewtonTest, AfterTheGraphicsScreenTheLoopEndsOnTheBlankTextScreen) {
  frontEnd.Click(40, 20);
  frontEnd.Click(70, 3);  // closes the graphics screen
  RunNewton();
  EXPECT_FALSE(frontEnd.InGraphics());
  // The pass ends as every pass beside the return button does: that button in red on the screen the
  // mode switch left blank, and the pointer shown. The text cursor is hidden again.
  pc::Present();
  for (int row = 1; row <= 25; ++row) {
    if (row != 23) {
      EXPECT_TRUE(RowIsBlank(Shown(), row)) << row;
    }
  }
  EXPECT_TRUE(HasLine(Shown(), 15, 23, kReturn, kRed));
  EXPECT_EQ(Shown().At(1, 1).attribute, 7);
  EXPECT_TRUE(frontEnd.ShownPointer().visible);
  EXPECT_FALSE(Shown().CursorShown());
}

TEST_F(NewtonTest, WithoutGraphicsTheLibraryEndsTheProgramOnTheTextScreen) {
  frontEnd.RefuseGraphics();
  frontEnd.Click(40, 20);
  EXPECT_EQ(RunUntilEnd([] { RunNewton(); }), 1);
  // Written where the button's line end left the cursor, in the colour last set.
  EXPECT_TRUE(HasLine(Shown(), 1, 22, "BGI Error: Graphics not initialized (use InitGraph)", kYellow));
  EXPECT_TRUE(HasLine(Shown(), 15, 21, kInitialGuess, kYellow));
  EXPECT_FALSE(frontEnd.InGraphics());
  EXPECT_EQ(frontEnd.PlayedTones().size(), 3u);
}

class NewtonFromTheMenuTest : public ScreenTest {};

TEST_F(NewtonFromTheMenuTest, TheGraphicsScreenLeadsBackToTheTitleScreen) {
  frontEnd.Click(40, 12);  // the menu's second item
  frontEnd.Click(40, 20);  // the initial-approximation button
  frontEnd.Click(40, 20);  // closes the graphics screen
  frontEnd.MoveTo(0, 0);
  RunUntilIdle([] { RunMainProgram(); });
  EXPECT_FALSE(frontEnd.InGraphics());
  EXPECT_EQ(MenuChoice, 0);
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 15, 13, "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░", kGreen));
  EXPECT_TRUE(RowIsBlank(Shown(), 21));
  EXPECT_FALSE(Shown().CursorShown());
  ASSERT_EQ(frontEnd.PlayedTones().size(), 6u);
  EXPECT_EQ(frontEnd.PlayedTones()[3].frequency, 350);
  // The graphics screen was shown on the way: the axes are on the last surface presented.
  EXPECT_EQ(frontEnd.ShownSurface().At(20, 100), kLightGrey);
}

}  // namespace
}  // namespace screens
