// What the user does while the program reads nothing (its tones, the graphics screen's drawing, the
// number entry) reaches the next read as the driver's state at that moment, not as clicks replayed.

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/mouse.h"
#include "main_program/main_program.h"
#include "method_frame/method_frame.h"
#include "methods/gauss/gauss.h"
#include "screen_test_support.h"

namespace screens {
namespace {

constexpr const char* kReturnButton = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ В МЕНЮ  ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
constexpr const char* kNewtonItem = "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░";
constexpr const char* kTridiagonal = "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\n";

// The pointer's cells of the menu's items and of the method screens' buttons.
constexpr int kItemColumn = 40;
constexpr int kNewtonItemRow = 12, kRungeKuttaItemRow = 13, kInitialGuessRow = 20, kReturnRow = 22;

class InputWhileBusyTest : public ScreenTest {};

TEST_F(InputWhileBusyTest, TheGraphicsScreenWaitsForAClickAfterItsDrawing) {
  struct Case {
    const char* name;
    void (*duringTheTones)(platform::HeadlessFrontEnd&);
    bool closesAtOnce;
  };
  const Case cases[] =
      {
          {"the opening click's release", [](platform::HeadlessFrontEnd& user) { user.ReleaseLeft(); }, false},
          {"a double click's second click",
           [](platform::HeadlessFrontEnd& user) {
    user.ReleaseLeft();
    user.PressLeft();
    user.ReleaseLeft();
           },
           false},
          {"a second press still held",
           [](platform::HeadlessFrontEnd& user) {
    user.ReleaseLeft();
    user.PressLeft();
           },
           true},
             };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessFrontEnd user;
    pc::Install(user);
    ResetProgramGlobals();
    user.Click(kItemColumn, kNewtonItemRow);
    user.MoveTo(kItemColumn, kInitialGuessRow);
    user.PressLeft();
    user.Meanwhile([&] { c.duringTheTones(user); });
    RunUntilIdle([] { RunMainProgram(); });
    EXPECT_EQ(user.InGraphics(), !c.closesAtOnce);
    EXPECT_EQ(user.PlayedTones().size(), 6u);
  }
}

TEST_F(InputWhileBusyTest, AClickDuringTheTonesWhereTheNextScreensButtonWillBeIsNoClick) {
  frontEnd.MoveTo(kItemColumn, kRungeKuttaItemRow);
  frontEnd.PressLeft();
  frontEnd.Meanwhile([&] {
    frontEnd.ReleaseLeft();
    frontEnd.Click(kItemColumn, kReturnRow);
  });
  RunUntilIdle([] { RunMainProgram(); });
  EXPECT_EQ(frontEnd.PlayedTones().size(), 3u);
  EXPECT_TRUE(HasLine(Shown(), 15, 6, kRungeKuttaTitle, kGreen));
  // The pointer rests on the button: it is hovered, not clicked.
  EXPECT_TRUE(HasLine(Shown(), 15, 23, kReturnButton, kYellow));
}

TEST_F(InputWhileBusyTest, AnEnterTypedAheadOfTheResultScreenClicksNothingThere) {
  pc::Install(frontEnd);
  ResetMouse();
  ShowMouse();
  DrawMethodHeader(kGaussTitle);
  frontEnd.MoveTo(kItemColumn, kReturnRow);
  frontEnd.Type(kTridiagonal);
  frontEnd.Meanwhile([&] { frontEnd.Key(platform::KeyCode::Enter); });
  // The screen reads on, and an Enter pressed now clicks.
  frontEnd.MoveTo(kItemColumn + 1, kReturnRow);
  frontEnd.Key(platform::KeyCode::Enter);
  RunGauss();
  EXPECT_TRUE(frontEnd.ScriptDone());
  ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
  const platform::TextScreen& whileClicked = frontEnd.PlayedTones()[0].shownAtStart;
  EXPECT_TRUE(HasLine(whileClicked, 13, 20, "X1 = 1.000", kCyan));
  EXPECT_TRUE(HasLine(whileClicked, 15, 23, kReturnButton, kYellow));
}

TEST_F(InputWhileBusyTest, AKeyTypedBeforeTheMenuBeganClicksNothing) {
  // The pointer starts in the middle of the screen, on the second item.
  frontEnd.Meanwhile([&] { frontEnd.Key(platform::KeyCode::Enter); });
  frontEnd.MoveTo(kItemColumn + 1, kNewtonItemRow);
  RunUntilIdle([] { RunMainProgram(); });
  EXPECT_TRUE(frontEnd.PlayedTones().empty());
  EXPECT_TRUE(HasLine(Shown(), 15, 13, kNewtonItem, kYellow));
}

TEST_F(InputWhileBusyTest, NumbersTypedDuringTheMenusTonesAreKeptForTheEntry) {
  frontEnd.MoveTo(kItemColumn, 11);
  frontEnd.PressLeft();
  frontEnd.Meanwhile([&] {
    frontEnd.ReleaseLeft();
    frontEnd.Type(kTridiagonal);
  });
  frontEnd.MoveTo(0, 0);
  RunUntilIdle([] { RunMainProgram(); });
  EXPECT_TRUE(HasLine(Shown(), 13, 20, "X1 = 1.000", kCyan));
}

}  // namespace
}  // namespace screens
