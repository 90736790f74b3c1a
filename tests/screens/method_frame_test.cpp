/*
 * Checks the frame shared by the method screens: DrawMethodHeader paints the titles and the return
 * button, and WaitReturnButton loops over mouse passes until that button is clicked with the left
 * button. Each test draws a header, queues pointer events on the headless front end, runs the wait
 * and then reads the shown screen, pointer and tones. Text positions count from 1 and pointer
 * cells from 0, so the button's text row 23 is pointer row 22.
 */
#include "method_frame/method_frame.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/mouse.h"
#include "screen_test_support.h"

namespace screens {
namespace {

constexpr const char* kButton = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ В МЕНЮ  ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";

class MethodFrameTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
  }
};

TEST_F(MethodFrameTest, TheHeaderLeavesOnlyTheSevenFrameLines) {
  for (const std::string_view title : {kGaussTitle, kNewtonTitle, kRungeKuttaTitle}) {
    SetTextColour(kCyan);
    // Filling the rows with cyan x's first means a row found blank later was cleared by the
    // header, and the white, green and red lines got their colours from it.
    for (int row = 1; row <= 25; ++row) {
      MoveCursor(1, row);
      WriteText(std::string(80, 'x'));
    }
    DrawMethodHeader(title);
    frontEnd.MoveTo(0, 0);
    RunUntilIdle([] { WaitReturnButton(); });
    const auto& screen = Shown();
    EXPECT_TRUE(HasLine(screen, 15, 3, "░░░▒▒▒▓▓▓▓▓▓▓ Z.A.Z...A.Z.I.V.U.V.E.V ▓▓▓▓▓▓▓▒▒▒░░░", kWhite));
    EXPECT_TRUE(HasLine(screen, 15, 5, "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░", kGreen));
    EXPECT_TRUE(HasLine(screen, 15, 6, title, kGreen));
    EXPECT_TRUE(HasLine(screen, 15, 7, "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░", kGreen));
    EXPECT_TRUE(HasLine(screen, 15, 22, "┌─────────────────────────────────────────────────┐", kRed));
    EXPECT_TRUE(HasLine(screen, 15, 23, kButton, kRed));
    EXPECT_TRUE(HasLine(screen, 15, 24, "└─────────────────────────────────────────────────┘", kRed));
    for (int row : {1, 2, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25}) {
      EXPECT_TRUE(RowIsBlank(screen, row)) << row;
    }
  }
}

TEST_F(MethodFrameTest, TheButtonIsHitOnItsOwnLineOnly) {
  DrawMethodHeader(kGaussTitle);
  struct Case {
    int column, row;
    bool hit;
  };
  // Columns 20 and 60 are the inclusive edges. The button is drawn over pointer columns 14 to 64,
  // so 19 and 61 miss although they lie on its picture.
  for (const Case c : {Case{40, 21, false}, Case{40, 23, false}, Case{20, 22, true}, Case{60, 22, true},
                       Case{19, 22, false}, Case{61, 22, false}}) {
    SCOPED_TRACE(testing::Message() << "cell " << c.column << ", " << c.row);
    frontEnd.MoveTo(c.column, c.row);
    RunUntilIdle([] { WaitReturnButton(); });
    EXPECT_TRUE(HasLine(Shown(), 15, 23, kButton, c.hit ? kYellow : kRed));
    EXPECT_EQ(frontEnd.ShownPointer().visible, !c.hit);
    // Passes away from the button undo the hiding done over it, so the next case starts with a red
    // button and a visible pointer.
    for (int pass = 0; pass < 4; ++pass) frontEnd.MoveTo(0, 0);
    RunUntilIdle([] { WaitReturnButton(); });
  }
}

TEST_F(MethodFrameTest, ARightClickDoesNothingButHighlight) {
  DrawMethodHeader(kGaussTitle);
  frontEnd.MoveTo(40, 22);
  frontEnd.PressRight();
  RunUntilIdle([] { WaitReturnButton(); });
  EXPECT_TRUE(HasLine(Shown(), 15, 23, kButton, kYellow));
  EXPECT_FALSE(frontEnd.ShownPointer().visible);
  EXPECT_TRUE(frontEnd.PlayedTones().empty());
}

TEST_F(MethodFrameTest, AButtonAlreadyDownReturnsAfterTheFirstPassAndItsTones) {
  DrawMethodHeader(kNewtonTitle);
  frontEnd.MoveTo(40, 22);
  frontEnd.PressLeft();
  std::int16_t x, y;
  bool left, right;
  // The two reads take up the queued move and press, so the left button is already down when the
  // wait begins.
  ReadMouse(x, y, left, right);
  ReadMouse(x, y, left, right);
  ASSERT_TRUE(left);
  // Called without RunUntilIdle because the click ends the loop by itself.
  WaitReturnButton();
  ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
  const int expected[] = {350, 300, 50};
  for (int tone = 0; tone < 3; ++tone) {
    EXPECT_EQ(frontEnd.PlayedTones()[tone].frequency, expected[tone]);
    EXPECT_EQ(frontEnd.PlayedTones()[tone].milliseconds, 500);
    EXPECT_TRUE(HasLine(frontEnd.PlayedTones()[tone].shownAtStart, 15, 23, kButton, kYellow));
  }
  EXPECT_TRUE(frontEnd.ScriptDone());
}

}  // namespace
}  // namespace screens
