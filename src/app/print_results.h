#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

// --print: a method's screen runs on a headless PC, no user watching, and what it then shows is written
// out: the rows that hold the results as text, or the graphics screen as a PNG picture. The screens'
// own procedures compute and draw everything; here their rows are only read off.

inline constexpr int kPrintedRootsExitCode = 0;
inline constexpr int kPrintedMessageExitCode = 3;  // a method showed a message in place of its results
inline constexpr int kPrintFailedExitCode = 1;     // a file or standard output could not be written

struct Printed {
  int exitCode = 0;
  std::vector<std::string> rows;  // in code page 866, as the screen has them, without their trailing blanks
  std::string error;              // with a failure: the one line for standard error
};

// The Gauss method on these 20 numbers, typed into its entry one a line: the rows of the result screen,
// or the zero pivot message, or the overflow message; with pivot, the method with the choice of the
// leading element, whose message is the singular matrix. Texts that are not numbers the entry takes, or
// another count than 20, are refused with kUsageExitCode before anything runs.
Printed PrintGauss(const std::vector<std::string>& numbers, bool pivot = false);

// The tables of Newton's method (the equation and its results, or the message in their place) and of
// the Runge–Kutta method, for the current variant.
Printed PrintNewton();
Printed PrintRungeKutta();

// The graphics screen of Newton's method written to the file: no rows.
Printed PrintPlot(const std::string& path);

// The printout the command line asks for, Gauss's numbers from `input` where none or "-" were given,
// for the current variant.
Printed PrintAsAsked(const CommandLine& commandLine, std::FILE* input);

// The rows written to `output` in the charset of the locale, or the error to `errors`; the exit code.
int WritePrinted(const Printed& printed, std::FILE* output, std::FILE* errors);

// --print as the command line asks, once, or for each variant it gives (variant_printouts.h): the rows
// written to `output` in the charset of the locale (LC_CTYPE, set before), an error to `errors`.
// Gives the exit code.
int RunPrintout(const CommandLine& commandLine, std::FILE* input, std::FILE* output, std::FILE* errors);
