/*
 * Checks that printed results match what the program shows. The first tests drive the main program
 * through a headless front end with queued clicks and numbers, read rows off its screen and
 * compare them with the report that a print function returns for the same input; the plot is
 * compared as PNG bytes. Later tests go through the command line instead, with memory streams in
 * place of standard input, output and error, and compare text and exit codes. Cases that share one
 * test call SetUp between runs, and files made on the way go to the TEST_PICTURES folder.
 */
#include "app/print_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main_program/main_program.h"
#include "platform/cp866.h"
#include "platform/headless/surface_png.h"
#include "screen_test_support.h"

namespace screens {
namespace {

// The system 2·x1 + x2 = 3, x1 + 3·x2 + x3 = 5, x2 + 4·x3 + x4 = 6, x3 + 5·x4 = 6: every root is 1.
const std::vector<std::string> kTridiagonal = {"2", "1", "0", "0", "3", "1", "3", "1", "0", "5",
                                               "0", "1", "4", "1", "6", "0", "0", "1", "5", "6"};

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

// A report without exactly one screen gives an empty list, so a refused or many-paged printout
// fails the comparison with the expected rows instead of being read past its end.
std::vector<std::string> Utf8Rows(const Printed& printed) {
  if (printed.report.screens.size() != 1) return {};
  return printed.report.screens.front().rows;
}

class PrintResultsTest : public ScreenTest {
 protected:
  // The user chooses the menu item and types the numbers, each ended by Enter, as at the keyboard.
  void RunInteractively(int item, const std::vector<std::string>& numbers = {}) {
    // Menu item n stands on row 10 + n, so Newton's method, item 2, is clicked on row 12. All
    // input is queued before the program starts, because RunMainProgram reads it while
    // RunUntilIdle is running.
    frontEnd.Click(40, 10 + item);
    for (const std::string& number : numbers) frontEnd.Type(number + "\n");
    RunUntilIdle([] { RunMainProgram(); });
  }

