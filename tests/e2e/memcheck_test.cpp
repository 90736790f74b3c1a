// The built program under valgrind's memcheck on a pseudo-terminal, through the title screen, each
// method (the Gauss entry typed, the Newton graphics screen opened) and the exit: no invalid access,
// no use of an unset value, no block lost.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "program_on_terminal.h"

namespace {

using namespace e2e;

// Everything is many times slower under memcheck.
constexpr auto kScreenLimit = 60s;
constexpr int kMemcheckErrorExit = 99;

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(MemcheckEndToEnd, TheTitleEachMethodAndTheExitAreClean) {
  const std::string log = testing::TempDir() + "numerical-methods-memcheck-" + std::to_string(getpid()) + ".log";
  ProgramOnTerminal program(
      {.runUnder = {VALGRIND, "--error-exitcode=" + std::to_string(kMemcheckErrorExit), "--leak-check=full",
                    "--errors-for-leak-kinds=definite,indirect,possible", "--track-origins=yes",
                    "--suppressions=" MEMCHECK_SUPPRESSIONS, "--log-file=" + log}});
  const auto clickAndWaitFor = [&](int row, const std::function<bool()>& screen) {
    program.Send(LeftClickAt(kItemColumn, row));
    return program.WaitFor(screen, kScreenLimit);
  };
  const auto title = [&] { return TitleShown(program); };
  ASSERT_TRUE(program.WaitFor(title, kScreenLimit)) << FileText(log);

  EXPECT_TRUE(clickAndWaitFor(kNewtonItemRow, [&] { return program.RowShows(15, "0.2210506395"); }));
  // The click that closes the graphics screen counts once its picture is shown.
  EXPECT_TRUE(clickAndWaitFor(kInitialGuessButtonRow, [&] { return program.PictureCells(1, kRows) > 10; }));
  EXPECT_TRUE(clickAndWaitFor(kNewtonItemRow, title));

  EXPECT_TRUE(clickAndWaitFor(kRungeKuttaItemRow, [&] { return program.RowShows(21, "1.0"); }));
  EXPECT_TRUE(clickAndWaitFor(kReturnButtonRow, title));

  EXPECT_TRUE(clickAndWaitFor(kGaussItemRow, [&] { return program.RowShows(9, "ВВЕДИТЕ ДАННЫЕ"); }));
  program.Send("2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\r");
  EXPECT_TRUE(program.WaitFor([&] { return program.RowShows(9, "РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ"); }, kScreenLimit));
  EXPECT_TRUE(clickAndWaitFor(kReturnButtonRow, title));

  program.Send(LeftClickAt(kItemColumn, kExitItemRow));
  const int status = program.WaitForEnd(kScreenLimit);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << FileText(log);
}

}  // namespace
