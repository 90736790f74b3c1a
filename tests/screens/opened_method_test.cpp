// The program opened at a method's screen, as for a student's own variant: that screen first, then the
// title screen and menu as after any method.

#include <gtest/gtest.h>

#include "console/console.h"
#include "main_program/main_program.h"
#include "method_frame/method_frame.h"
#include "screen_test_support.h"

namespace screens {
namespace {

class OpenedMethodTest : public ScreenTest {};

TEST_F(OpenedMethodTest, TheMethodsScreenComesFirstThenTheMenu) {
  const std::string_view titles[] = {kGaussTitle, kNewtonTitle, kRungeKuttaTitle};
  for (std::uint8_t choice = 1; choice <= 3; ++choice) {
    SCOPED_TRACE(choice);
    SetUp();
    RunUntilIdle([choice] { RunMainProgram(choice); });
    EXPECT_TRUE(HasLine(Shown(), 15, 6, titles[choice - 1], kGreen));
    // Esc leaves Gauss's entry; the tables wait for their return button.
    if (choice == 1) {
      frontEnd.Queue(platform::InputEvent::Pressed(platform::KeyCode::Escape));
    } else {
      frontEnd.Click(40, 22);
    }
    RunUntilIdle([choice] { RunMainProgram(choice); });
    EXPECT_EQ(TextAt(Shown(), 15, 12, 5), "░░░▒▒");  // the menu's first item
    EXPECT_EQ(MenuChoice, 0);
  }
}

TEST_F(OpenedMethodTest, AVariantOpensAtItsOneMethod) {
  Variant variant;
  EXPECT_EQ(MenuChoiceOf(variant), 0);
  variant.gauss.emplace();
  EXPECT_EQ(MenuChoiceOf(variant), 1);
  variant.newton.emplace();
  EXPECT_EQ(MenuChoiceOf(variant), 0);  // two methods: the menu
  variant.gauss.reset();
  EXPECT_EQ(MenuChoiceOf(variant), 2);
  variant.newton.reset();
  variant.rungeKutta.emplace();
  EXPECT_EQ(MenuChoiceOf(variant), 3);
}

}  // namespace
}  // namespace screens
