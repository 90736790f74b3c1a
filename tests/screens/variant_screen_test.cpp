/*
 * Types a student's own problem into the form that V opens over the Newton and Runge–Kutta
 * screens, and checks what is shown, what is stored in CurrentVariant and how the method runs
 * again with it. Text, Enter and pointer moves are queued in the front end before the method
 * starts, and the run stops when they are used up, often with a field still waiting. A finished
 * form stores the variant and the method opens anew for it; Esc, the back button or an unfinished
 * form stores nothing. CurrentVariant lasts from run to run until SetUp is called again.
 */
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
  // Tests also call this in their middle to start over: it resets the program's globals, so a
  // variant stored by an earlier case does not reach the next one.
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
  }

  void RunNewtonTyping(const std::string& typed) {
    // Typing comes first because RunNewton reads the queue as it runs. Nothing is reset here, so a
    // second call in one test finds the variant that the first one stored.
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
  // The form waits for typed text as soon as it opens.
  EXPECT_TRUE(frontEnd.TextInputWanted());
  EXPECT_EQ(frontEnd.Hint(), "Enter — оставить, «-» — убрать значение, Esc — ничего не менять");
}

TEST_F(VariantScreenTest, ATypedVariantOpensTheNewtonScreenAnewForIt) {
  // One line for each of the five fields: f, x0, eps, and an empty Enter for each end of the
  // graph's interval, which leaves them unset.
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
  // The square root of 2, the root of x^2 - 2 that lies on the side of x0 = 1.
  EXPECT_TRUE(HasLine(Shown(), 40, 15, "1.4142135624", kCyan));
  ASSERT_TRUE(CurrentVariant.newton);
  EXPECT_EQ(CurrentVariant.newton->formula, "x^2 - 2");
  // The screen under the variant's was left through its return button.
  ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
  // The tone keeps the screen as it was when it began, which shows the button yellow although the
  // screen has since been replaced.
  EXPECT_TRUE(HasLine(frontEnd.PlayedTones()[0].shownAtStart, 15, 23, std::string(kReturnButton), kYellow));

  // The variant stays: V shows it, and "-" in the equation brings back the PC's own problem.
  RunNewtonTyping("v");
  EXPECT_TRUE(HasLine(Shown(), 31, 12, "1", kCyan));
  // The form writes the number in its own way, 1e-09, where the result screen prints 1e-9.
  EXPECT_TRUE(HasLine(Shown(), 31, 13, "1e-09", kCyan));
  EXPECT_EQ(RowText(Shown(), 19).find("              ССЫЛКА: ?newton=x"), 0u) << RowText(Shown(), 19);
  EXPECT_NE(RowText(Shown(), 19).find("&x0=1&eps=1e-"), std::string::npos) << RowText(Shown(), 19);
  // The front end is given the same query for its link.
  EXPECT_FALSE(frontEnd.Link().empty());
  // The blank after the link makes sure that the whole query is shown and nothing follows it.
  EXPECT_NE(RowText(Shown(), 19).find("ССЫЛКА: ?" + frontEnd.Link() + " "), std::string::npos);
  // A "-" in the equation ends the form at once: no Enter is queued for the other fields.
  RunNewtonTyping(
      "v"
      "-\n");
  EXPECT_FALSE(CurrentVariant.newton);
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001          ", kGreen));
  EXPECT_EQ(frontEnd.Link(), "") << "the link goes with the variant's screen";
}

TEST_F(VariantScreenTest, EscLeavesTheVariantAndTheScreenUnderItAsTheyWere) {
  RunNewtonTyping("");
  // A copy, since the runs below draw over the screen that Shown() refers to.
  const platform::TextScreen before = Shown();
  SetUp();
  // Esc comes with the equation already entered and x0 half typed, so neither a finished field nor
  // a started one may be stored.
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

TEST_F(VariantScreenTest, TheBackButtonAnswersThePointerWhileAFieldWaitsForText) {
  frontEnd.Type("v");
  frontEnd.MoveTo(40, 22);
  DrawMethodHeader(kNewtonTitle);
  RunUntilIdle([] { RunNewton(); });
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "          ░░░░░▓▓▓▓▓ ВАШ ВАРИАНТ ▓▓▓▓▓░░░░░          ", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 23, std::string(kBackButton), kYellow));
  // Unlike on the title menu's items, the pointer stays visible over this button.
  EXPECT_TRUE(frontEnd.ShownPointer().visible);
  EXPECT_TRUE(frontEnd.TextInputWanted());

  // Away from it, it is red again, and the typing goes on in its field.
  SetUp();
  frontEnd.Type("v");
  // Onto the button in screen row 23 and off it again, before the x is typed. The x must still
  // land in the first field, row 11.
  frontEnd.MoveTo(40, 22);
  frontEnd.MoveTo(40, 15);
  frontEnd.Type("x");
  DrawMethodHeader(kNewtonTitle);
  RunUntilIdle([] { RunNewton(); });
  EXPECT_TRUE(HasLine(Shown(), 15, 23, std::string(kBackButton), kRed));
  EXPECT_TRUE(HasLine(Shown(), 31, 11, "x", kCyan));
  EXPECT_TRUE(frontEnd.ShownPointer().visible);
}

