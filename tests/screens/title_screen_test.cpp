/*
 * Runs the title menu, and then the whole program around it, on scripted mouse and keyboard input,
 * and checks the items' colours, the pointer, the tones and the choice made. TitleScreenTest draws
 * the screen itself and calls RunMainMenu directly, while MainProgramTest leaves all of that to
 * RunMainProgram. A script that makes no choice ends in RunUntilIdle, and one that picks a method
 * lets RunMainMenu return. Pointer rows count from 0 and screen rows from 1, so pointer row 11 is
 * on item 1 in screen row 12.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/mouse.h"
#include "main_program/main_program.h"
#include "main_program/title_screen.h"
#include "screen_test_support.h"

namespace screens {
namespace {

constexpr const char* kItem1 = "░░░▒▒    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ▒▒░░░";
constexpr const char* kItem2 = "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░";
constexpr const char* kItem3 = "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░";
constexpr const char* kExit = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓ ВЫЙТИ ИЗ ПРОГРАММЫ ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";

// RunMainMenu works on a title screen that is already drawn, so the fixture draws it once the PC
// is installed and the mouse is reset and shown.
class TitleScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
    DrawTitleScreen();
  }

  // The menu's items with the given one yellow (0: none), the exit item yellow or red.
  void ExpectItems(int hovered, bool exitHovered) {
    const char* items[] = {kItem1, kItem2, kItem3};
    // Items count from 1, so a hovered item of 0 matches none and all three are expected green.
    for (int item = 1; item <= 3; ++item) {
      EXPECT_TRUE(HasLine(Shown(), 15, 11 + item, items[item - 1], item == hovered ? kYellow : kGreen));
    }
    EXPECT_TRUE(HasLine(Shown(), 15, 18, kExit, exitHovered ? kYellow : kRed));
  }

  // A value that is no item's number: still finding 99 after a run shows that the menu chose
  // nothing.
  std::uint8_t choice = 99;
};

TEST_F(TitleScreenTest, DrawsEveryLineInItsColour) {
  // The pointer starts in the centre, on item 2, and would turn it yellow. In the corner it is on
  // no item.
  frontEnd.MoveTo(0, 0);
  RunUntilIdle([&] { RunMainMenu(choice); });
  const auto& screen = Shown();
  EXPECT_TRUE(HasLine(screen, 15, 3, "░░░▒▒▒▓▓▓▓▓▓▓ Z.A.Z...A.Z.I.V.U.V.E.V ▓▓▓▓▓▓▓▒▒▒░░░", kWhite));
  EXPECT_TRUE(HasLine(screen, 15, 9, "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░", kCyan));
  EXPECT_TRUE(HasLine(screen, 15, 11, "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 15, "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░", kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 17, "┌─────────────────────────────────────────────────┐", kRed));
  EXPECT_TRUE(HasLine(screen, 15, 19, "└─────────────────────────────────────────────────┘", kRed));
  ExpectItems(0, false);
  // The maker's notice: one cyan line of 51 characters.
  EXPECT_EQ(TextAt(screen, 15, 24, 51).front(), ' ');
  for (int column = 15; column <= 65; ++column) EXPECT_EQ(screen.At(column, 24).attribute, kCyan);
  // The notice's wording is left open: it must start with a blank and not be blank throughout.
  EXPECT_NE(TextAt(screen, 15, 24, 51), std::string(51, ' '));
  // Nothing outside columns 15..65, nothing on the other rows.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(TextAt(screen, 1, row, 14), std::string(14, ' ')) << row;
    EXPECT_EQ(TextAt(screen, 66, row, 15), std::string(15, ' ')) << row;
  }
  // The fourteen rows left over by the eleven that are drawn: 3, 9, 11 to 15, 17 to 19 and 24.
  for (int row : {1, 2, 4, 5, 6, 7, 8, 10, 16, 20, 21, 22, 23, 25}) EXPECT_TRUE(RowIsBlank(screen, row)) << row;
}

TEST_F(TitleScreenTest, TheItemUnderThePointerTurnsYellow) {
  struct Case {
    int column, row, hoveredItem;
    bool exitHovered, pointerShown;
  };
  // The cases stand on both sides of each edge. Columns 20 and 60 are the last that count, 19 and
  // 61 are outside; pointer rows 11 to 13 are the items and 17 the exit. On an item the pointer is
  // hidden, as the yellow line takes its place.
  for (const Case c : {Case{20, 12, 2, false, false}, Case{60, 12, 2, false, false}, Case{19, 12, 0, false, true},
                       Case{61, 12, 0, false, true}, Case{40, 11, 1, false, false}, Case{40, 13, 3, false, false},
                       Case{40, 10, 0, false, true}, Case{40, 14, 0, false, true}, Case{40, 16, 0, false, true},
                       Case{40, 18, 0, false, true}, Case{40, 17, 0, true, false}}) {
    SCOPED_TRACE(testing::Message() << "cell " << c.column << ", " << c.row);
    frontEnd.MoveTo(c.column, c.row);
    RunUntilIdle([&] { RunMainMenu(choice); });
    ExpectItems(c.hoveredItem, c.exitHovered);
    EXPECT_EQ(frontEnd.ShownPointer().visible, c.pointerShown);
    // Back to idle so that the driver's counter is 0 again for the next case.
    for (int pass = 0; pass < 8; ++pass) frontEnd.MoveTo(0, 0);
    RunUntilIdle([&] { RunMainMenu(choice); });
  }
  EXPECT_EQ(choice, 99);
  EXPECT_TRUE(frontEnd.PlayedTones().empty());
}

TEST_F(TitleScreenTest, ARightClickOnlyHighlights) {
  frontEnd.MoveTo(40, 12);
  frontEnd.PressRight();
  frontEnd.ReleaseRight();
  RunUntilIdle([&] { RunMainMenu(choice); });
  ExpectItems(2, false);
  EXPECT_EQ(choice, 99);
  EXPECT_TRUE(frontEnd.PlayedTones().empty());
}

TEST_F(TitleScreenTest, AClickOnAMethodItemChoosesItWithItsTones) {
  for (int item = 1; item <= 3; ++item) {
    // A click makes RunMainMenu return, so it is called without RunUntilIdle. If it waited
    // instead, running out of input would throw and fail the test.
    frontEnd.Click(30, 10 + item);
    RunMainMenu(choice);
    EXPECT_EQ(choice, item);
    EXPECT_FALSE(ExitRequested);
    // The front end keeps the tones of all the rounds, three for each click, so item 3 finds its
    // own at indexes 6 to 8.
    ASSERT_EQ(frontEnd.PlayedTones().size(), 3u * item);
    const int expected[] = {100, 300, 350};
    for (int tone = 0; tone < 3; ++tone) {
      const auto& played = frontEnd.PlayedTones()[3 * (item - 1) + tone];
      EXPECT_EQ(played.frequency, expected[tone]);
      EXPECT_EQ(played.milliseconds, 500);
      // The clicked item stays yellow while its tones play.
      const char* items[] = {kItem1, kItem2, kItem3};
      EXPECT_TRUE(HasLine(played.shownAtStart, 15, 11 + item, items[item - 1], kYellow));
    }
  }
}

TEST_F(TitleScreenTest, AButtonHeldWhileMovingOntoAnItemChoosesItAtOnce) {
  frontEnd.MoveTo(0, 0);
  frontEnd.PressLeft();
  // Column 10 is left of the items, so the held button chooses nothing yet. The next move reaches
  // item 3 with no new press.
  frontEnd.MoveTo(10, 13);
  frontEnd.MoveTo(25, 13);
  RunMainMenu(choice);
  EXPECT_EQ(choice, 3);
  EXPECT_EQ(frontEnd.PlayedTones().size(), 3u);
}

TEST_F(TitleScreenTest, TheKeyboardMovesThePointerAndClicks) {
  // Pointer row 16 is between item 3 and the exit item, so Up has to land on item 3, and the space
  // then clicks there.
  frontEnd.MoveTo(40, 16);
  frontEnd.Key(platform::KeyCode::Up);  // to the nearest item above
  frontEnd.Type(" ");
  RunMainMenu(choice);
  EXPECT_EQ(choice, 3);
}

TEST_F(TitleScreenTest, ThePointerComesBackWhenItLeavesAnItemAfterALongHover) {
  // The column alternates between 30 and 31 so that each entry is a real move on item 2. If the
  // pointer were hidden anew on every pass, the driver's counter would sink and the single show on
  // leaving would not bring it back.
  for (int move = 0; move < 50; ++move) frontEnd.MoveTo(30 + move % 2, 12);
  frontEnd.MoveTo(40, 20);
  RunUntilIdle([&] { RunMainMenu(choice); });
  ExpectItems(0, false);
  EXPECT_TRUE(frontEnd.ShownPointer().visible);
}

TEST_F(TitleScreenTest, AnIdleMenuSleepsInsteadOfPolling) {
  frontEnd.MoveTo(40, 12);
  RunUntilIdle([&] { RunMainMenu(choice); });
  // One move: the pass that draws the change, two passes that find nothing new, then it waits.
  EXPECT_LE(frontEnd.Presents(), 4);
}

TEST_F(TitleScreenTest, MovesThatChangeNothingPresentNothing) {
  frontEnd.MoveTo(40, 12);
  RunUntilIdle([&] { RunMainMenu(choice); });
  // Taken after the first hover is drawn, so any later present would come from the moves along the
  // item.
  const int presents = frontEnd.Presents();
  // Along the hovered item (the second) the pointer is hidden and the item stays yellow.
  for (const int column : {20, 30, 60}) {
    frontEnd.MoveTo(column, 12);
    RunUntilIdle([&] { RunMainMenu(choice); });
  }
  EXPECT_EQ(frontEnd.Presents(), presents);
  ExpectItems(2, false);
}

// Uses the plain ScreenTest setup: RunMainProgram has to prepare the mouse and draw the title
// itself, and a fixture that did so would hide it if it did not.
class MainProgramTest : public ScreenTest {};

TEST_F(MainProgramTest, TheExitItemEndsWithAGreenZero) {
  frontEnd.MoveTo(40, 12);
  frontEnd.Click(40, 17);
  const int exitCode = RunUntilEnd([] { RunMainProgram(); });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(ExitRequested);
  EXPECT_TRUE(HasLine(Shown(), 1, 1, "0", kGreen));
  // The rest of row 1 and every other row must be blank, so ending clears the title screen before
  // the 0 is printed.
  EXPECT_EQ(TextAt(Shown(), 2, 1, 79), std::string(79, ' '));
  for (int row = 2; row <= 25; ++row) EXPECT_TRUE(RowIsBlank(Shown(), row)) << row;
  ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
  // The exit item's tones fall, 350, 300, 50, where a method item's rise, 100, 300, 350.
  EXPECT_EQ(frontEnd.PlayedTones()[0].frequency, 350);
  EXPECT_EQ(frontEnd.PlayedTones()[1].frequency, 300);
  EXPECT_EQ(frontEnd.PlayedTones()[2].frequency, 50);
  EXPECT_TRUE(HasLine(frontEnd.PlayedTones()[0].shownAtStart, 15, 18, kExit, kYellow));
}

TEST_F(MainProgramTest, StartsWithTheTextCursorHiddenAndThePointerInTheCentre) {
  RunUntilIdle([] { RunMainProgram(); });
  EXPECT_FALSE(Shown().CursorShown());
  // The centre of the screen is on item 2, which stands in for the pointer.
  EXPECT_EQ(frontEnd.ShownPointer().column, 40);
  EXPECT_EQ(frontEnd.ShownPointer().row, 12);
  EXPECT_FALSE(frontEnd.ShownPointer().visible);
  EXPECT_TRUE(HasLine(Shown(), 15, 13, kItem2, kYellow));
  EXPECT_TRUE(HasLine(Shown(), 15, 18, kExit, kRed));
}

TEST_F(MainProgramTest, AMethodLeadsBackToAFreshTitleScreen) {
  frontEnd.Click(40, 13);  // Runge–Kutta
  frontEnd.Click(40, 22);  // its return button
  // Moves the pointer off the items, so the new title screen is compared with none of them yellow.
  frontEnd.MoveTo(0, 0);
  RunUntilIdle([] { RunMainProgram(); });
  EXPECT_EQ(MenuChoice, 0);
  EXPECT_FALSE(ExitRequested);
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 15, 14, kItem3, kGreen));
  // The method's return button stood in row 23, which the title screen leaves blank.
  EXPECT_TRUE(RowIsBlank(Shown(), 23));
}

}  // namespace
}  // namespace screens
