#include "app/print_results.h"

#include "app/command_line_variants.h"
#include "app/variant_printouts.h"

#include "app/word_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "console/pc.h"
#include "console/real_format.h"
#include "main_program/main_program.h"
#include "method_frame/method_frame.h"
#include "methods/gauss/coefficient_matrix.h"
#include "methods/gauss/gauss.h"
#include "methods/gauss/gauss_report.h"
#include "methods/gauss/gauss_solution.h"
#include "methods/gauss/gauss_steps.h"
#include "methods/gauss/pivoting.h"
#include "methods/newton/function_plot.h"
#include "methods/newton/newton.h"
#include "methods/newton/newton_report.h"
#include "methods/newton/newton_steps.h"
#include "methods/rungekutta/runge_kutta.h"
#include "methods/rungekutta/runge_kutta_report.h"
#include "methods/rungekutta/runge_kutta_steps.h"
#include "platform/cp866.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/surface_png.h"
#include "platform/quoted_word.h"
#include "platform/terminal/terminal_charset.h"
#include "report/report_writers.h"

namespace {

constexpr std::string_view kProgramName = "numerical-methods: ";
constexpr std::size_t kCoefficients = kEquations * kMatrixColumns;

// Rows 8 to 21 belong to a method's screen; Newton's table and the message under it end on row 20,
// above its buttons.
constexpr int kFirstMethodRow = 8;
constexpr int kLastMethodRow = 21;
constexpr int kLastNewtonRow = 20;

// Runs a method's screen on a fresh PC, as the main program starts it, until the screen waits for input
// that the script does not hold.
template <typename Flow>
void RunUntilWaiting(platform::HeadlessFrontEnd& frontEnd, Flow flow) {
  pc::Install(frontEnd);
  StartMainProgram();
  try {
    flow();
  } catch (const platform::HeadlessFrontEnd::OutOfInput&) {
  }
}

std::string RowText(const platform::TextScreen& screen, int row, int firstColumn = 1,
                    int lastColumn = platform::kColumns) {
  std::string text;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    text += static_cast<char>(screen.At(column, row).character);
  }
  return text;
}

// The rows from first to last without their trailing blanks, and without the blank rows at either end (UTF-8).
std::vector<std::string> ShownRows(const platform::TextScreen& screen, int first, int last) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) {
    std::string text = RowText(screen, row);
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(platform::Utf8OfCp866(text));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::size_t leadingBlank = 0;
  while (leadingBlank < rows.size() && rows[leadingBlank].empty()) ++leadingBlank;
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(leadingBlank));
  return rows;
}

Printed Refused(std::string reason) {
  return {kUsageExitCode, {}, std::string(kProgramName) + "--print gauss: " + std::move(reason)};
}

// A method's title line as words: without its shades, one blank between words.
std::string TitleWords(std::string_view titleLine) {
  std::string words;
  for (const char character : platform::Cp866OfUtf8(titleLine)) {
    const bool shade = std::string_view("\xB0\xB1\xB2").find(character) != std::string_view::npos;  // ░▒▓
    if (shade || (character == ' ' && (words.empty() || words.back() == ' '))) continue;
    words += character;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return platform::Utf8OfCp866(words);
}

// The steps view's pages of text as it draws them, each with its rows.
std::vector<report::Screen> StepsScreens(std::string_view methodTitle, const std::vector<StepsPage>& pages) {
  std::vector<report::Screen> screens;
  for (std::size_t number = 0; number < pages.size(); ++number) {
    if (pages[number].drawGraphics) continue;
    platform::HeadlessFrontEnd frontEnd;
    pc::Install(frontEnd);
    DrawStepsPage(methodTitle, pages[number].screen, static_cast<int>(number), static_cast<int>(pages.size()));
    pc::Present();
    report::Screen screen = pages[number].screen;
    screen.rows = ShownRows(frontEnd.Shown(), kFirstStepsRow, kLastStepsRow);
    screens.push_back(std::move(screen));
  }
  return screens;
}

// The result screen's report with the rows the screen showed.
report::Screen WithRows(report::Screen screen, std::vector<std::string> rows) {
  screen.rows = std::move(rows);
  return screen;
}

// The real type's range as a message states it.
std::string RealRange() {
  char largest[32];
  std::snprintf(largest, sizeof largest, "%.10e", kRealMax);
  return std::string("-") + largest + " to " + largest;
}

// A word too long for a line of the message is shown by its head.
constexpr std::size_t kQuotedHead = 16;

std::string CountRefusal(const std::string& given) {
  return std::to_string(kCoefficients) + " numbers wanted, " + given + " given";
}

// Why the entry could not take these numbers, or nothing.
std::string WhyNotTaken(const std::vector<std::string>& numbers) {
  for (std::size_t at = 0; at < numbers.size(); ++at) {
    const std::string& number = numbers[at];
    const std::string position = "number " + std::to_string(at + 1) + ", ";
    if (number.size() > kLongestTypedLine) {
      return position + platform::QuotedHead(number, kQuotedHead) + ", is longer than the " +
             std::to_string(kLongestTypedLine) + " characters a typed line holds";
    }
    Real value;
    if (!ReadsAsNumber(number)) return position + platform::Quoted(number) + ", is not a number";
    if (!ParseReal(number, value)) return position + platform::Quoted(number) + ", is out of range, " + RealRange();
  }
  if (numbers.size() != kCoefficients) return CountRefusal(std::to_string(numbers.size()));
  return "";
}

void WriteError(std::FILE* errors, const std::string& line) { std::fprintf(errors, "%s\n", line.c_str()); }

// Gauss's numbers from the input, at most a word more than it takes; the reading's refusal, or nothing.
Printed ReadGaussNumbers(std::FILE* input, std::vector<std::string>& numbers) {
  const WordsRead read = ReadWords(input, kCoefficients, kLongestTypedLine);
  if (read.error != 0) {
    return {kPrintFailedExitCode,
            {},
            std::string(kProgramName) + "--print gauss: cannot read standard input: " + std::strerror(read.error)};
  }
  if (read.more) return Refused(CountRefusal("more"));
  numbers = read.words;
  return {};
}

}  // namespace