TEST_F(VariantScreenTest, AClickOnTheBackButtonLeavesAsEscDoes) {
  frontEnd.Type(
      "v"
      "x^3\n"
      "5");
  frontEnd.MoveTo(40, 22);
  frontEnd.PressLeft();
  frontEnd.ReleaseLeft();
  DrawMethodHeader(kNewtonTitle);
  RunUntilIdle([] { RunNewton(); });
  EXPECT_FALSE(CurrentVariant.newton);
  ASSERT_GE(frontEnd.PlayedTones().size(), 3u);
  // The button is yellow when its first tone starts, so the form is still on the screen then.
  EXPECT_TRUE(HasLine(frontEnd.PlayedTones()[0].shownAtStart, 15, 23, std::string(kBackButton), kYellow));
  EXPECT_TRUE(HasLine(Shown(), 15, 6, std::string(kNewtonTitle), kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001          ", kGreen));
}

TEST_F(VariantScreenTest, AFieldThatCannotBeReadIsRefusedBelowAndAskedAgain) {
  struct Case {
    const char* typed;
    int row;
    const char* refusal;
  };
  // Each script stops at the field that is refused, and `row` is that field's row: f in 11, x0 in
  // 12, eps in 13, the graph's end in 15. An empty Enter keeps a value, so the third case passes
  // x0 that way and then tries to clear eps, which has to have one. The last enters 2 as the start
  // and 1 as the end.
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
    // The fields accepted before the refusal are not stored either. The variant is set only when
    // the whole form is done.
    EXPECT_FALSE(CurrentVariant.newton);
  }
}

// A screen reader says each field as it reads: its label, "=" and its value, or that it has none.
TEST_F(VariantScreenTest, AScreenReaderHearsEachFieldWithItsValue) {
  RunNewtonTyping("v");
  // The field being typed is read with its current value and the word for input, although its
  // place on the screen is empty.
  EXPECT_EQ(frontEnd.Reading(),
            "ВАШ ВАРИАНТ.\n"
            "f(x) = 2*sqrt(x)-cos(pi*x/2), ввод.\n"
            "x0 = 0.2.\n"
            "eps = 0.0001.\n"
            "from (график) — не задано.\n"
            "to (график) — не задано.\n"
            "ССЫЛКА: ?newton=2*sqrt(x)-cos(pi*x/2)&x0=0.2&eps=0.0001.\n");

  // Further on, with the field being typed and the refusal of the one typed before.
  SetUp();
  RunNewtonTyping(
      "v"
      "x - 1\n"
      "один\n");
  const std::string reading = frontEnd.Reading();
  // The refused x0 keeps its old value 0.2 and is the field being asked again, while the equation
  // before it has been accepted as typed.
  EXPECT_NE(reading.find("f(x) = x - 1.\nx0 = 0.2, ввод.\n"), std::string::npos) << reading;
  EXPECT_NE(reading.find("\nx0: не число: один.\n"), std::string::npos) << reading;
}

// A value from a link or a file may carry more digits than a result shows: Enter keeps it to the last one.
TEST_F(VariantScreenTest, EnterThroughTheFieldsKeepsEveryValueExactly) {
  NewtonVariant newton;
  // Values with more digits than the result screen prints: 1/3e7 is shown there as
  // 3.3333333333e-8. If Enter read back such a shortened text, the exact comparisons below would
  // fail.
  newton.x0 = 0.123456789012345;
  newton.eps = 1.0 / 3e7;
  newton.from = -0.987654321098765;
  newton.to = 2.0 / 3;
  CurrentVariant.newton = newton;
  RunNewtonTyping(
      "v"
      "\n"
      "\n"
      "\n"
      "\n"
      "\n");
  EXPECT_TRUE(HasLine(Shown(), 15, 10, "X0 = 0.12345678901  E = 3.3333333333e-8", kGreen));
  ASSERT_TRUE(CurrentVariant.newton);
  EXPECT_EQ(CurrentVariant.newton->x0, newton.x0);
  EXPECT_EQ(CurrentVariant.newton->eps, newton.eps);
  EXPECT_EQ(CurrentVariant.newton->from, newton.from);
  EXPECT_EQ(CurrentVariant.newton->to, newton.to);
  // The fields show what they keep.
  RunNewtonTyping("v");
  EXPECT_TRUE(HasLine(Shown(), 31, 12, "0.123456789012345", kCyan));
  // Sixteen digits of 2/3, against the ten or eleven of the result screen: enough to give the same
  // number back when read.
  EXPECT_TRUE(HasLine(Shown(), 31, 15, "0.6666666666666666", kCyan));

  RungeKuttaVariant rungeKutta;
  rungeKutta.y0 = 1.0 / 3;
  rungeKutta.h = 0.1000000000001;
  // The end of the interval and the count stand in for each other, so this variant has only the
  // count.
  rungeKutta.to.reset();
  rungeKutta.count = 10;
  CurrentVariant.rungeKutta = rungeKutta;
  frontEnd.Type(
      "v"
      "\n"
      "\n"
      "\n"
      "\n"
      "\n"
      "\n"
      "\n");
  DrawMethodHeader(kRungeKuttaTitle);
  RunUntilIdle([] { RunRungeKutta(); });
  ASSERT_TRUE(CurrentVariant.rungeKutta);
  EXPECT_EQ(CurrentVariant.rungeKutta->y0, rungeKutta.y0);
  EXPECT_EQ(CurrentVariant.rungeKutta->h, rungeKutta.h);
}

TEST_F(VariantScreenTest, TheRungeKuttaVariantTakesACountInPlaceOfTheEnd) {
  // "м" is the letter on V's key in the Russian keyboard layout. After the equation, four empty
  // lines keep the values in between, and then come the count and the exact solution.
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
  // Giving a count drops the end, which follows from it: 20 steps of h = 0.1 from 0 reach 2, the
  // [0;2] shown below.
  EXPECT_FALSE(CurrentVariant.rungeKutta->to);
  EXPECT_TRUE(HasLine(Shown(), 14, 8, "Уравнение y' = y, точное решение y = exp(x)", kRed));
  EXPECT_TRUE(HasLine(Shown(), 14, 9, "Начальные условия: h = 0.1, X0 = 0, Y(X0) = 1 в интервале [0;2]", kRed));
  EXPECT_NE(RowText(Shown(), 11).find("СТРОКИ 1-10 ИЗ 20"), std::string::npos);
}

TEST_F(VariantScreenTest, ANewEquationKeepsNoExactSolutionOfTheOldOne) {
  struct Case {
    const char* exactTyped;
    const char* exact;
  };
  // An empty Enter elsewhere keeps the old value, but after a new equation it leaves the exact
  // solution empty. One typed for the new equation is kept: exp(x^2/2) has the derivative
  // x∙exp(x^2/2), which is x*y.
  const Case cases[] = {{"\n", ""}, {"exp(x^2/2)\n", "exp(x^2/2)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exactTyped);
    SetUp();
    frontEnd.Type(std::string("м"
                              "x*y\n"
                              "\n"
                              "\n"
                              "\n"
                              "\n"
                              "\n") +
                  c.exactTyped);
    DrawMethodHeader(kRungeKuttaTitle);
    RunUntilIdle([] { RunRungeKutta(); });
    ASSERT_TRUE(CurrentVariant.rungeKutta);
    EXPECT_EQ(CurrentVariant.rungeKutta->exact, c.exact);
    // exp(x^2/4) belongs to the PC's own equation and would give wrong residuals for x*y.
    EXPECT_EQ(RowText(Shown(), 8).find("exp(x^2/4)"), std::string::npos) << RowText(Shown(), 8);
  }
}

}  // namespace
}  // namespace screens
