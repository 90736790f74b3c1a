/*
 * Drives the text-mode mouse through a headless front end: a test queues moves, buttons or keys,
 * then calls the console's mouse functions and looks at the coordinates, flags, registers or
 * pointer that result. One read takes in one queued event, so the number and order of the
 * ReadMouse calls matter. Coordinates come back in driver units, eight to a cell, while the front
 * end is told cells.
 */
#include "console/mouse.h"

#include <gtest/gtest.h>

#include "console/pc.h"
#include "platform/headless/headless_front_end.h"

namespace {

class MouseTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each starts with its own front end and an
  // empty queue; it must be installed before the first mouse call.
  void SetUp() override { pc::Install(frontEnd); }
  platform::HeadlessFrontEnd frontEnd;
};

TEST(CellConversion, EightDriverUnitsMakeACell) {
  struct Case {
    std::int16_t x, y, column, row;
  };
  // The division drops the remainder: 159 / 8 is 19 and 160 / 8 is 20. The last units, 639 and
  // 199, give the last cell of an 80 by 25 screen, 79 and 24.
  for (const Case c : {Case{159, 176, 19, 22}, Case{160, 183, 20, 22}, Case{487, 0, 60, 0}, Case{488, 7, 61, 0},
                       Case{639, 199, 79, 24}, Case{0, 184, 0, 23}}) {
    // The conversion overwrites its arguments, so it works on copies.
    std::int16_t column = c.x, row = c.y;
    ConvertToCells(column, row);
    EXPECT_EQ(column, c.column) << c.x;
    EXPECT_EQ(row, c.row) << c.y;
  }
}

TEST_F(MouseTest, ButtonBitsOfBl) {
  struct Case {
    std::uint16_t bx;
    bool left, right;
  };
  for (const Case c : {Case{3, true, true}, Case{2, false, true}, Case{1, true, false}, Case{4, false, false}}) {
    Registers registers;
    // A driver whose buttons are those bits answers function 3 with them in BX.
    MouseDriver driver;
    driver.SetButton(platform::MouseButton::Left, c.bx & 1);
    driver.SetButton(platform::MouseButton::Right, c.bx & 2);
    registers.AX = 3;
    driver.Interrupt(registers);
    // Only the two low bits stand for buttons here: a BX of 4 sets neither button and is answered
    // with 0.
    EXPECT_EQ(registers.BX, c.bx & 3);
  }
  // ReadMouse turns BL into the two flags.
  frontEnd.MoveTo(10, 10);
  frontEnd.PressLeft();
  frontEnd.PressRight();
  std::int16_t x, y;
  bool left = false, right = false;
  // This read takes the move, 10 * 8 = 80, and the next two take one press each.
  ReadMouse(x, y, left, right);
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 80);
  EXPECT_FALSE(left);
  ReadMouse(x, y, left, right);
  EXPECT_TRUE(left);
  EXPECT_FALSE(right);
  ReadMouse(x, y, left, right);
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
}

TEST_F(MouseTest, VisibilityCounterIsCappedAtZero) {
  ResetMouse();
  EXPECT_EQ(MouseRegisters.AX, 0xFFFF);
  EXPECT_FALSE(pc::Mouse().Pointer().visible);  // hidden after the reset
  ShowMouse();
  EXPECT_TRUE(pc::Mouse().Pointer().visible);
  // Hides add up but shows do not: two hides need two shows, while the extra shows further down
  // are cancelled by a single hide.
  HideMouse();
  HideMouse();
  ShowMouse();
  EXPECT_FALSE(pc::Mouse().Pointer().visible);
  ShowMouse();
  EXPECT_TRUE(pc::Mouse().Pointer().visible);
  ShowMouse();
  ShowMouse();
  EXPECT_TRUE(pc::Mouse().Pointer().visible);
  HideMouse();
  EXPECT_FALSE(pc::Mouse().Pointer().visible);
}

TEST_F(MouseTest, ResetCentresThePointerAndCallsReuseTheRecord) {
  ResetMouse();
  EXPECT_EQ(pc::Mouse().Pointer().column, 40);
  EXPECT_EQ(pc::Mouse().Pointer().row, 12);
  // Only AX is set before a call: BX still holds the reset's number of buttons after show.
  ShowMouse();
  EXPECT_EQ(MouseRegisters.AX, 1);
  EXPECT_EQ(MouseRegisters.BX, 2);
}

TEST_F(MouseTest, PressAndReleaseTogetherAreSeenByTwoReads) {
  frontEnd.Click(30, 12);
  std::int16_t x, y;
  bool left = false, right = false;
  ReadMouse(x, y, left, right);  // the move
  ReadMouse(x, y, left, right);
  EXPECT_TRUE(left);
  ReadMouse(x, y, left, right);
  EXPECT_FALSE(left);
}

TEST_F(MouseTest, KeysMoveThePointerAndEnterClicks) {
  frontEnd.MoveTo(20, 11);
  frontEnd.Key(platform::KeyCode::Right);
  frontEnd.Key(platform::KeyCode::Down);
  frontEnd.Key(platform::KeyCode::Enter);
  std::int16_t x, y;
  bool left = false, right = false;
  // Three reads use up the move and the two arrow keys; Enter then gives a press and a release,
  // one read each.
  ReadMouse(x, y, left, right);
  ReadMouse(x, y, left, right);
  ReadMouse(x, y, left, right);
  EXPECT_EQ(x, 21 * 8);
  EXPECT_EQ(y, 12 * 8);
  ReadMouse(x, y, left, right);
  EXPECT_TRUE(left);
  ReadMouse(x, y, left, right);
  EXPECT_FALSE(left);
}

TEST_F(MouseTest, MovesOutsideTheScreenStopAtItsEdge) {
  frontEnd.Queue(platform::InputEvent::PointerMoved(5000, -40));
  std::int16_t x, y;
  bool left = false, right = false;
  ReadMouse(x, y, left, right);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
}

TEST_F(MouseTest, HideTextCursorHidesIt) {
  EXPECT_TRUE(pc::Screen().CursorShown());
  HideTextCursor();
  EXPECT_FALSE(pc::Screen().CursorShown());
}

}  // namespace