Printed PrintGauss(const std::vector<std::string>& numbers, bool pivot, bool steps) {
  if (const std::string why = WhyNotTaken(numbers); !why.empty()) return Refused(why);
  CoefficientMatrix entered{};
  for (std::size_t at = 0; at < numbers.size(); ++at) ParseReal(numbers[at], entered.elements[at]);
  const PivotChoice choice = pivot ? PivotChoice::ByColumn : PivotChoice::InPlace;
  const GaussSolution solution = ComputeGaussSolution(entered, choice);
  platform::HeadlessFrontEnd frontEnd;
  for (const std::string& number : numbers) frontEnd.Type(number + "\n");
  GaussOutcome outcome = GaussOutcome::Left;
  RunUntilWaiting(frontEnd, [pivot, &outcome] {
    if (pivot) {
      RunGaussWithPivoting({}, 0, outcome);
    } else {
      DrawMethodHeader(kGaussTitle);
      RunGauss(outcome);
    }
  });
  Printed printed{outcome == GaussOutcome::RootsShown ? kPrintedRootsExitCode : kPrintedMessageExitCode,
                  {TitleWords(kGaussTitle), {}},
                  ""};
  std::vector<std::string> rows = ShownRows(frontEnd.Shown(), kFirstMethodRow, kLastMethodRow);
  // A first number of 0 stops the entry without the choice of the pivot: no matrix, no steps.
  if (steps && (pivot || entered(1, 1) != 0)) {
    printed.report.screens = StepsScreens(kGaussTitle, GaussStepsPages(entered, solution, choice));
  } else if (pivot) {
    printed.report.screens = {WithRows(GaussPivotingReport(entered, solution), std::move(rows))};
  } else {
    printed.report.screens = {WithRows(GaussResultReport(entered, solution), std::move(rows))};
  }
  return printed;
}

Printed PrintNewton(bool steps) {
  const NewtonEquation equation = CurrentNewtonEquation();
  const std::vector<NewtonStep> iterations = IterateNewton(equation);
  // The steps too leave as the screen does: a message in place of a root wherever the screen shows one.
  const bool rootShown = NewtonOutcomeOf(iterations, equation).failure.kind == NewtonFailure::Kind::kNone;
  Printed printed{rootShown ? kPrintedRootsExitCode : kPrintedMessageExitCode, {TitleWords(kNewtonTitle), {}}, ""};
  if (steps) {
    printed.report.screens = StepsScreens(kNewtonTitle, NewtonStepsPages(equation, iterations));
    return printed;
  }
  platform::HeadlessFrontEnd frontEnd;
  RunUntilWaiting(frontEnd, [] {
    DrawMethodHeader(kNewtonTitle);
    RunNewton();
  });
  std::vector<std::string> rows = ShownRows(frontEnd.Shown(), kFirstMethodRow, kLastNewtonRow);
  printed.report.screens = {WithRows(NewtonScreenReport(equation, iterations), std::move(rows))};
  return printed;
}