  // Rows first to last of the screen that waits for the return button, each without its trailing blanks.
  std::vector<std::string> ShownRows(int first, int last) const {
    std::vector<std::string> rows;
    // Both ends count: rows 9 to 21 are 13 strings, and a blank row between them stays as an empty
    // string, so that positions match the report's.
    for (int row = first; row <= last; ++row) {
      std::string text = RowText(Shown(), row);
      // On a row of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
      // row is erased. On a row without trailing blanks the sum is the length, and nothing is
      // erased.
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }
};

// The zero second pivot comes from 1 1 1 0 3 minus 1 1 0 0 2, which leaves 0 0 1 0 1. In the
// overflow case the first row is divided by 3e-39, and 1e10 / 3e-39 is about 3.3e48, far above the
// largest number the entry takes, about 1.7e38.
TEST_F(PrintResultsTest, GaussWritesTheRowsThatTheScreenShowsForTheSameNumbers) {
  struct Case {
    const char* why;
    std::vector<std::string> numbers;
    int firstRow, lastRow;  // what the screen shows of the result
    int exitCode;
  };
  // The cases laid out as they read best: a system's numbers ten to a line.
  // clang-format off
  const Case cases[] = {
      {"every root 1", kTridiagonal, 9, 21, kPrintedRootsExitCode},
      {"signs, decimal commas and exponents",
       {"4", "-1", "0,5", "0", "2,25", "1", "5", "-2", "1", "-3.5", "0", "2", "6", "1e-1", "7", "1", "0", "1", "3",
        "1.5E1"},
       9, 21, kPrintedRootsExitCode},
      {"a leading 0 stops the entry", {"0", "5", "6", "1", "1", "1", "1", "1", "1", "1",
                                       "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
       9, 9, kPrintedMessageExitCode},
      {"a zero second pivot", {"1", "1", "0", "0", "2", "1", "1", "1", "0", "3",
                               "0", "1", "1", "1", "3", "0", "0", "1", "1", "2"},
       9, 9, kPrintedMessageExitCode},
      {"an overflow in place of the roots", {"3e-39", "1e10", "0", "0", "1", "1", "1", "0", "0", "2",
                                             "0", "0", "1", "0", "1", "0", "0", "0", "1", "1"},
       9, 21, kPrintedMessageExitCode},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // GoogleTest calls SetUp once for a test, not for each turn of this loop; without this call
    // the next menu click would land on the screen the case before left.
    SetUp();
    RunInteractively(1, c.numbers);
    // The same strings go to both sides, so decimal commas and exponents are read by the printout
    // as well as by the keyboard entry.
    const Printed printed = PrintGauss(c.numbers);
    EXPECT_EQ(printed.exitCode, c.exitCode);
    EXPECT_EQ(printed.error, "");
    EXPECT_EQ(Utf8Rows(printed), ShownRows(c.firstRow, c.lastRow));
  }
}

TEST_F(PrintResultsTest, GaussRowsAreTheGridsTheRootsAndTheResiduals) {
  const std::vector<std::string> rows = Utf8Rows(PrintGauss(kTridiagonal));
  // An assertion that ends the test, since the lines below index up to rows[12]. The 13 rows are
  // the screen's rows 9 to 21.
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], "                 ░░░░░▓▓▓▓▓ РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ ▓▓▓▓▓░░░░░");
  // The right grid holds the row divided by its leading element: 2 1 0 0 3 over 2 gives 1, 0.5, 0,
  // 0 and 1.5.
  EXPECT_EQ(rows[3], "   │2.00  │1.00  │0.00  │0.00  │3.00  ││1.00  │0.50  │0.00  │0.00  │1.50  │");
  EXPECT_EQ(rows[11], "            X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
  EXPECT_EQ(rows[12], "         1 = 0.00000000  2 = 0.00000000  3 = 0.00000000  4 = 0.00000000");
  EXPECT_EQ(Utf8Rows(PrintGauss(
                {"0", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"})),
            std::vector<std::string>{"                     ░░░░░ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ░░░░░"});
}

TEST_F(PrintResultsTest, TextsTheEntryWouldNotTakeAreRefusedBeforeAnythingRuns) {
  // The position counts from 0 while the messages count from 1, so with(4, ...) is reported as
  // number 5.
  const auto with = [](std::size_t at, const std::string& word) {
    std::vector<std::string> numbers = kTridiagonal;
    numbers[at] = word;
    return numbers;
  };
  // Two characters and 253 zeros make 255, the longest text accepted; one more zero makes the 256
  // that is refused.
  const std::string longest = "1." + std::string(253, '0');
  const std::string tooLong = longest + "0";
  struct Case {
    std::vector<std::string> numbers;
    std::string error;
  };
  // The limit itself, 1.7014118346e38, is accepted. Control characters must come back as octal
  // escapes, both the single byte ESC and the two bytes C2 9B, which are UTF-8 for the control
  // character U+009B; printed raw, they could act on the terminal.
  const Case cases[] = {
      {with(4, "1.2.3"), "numerical-methods: --print gauss: number 5, \"1.2.3\", is not a number"},
      {with(0, "x"), "numerical-methods: --print gauss: number 1, \"x\", is not a number"},
      {with(19, "1e39"),
       "numerical-methods: --print gauss: number 20, \"1e39\", is out of range, "
       "-1.7014118346e+38 to 1.7014118346e+38"},
      {with(0, "-3.4e38"),
       "numerical-methods: --print gauss: number 1, \"-3.4e38\", is out of range, "
       "-1.7014118346e+38 to 1.7014118346e+38"},
      {with(0, "1.7014118346e38"), ""},
      {with(7, "\x1b[2J"), "numerical-methods: --print gauss: number 8, \"\\033[2J\", is not a number"},
      {with(7,
            "\xc2\x9b"
            "2J"),
       "numerical-methods: --print gauss: number 8, \"\\302\\2332J\", is not a number"},
      {with(2, "3,"), ""},  // a number: "3," is 3
      {with(2, longest), ""},
      // The tests run in the C locale, whose charset has no "…".
      {with(2, tooLong),
       "numerical-methods: --print gauss: number 3, \"1.00000000000000...\", is longer than the 255 "
       "characters a typed line holds"},
      {{kTridiagonal.begin(), kTridiagonal.end() - 1}, "numerical-methods: --print gauss: 20 numbers wanted, 19 given"},
      {{}, "numerical-methods: --print gauss: 20 numbers wanted, 0 given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.numbers));
    const Printed printed = PrintGauss(c.numbers);
    EXPECT_EQ(printed.error, c.error);
    // An accepted text is checked for its empty error alone: the changed system may end in roots
    // or in a message, so its exit code is left open.
    if (!c.error.empty()) {
      EXPECT_EQ(printed.exitCode, kUsageExitCode);
      EXPECT_TRUE(printed.report.screens.empty());
    }
  }
  std::vector<std::string> oneMore = kTridiagonal;
  oneMore.push_back("1");
  EXPECT_EQ(PrintGauss(oneMore).error, "numerical-methods: --print gauss: 20 numbers wanted, 21 given");
}

TEST_F(PrintResultsTest, TheTablesAreTheRowsOfTheirScreens) {
  RunInteractively(2);
  const std::vector<std::string> newton = Utf8Rows(PrintNewton());
  EXPECT_EQ(newton, ShownRows(8, 18));
  ASSERT_EQ(newton.size(), 11u);
  EXPECT_EQ(newton[7], "              │ КОРЕНЬ УРАВНЕНИЯ  │    0.2210506395             │");

  // A second method in the same test needs a fresh start, as its click is meant for the menu.
  SetUp();
  RunInteractively(3);
  const std::vector<std::string> rungeKutta = Utf8Rows(PrintRungeKutta());
  EXPECT_EQ(rungeKutta, ShownRows(8, 21));
  ASSERT_EQ(rungeKutta.size(), 14u);
  // The last row is x = 1, where exp(x∙x/4) is 1.28402542. The error column shows more digits than
  // the values do, so it reads 0.0000000080 and not their visible difference, 0.00000001.
  EXPECT_EQ(rungeKutta[13], "                 1.28402541         1.28402542      1.0     0.0000000080");
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error, so a caller has to check for emptiness itself.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(PrintResultsTest, ThePlotIsTheGraphicsScreenAsAPicture) {
  frontEnd.Click(40, 12);  // Newton's method
  frontEnd.Click(40, 20);  // the initial approximation's button
  RunUntilIdle([] { RunMainProgram(); });
  ASSERT_TRUE(frontEnd.InGraphics());
  const std::string shownPath = std::string(TEST_PICTURES) + "/plot_shown.png";
  std::string error;
  ASSERT_TRUE(platform::WritePng(frontEnd.ShownSurface(), shownPath, error)) << error;

  const std::string printedPath = std::string(TEST_PICTURES) + "/plot_printed.png";
  // Removes the picture of an earlier run, which could otherwise pass for one that PrintPlot has
  // just written.
  std::remove(printedPath.c_str());
  const Printed printed = PrintPlot(printedPath);
  EXPECT_EQ(printed.exitCode, 0);
  EXPECT_TRUE(printed.report.screens.empty());
  // Two unreadable files would compare equal as empty strings, so this has to hold before the
  // comparison means anything.
  EXPECT_FALSE(FileBytes(printedPath).empty());
  EXPECT_EQ(FileBytes(printedPath), FileBytes(shownPath));

  const Printed unwritable = PrintPlot(std::string(TEST_PICTURES) + "/no such folder/plot.png");
  EXPECT_EQ(unwritable.exitCode, kPrintFailedExitCode);
  EXPECT_EQ(unwritable.error, "numerical-methods: cannot write the picture to \"" + std::string(TEST_PICTURES) +
                                  "/no such folder/plot.png\": no new file can be made in its folder: No such "
                                  "file or directory");
}

// The printout as the command line asks for it, with this standard input: what it writes to standard
// output, and to standard error in `errorText`.
std::string RunPrintoutOf(const std::vector<std::string_view>& arguments, std::string input, int& exitCode,
                          std::string* errorText = nullptr) {
  // The stream reads straight from the string's own buffer; `input` is a parameter by value, so it
  // outlives the stream.
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  char* outBytes = nullptr;
  std::size_t outSize = 0;
  std::FILE* out = open_memstream(&outBytes, &outSize);
  char* errorBytes = nullptr;
  std::size_t errorSize = 0;
  std::FILE* errors = open_memstream(&errorBytes, &errorSize);
  exitCode = RunPrintout(ReadCommandLine(arguments), in, out, errors);
  // Closing comes before the buffers are read: open_memstream makes its pointer and size valid at
  // a flush or close. The buffers stay allocated after that and belong to the caller, hence the
  // two calls of free below.
  std::fclose(in);
  std::fclose(out);
  std::fclose(errors);
  std::string written(outBytes, outSize);
  if (errorText) *errorText = std::string(errorBytes, errorSize);
  std::free(outBytes);
  std::free(errorBytes);
  return written;
}

// The printout as the command line asks for it: the numbers from the arguments or from standard input.
TEST_F(PrintResultsTest, GaussReadsStandardInputWithoutNumbersOrWithADash) {
  const auto run = [](const std::vector<std::string_view>& arguments, std::string input, int& exitCode) {
    return RunPrintoutOf(arguments, std::move(input), exitCode);
  };
  std::vector<std::string_view> withNumbers = {"--print", "gauss"};
  // The views point into kTridiagonal, which lives as long as the program, so they stay valid
  // through every call.
  withNumbers.insert(withNumbers.end(), kTridiagonal.begin(), kTridiagonal.end());
  int exitCode = -1;
  const std::string fromArguments = run(withNumbers, "", exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_NE(fromArguments.find("X1 = 1.000"), std::string::npos);
  // One line feed for each of the 13 rows, the last one included.
  EXPECT_EQ(std::count(fromArguments.begin(), fromArguments.end(), '\n'), 13);

  // The same twenty numbers parted by spaces, a tab, a CR LF and an empty line, with no line feed
  // at the end: any white space separates them, and line breaks carry no meaning.
  const std::string lines = "2 1 0 0 3\n1\t3 1 0 5\r\n0 1 4 1 6\n\n0 0 1 5 6";
  EXPECT_EQ(run({"--print", "gauss", "-"}, lines, exitCode), fromArguments);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(run({"--print", "gauss"}, lines, exitCode), fromArguments);
  EXPECT_EQ(exitCode, 0);
  // Three numbers of twenty: nothing may reach standard output, not even a part of the result.
  EXPECT_EQ(run({"--print", "gauss"}, "2 1 0", exitCode), "");
  EXPECT_EQ(exitCode, kUsageExitCode);
}

// A variant file with many systems is an answer sheet: each variant that holds the method printed, in
// the file's order, under its name, from one process; a message for any of them is exit code 3.
TEST_F(PrintResultsTest, AVariantFileIsAnAnswerSheet) {
  const std::string path = std::string(TEST_PICTURES) + "/answer_sheet_variants.txt";
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before the printout opens it.
  std::ofstream(path) << "[first]\ngauss = " << Joined(kTridiagonal) << "\n"
                      << "[no system]\nnewton = x^2 - 2\n"
                      << "[zero pivot]\ngauss = 0 1 0 0 1  1 0 0 0 1  0 0 1 0 1  0 0 0 1 1\n";
  std::vector<std::string_view> numbers = {"--print", "gauss"};
  numbers.insert(numbers.end(), kTridiagonal.begin(), kTridiagonal.end());
  int exitCode = -1;
  const std::string tridiagonal = RunPrintoutOf(numbers, "", exitCode);
  const std::string zeroPivot = RunPrintoutOf({"--print", "gauss", "0", "1", "0", "0", "1", "1", "0", "0", "0",
                                               "1",       "0",     "0", "1", "0", "1", "0", "0", "0", "1", "1"},
                                              "", exitCode);
  // Each call overwrites exitCode, so this is the code of the zero pivot's run, the message that
  // the whole sheet's code must repeat.
  ASSERT_EQ(exitCode, 3);

  const std::string sheet = RunPrintoutOf({"--print", "gauss", "--variant", path}, "", exitCode);
  // A blank line parts two printouts and none follows the last. The variant without a system
  // leaves no trace, not even its name.
  EXPECT_EQ(sheet, "[first]\n" + tridiagonal + "\n[zero pivot]\n" + zeroPivot);
  EXPECT_EQ(exitCode, 3);

  // One variant named: its printout alone.
  EXPECT_EQ(RunPrintoutOf({"--print", "gauss", "--variant", path, "--name", "first"}, "", exitCode), tridiagonal);
  EXPECT_EQ(exitCode, 0);
  // The only one that holds the method: still under its name.
  EXPECT_EQ(RunPrintoutOf({"--print", "newton", "--variant", path}, "", exitCode).rfind("[no system]\n", 0), 0u);
}

// Errors come in the locale's charset, here UTF-8, and a control character of the user's stays harmless.
TEST_F(PrintResultsTest, AVariantThatCannotBeReadIsExitCode2BeforeAnythingIsWritten) {
  // Copied into a string, because a later setlocale call may overwrite the text its result points
  // to.
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
  const std::string path = std::string(TEST_PICTURES) + "/broken_variants.txt";
  std::ofstream(path) << "[a]\ngauss = " << Joined(kTridiagonal) << "\n[b]\nnewton = x^2 - 2\nx0 = one\n";
  const std::string only = std::string(TEST_PICTURES) + "/newton_variants.txt";
  std::ofstream(only) << "newton = x^2 - 2\n";
  // The expected text leaves out the program's name and the line feed, added below. In ln(x the
  // bracket is missed at position 5, one past its four characters.
  struct Case {
    std::vector<std::string_view> arguments;
    std::string error;
  } cases[] = {
      {{"--print", "gauss", "--variant", path}, path + ", строка 5: x0: не число: one"},
      {{"--print", "gauss", "--variant", only}, only + ": ни в одном варианте нет gauss"},
      {{"--print", "newton", "--variant", only, "--name", "b"}, only + ": нет варианта b"},
      {{"--print", "newton", "--newton", "ln(x"}, "newton: нет закрывающей скобки: позиция 5"},
      {{"--print", "newton", "--h", "0.1"}, "h: у newton нет такого ключа"},
      {{"--print", "gauss", "--newton", "x"}, "--print: the options give no gauss variant"},
      {{"--print", "runge-kutta", "--to", "1.05"}, "to: to = 1.05 и h = 0.1: от x0 до to не целое число шагов"},
  };
  for (const Case& c : cases) {
    int exitCode = -1;
    std::string error;
    EXPECT_EQ(RunPrintoutOf(c.arguments, "", exitCode, &error), "") << c.error;
    EXPECT_EQ(exitCode, kUsageExitCode) << c.error;
    EXPECT_EQ(error, "numerical-methods: " + c.error + "\n");
  }
  // The locale belongs to the whole process, and other tests count on the C charset. The loop uses
  // EXPECT and not ASSERT, so a failed case still reaches this line.
  std::setlocale(LC_CTYPE, locale.c_str());
}

}  // namespace
}  // namespace screens
