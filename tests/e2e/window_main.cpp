// The program's entry for the window alone, until the terminal front end joins it: the command line, then
// the program in its window.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/pc.h"
#include "platform/window_front_end.h"
#include "shell/command_line.h"
#include "shell/main_program.h"

int main(int argc, char** argv) {
  // The views point into argv, which lasts as long as the program; the program's own name is
  // skipped.
  const CommandLine commandLine = ReadCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (commandLine.action) {
    case CommandLine::Action::Refuse:
      std::fprintf(stderr, "%s\n", commandLine.refusal.c_str());
      return kUsageExitCode;
    case CommandLine::Action::ShowHelp:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::ShowVersion:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Run:
      break;
  }
  // Settled before a window is opened, so a choice of the terminal ends with code 1 and a hint at
  // --window.
  if (ChooseFrontEnd(commandLine, StartedInTerminal(), DisplayPresent()) == FrontEndChoice::Terminal) {
    std::fputs("numerical-methods: this build runs in a window only (--window)\n", stderr);
    return 1;
  }
  std::string error;
  // Owned here until main ends, since pc::Install gets only a reference and RunMainProgram runs
  // after it.
  const std::unique_ptr<platform::WindowFrontEnd> window = platform::WindowFrontEnd::Open(error);
  if (!window) {
    std::fprintf(stderr, "numerical-methods: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  pc::Install(*window);
  // If this returns, main ends without a return statement, which in C++ means exit code 0.
  RunMainProgram();
}
