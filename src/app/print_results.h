#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "report/screen_report.h"

// --print: a method's screen runs on a headless PC, no user watching, and what it then shows is written
// out: the rows that hold the results as text, or the graphics screen as a PNG picture; with --steps the
// pages of its steps view, one after another. The screens' own procedures compute and draw everything; here
// their rows are only read off, beside the report of what they show that the methods make from the same
// computation, for the formats other than text.

inline constexpr int kPrintedRootsExitCode = 0;
inline constexpr int kPrintedMessageExitCode = 3;  // a method showed a message in place of its results
inline constexpr int kPrintFailedExitCode = 1;     // a file or standard output could not be written

struct Printed {
  int exitCode = 0;
  report::Report report;  // the screens with their rows as shown (without trailing blanks) and what they show
  std::string error;      // with a failure: the one line for standard error
};

// The Gauss method on these 20 numbers, typed into its entry one a line: the rows of the result screen,
// or the zero pivot message, or the overflow message; with pivot, the method with the choice of the
// leading element, whose message is the singular matrix; or the pages of its steps (not with pivot), but
// where the entry stopped on a first number of 0, which leaves no steps. Texts that are not numbers the
// entry takes, or another count than 20, are refused with kUsageExitCode before anything runs.
Printed PrintGauss(const std::vector<std::string>& numbers, bool pivot = false, bool steps = false);

// The tables of Newton's method (the equation and its results, or the message in their place) and of
// the Runge–Kutta method, for the current variant; or the pages of text of their steps, for the
// program's own equations (Newton's graphics page is not text).
Printed PrintNewton(bool steps = false);
Printed PrintRungeKutta(bool steps = false);

// The graphics screen of Newton's method written to the file: no rows.
Printed PrintPlot(const std::string& path);

// The printout the command line asks for, Gauss's numbers from `input` where none or "-" were given,
// for the current variant.
Printed PrintAsAsked(const CommandLine& commandLine, std::FILE* input);

// The report written to `output` in its format, the text in the charset of the locale and the other
// formats in UTF-8, or the error to `errors`; the exit code.
int WritePrinted(const Printed& printed, report::Format format, std::FILE* output, std::FILE* errors);

// --print as the command line asks, once, or for each variant it gives (variant_printouts.h): the report
// written to `output` (LC_CTYPE set before), an error to `errors`. Gives the exit code.
int RunPrintout(const CommandLine& commandLine, std::FILE* input, std::FILE* output, std::FILE* errors);
