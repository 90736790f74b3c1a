#include "methods/own_variant/variant_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/mouse.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "methods/newton/newton.h"
#include "methods/rungekutta/runge_kutta.h"
#include "screen_test_support.h"
#include "variant/current_variant.h"

namespace screens {
namespace {

class VariantScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
  }

  void RunNewtonTyping(const std::string& typed) {
    frontEnd.Type(typed);
    DrawMethodHeader(kNewtonTitle);
    RunUntilIdle([] { RunNewton(); });
  }
};

TEST_F(VariantScreenTest, VOnTheNewtonScreenShowsTheFieldsWithTheCurrentValues) {
  RunNewtonTyping("v");
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "          ░░░░░▓▓▓▓▓ ВАШ ВАРИАНТ ▓▓▓▓▓░░░░░          ", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 11, "f(x)", kGreen));
  // The first field waits for its text, the others show the PC's own problem.
  EXPECT_TRUE(HasLine(Shown(), 31, 11, std::string(50, ' '), kCyan));
  EXPECT_TRUE(HasLine(Shown(), 15, 12, "x0", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 29, 12, "=", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 31, 12, "0.2", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 31, 13, "0.0001", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 15, 14, "from (график)", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 19, "ССЫЛКА: ?newton=2*sqrt(x)-cos(pi*x/2)", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 15, 23, std::string(kBackButton), kRed));
  EXPECT_TRUE(frontEnd.TextInputWanted());
  EXPECT_EQ(frontEnd.Hint(), "Enter — оставить, «-» — убрать значение, Esc — ничего не менять");
}

TEST_F(VariantScreenTest, ATypedVariantOpensTheNewtonScreenAnewForIt) {
  RunNewtonTyping(
      "v"
      "x^2 - 2\n"
      "1\n"
      "1e-9\n"
      "\n"
      "\n");
  EXPECT_TRUE(HasLine(Shown(), 15, 8, "УРАВНЕНИЕ    x^2-2 = 0", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "ПРОИЗВОДНАЯ  2*x", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 10, "X0 = 1  E = 1e-9", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 40, 15, "1.4142135624", kCyan));
  ASSERT_TRUE(CurrentVariant.newton);
  EXPECT_EQ(CurrentVariant.newton->formula, "x^2 - 2");
  // The screen under the variant's was left through its return button.
  ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
  EXPECT_TRUE(HasLine(frontEnd.PlayedTones()[0].shownAtStart, 15, 23, std::string(kReturnButton), kYellow));

  // The variant stays: V shows it, and "-" in the equation brings back the PC's own problem.
  RunNewtonTyping("v");
  EXPECT_TRUE(HasLine(Shown(), 31, 12, "1", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 31, 13, "1e-9", kCyan));
  EXPECT_EQ(RowText(Shown(), 19).find("              ССЫЛКА: ?newton=x"), 0u) << RowText(Shown(), 19);
  EXPECT_NE(RowText(Shown(), 19).find("&x0=1&eps=1e-"), std::string::npos) << RowText(Shown(), 19);
  // The front end is given the same query for its link.
  EXPECT_FALSE(frontEnd.Link().empty());
  EXPECT_NE(RowText(Shown(), 19).find("ССЫЛКА: ?" + frontEnd.Link() + " "), std::string::npos);
  RunNewtonTyping(
      "v"
      "-\n");
  EXPECT_FALSE(CurrentVariant.newton);
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001          ", kGreen));
  EXPECT_EQ(frontEnd.Link(), "") << "the link goes with the variant's screen";
}

TEST_F(VariantScreenTest, EscLeavesTheVariantAndTheScreenUnderItAsTheyWere) {
  RunNewtonTyping("");
  const platform::TextScreen before = Shown();
  SetUp();
  frontEnd.Type(
      "v"
      "x^3\n"
      "5");
  frontEnd.Key(platform::KeyCode::Escape);
  DrawMethodHeader(kNewtonTitle);
  RunUntilIdle([] { RunNewton(); });
  EXPECT_FALSE(CurrentVariant.newton);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(Shown(), row), RowText(before, row)) << row;
}

TEST_F(VariantScreenTest, AFieldThatCannotBeReadIsRefusedBelowAndAskedAgain) {
  struct Case {
    const char* typed;
    int row;
    const char* refusal;
  };
  const Case cases[] = {
      {"v"
       "(x - 1\n",
       11, "f(x): нет закрывающей скобки"},
      {"v"
       "x - 1\n"
       "один\n",
       12, "x0: не число: один"},
      {"v"
       "x - 1\n"
       "\n"
       "-\n",
       13, "eps: нужно значение"},
      {"v"
       "x - 1\n"
       "\n"
       "\n"
       "2\n"
       "1\n",
       15, "to (график): нужно from меньше to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    RunNewtonTyping(c.typed);
    EXPECT_NE(RowText(Shown(), 20).find(c.refusal), std::string::npos) << RowText(Shown(), 20);
    EXPECT_EQ(Shown().At(15, 20).attribute, kLightRed);
    // The field is asked again: its value's place waits empty.
    EXPECT_EQ(TextAt(Shown(), 31, c.row, 50), std::string(50, ' '));
    EXPECT_FALSE(CurrentVariant.newton);
  }
}

TEST_F(VariantScreenTest, TheRungeKuttaVariantTakesACountInPlaceOfTheEnd) {
  frontEnd.Type(
      "м"
      "y\n"
      "\n"
      "\n"
      "\n"
      "\n"
      "20\n"
      "exp(x)\n");
  DrawMethodHeader(kRungeKuttaTitle);
  RunUntilIdle([] { RunRungeKutta(); });
  ASSERT_TRUE(CurrentVariant.rungeKutta);
  EXPECT_EQ(CurrentVariant.rungeKutta->count, 20);
  EXPECT_FALSE(CurrentVariant.rungeKutta->to);
  EXPECT_TRUE(HasLine(Shown(), 14, 8, "Уравнение y' = y, точное решение y = exp(x)", kRed));
  EXPECT_TRUE(HasLine(Shown(), 14, 9, "Начальные условия: h = 0.1, X0 = 0, Y(X0) = 1 в интервале [0;2]", kRed));
  EXPECT_NE(RowText(Shown(), 11).find("СТРОКИ 1-10 ИЗ 20"), std::string::npos);
}

}  // namespace
}  // namespace screens
