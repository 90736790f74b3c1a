#pragma once

#include <cstdio>

#include "app/command_line.h"

// --print for the student's own variants the command line gives (command_line_variants.h): the method's
// printout for each variant that holds the method, in the file's order, each under its [name] unless
// --name picked it: an answer sheet, in one process. The exit code: 2 for variants that cannot
// be read, or where none holds the method, before anything is written; else 3 where a method showed a
// message in place of its results for any variant, else 0.
int RunVariantPrintouts(const CommandLine& commandLine, std::FILE* output, std::FILE* errors);