Printed PrintRungeKutta(bool withSteps) {
  const RungeKuttaEquation equation = CurrentRungeKuttaEquation();
  // A table longer than one page is shown page by page, each with a click more on its page line: the
  // first page whole, the others from that line on.
  const std::vector<RungeKuttaStep> steps = IntegrateRungeKutta(equation);
  Printed printed{0, {TitleWords(kRungeKuttaTitle), {}}, ""};
  const bool stopped = !steps.empty() && steps.back().stop.kind != RungeKuttaStop::Kind::kNone;
  printed.exitCode = stopped ? kPrintedMessageExitCode : kPrintedRootsExitCode;
  if (withSteps) {
    printed.report.screens = StepsScreens(kRungeKuttaTitle, RungeKuttaStepsPages(equation, steps));
    return printed;
  }
  std::vector<std::string> shownRows;
  const int pages = (static_cast<int>(steps.size()) + kRungeKuttaPageRows - 1) / kRungeKuttaPageRows;
  for (int page = 0; page < pages; ++page) {
    platform::HeadlessFrontEnd frontEnd;
    for (int click = 0; click < page; ++click) frontEnd.Click(40, kRungeKuttaPageLineRow - 1);
    RunUntilWaiting(frontEnd, [] {
      DrawMethodHeader(kRungeKuttaTitle);
      RunRungeKutta();
    });
    const std::vector<std::string> rows =
        ShownRows(frontEnd.Shown(), page == 0 ? kFirstMethodRow : kRungeKuttaPageLineRow, kLastMethodRow);
    shownRows.insert(shownRows.end(), rows.begin(), rows.end());
  }
  printed.report.screens = {WithRows(RungeKuttaScreenReport(equation, steps), std::move(shownRows))};
  return printed;
}

Printed PrintPlot(const std::string& path) {
  platform::HeadlessFrontEnd frontEnd;
  RunUntilWaiting(frontEnd, [] { PlotNewtonGraph(CurrentNewtonEquation()); });
  if (std::string error; !platform::WritePng(frontEnd.ShownSurface(), path, error)) {
    return {kPrintFailedExitCode,
            {},
            std::string(kProgramName) + "cannot write the picture to " + platform::Quoted(path) + ": " + error};
  }
  return {};
}

Printed PrintAsAsked(const CommandLine& commandLine, std::FILE* input) {
  const std::vector<std::string>& arguments = commandLine.printArguments;
  Printed printed;
  switch (commandLine.printout) {
    case Printout::Gauss: {
      const bool fromInput = arguments.empty() || (arguments.size() == 1 && arguments.front() == "-");
      std::vector<std::string> numbers = arguments;
      if (fromInput) printed = ReadGaussNumbers(input, numbers);
      if (printed.error.empty()) printed = PrintGauss(numbers, commandLine.pivot, commandLine.steps);
      break;
    }
    case Printout::Newton: printed = PrintNewton(commandLine.steps); break;
    case Printout::RungeKutta: printed = PrintRungeKutta(commandLine.steps); break;
    case Printout::Plot: printed = PrintPlot(arguments.front()); break;
  }
  return printed;
}

int WritePrinted(const Printed& printed, report::Format format, std::FILE* output, std::FILE* errors) {
  if (!printed.error.empty()) {
    WriteError(errors, printed.error);
    return printed.exitCode;
  }
  // The text is what the screen showed, in the user's charset; the other formats are UTF-8 by their nature.
  const std::string written = report::Write(printed.report, format);
  if (format == report::Format::Text) {
    const platform::TerminalCharset charset;
    for (std::size_t start = 0, end; (end = written.find('\n', start)) != std::string::npos; start = end + 1) {
      std::fprintf(output, "%s\n", charset.EncodeText(written.substr(start, end - start)).c_str());
    }
  } else {
    std::fputs(written.c_str(), output);
  }
  if (std::fflush(output) != 0 || std::ferror(output)) {
    WriteError(errors, std::string(kProgramName) + "cannot write to standard output");
    return kPrintFailedExitCode;
  }
  return printed.exitCode;
}

int RunPrintout(const CommandLine& commandLine, std::FILE* input, std::FILE* output, std::FILE* errors) {
  if (GivesVariant(commandLine)) return RunVariantPrintouts(commandLine, output, errors);
  return WritePrinted(PrintAsAsked(commandLine, input), commandLine.format, output, errors);
}
