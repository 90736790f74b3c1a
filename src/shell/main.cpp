#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <langinfo.h>

#include "console/pc.h"
#include "platform/clock.h"
#include "platform/sdl_tone_device.h"
#include "platform/terminal_front_end.h"
#include "platform/window_front_end.h"
#include "shell/command_line.h"
#include "shell/main_program.h"

namespace {

// Characters only: numbers are read and written in the C locale's way.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  // The screen's box lines and Cyrillic need wide characters; a locale that is not UTF-8 would show
  // them as blanks, while the terminal itself almost surely is UTF-8.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The program in the terminal it was started in.
int RunInTerminal(platform::Clock& clock, platform::ToneDevice& tones) {
  if (!StartedInTerminal()) {
    std::fputs("numerical-methods: needs a terminal: standard input and output must both be one\n", stderr);
    return 2;
  }
  UseUtf8Characters();
  try {
    platform::TerminalFrontEnd frontEnd(clock, tones);
    pc::Install(frontEnd);
    RunMainProgram();
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "numerical-methods: %s\n", error.what());
    return 2;
  }
}

// The program in a window of its own.
int RunInWindow(platform::Clock& clock, platform::ToneDevice& tones) {
  std::string error;
  const std::unique_ptr<platform::WindowFrontEnd> window = platform::WindowFrontEnd::Open(clock, tones, error);
  if (!window) {
    std::fprintf(stderr, "numerical-methods: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  pc::Install(*window);
  RunMainProgram();
}

}  // namespace

int main(int argc, char** argv) {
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
  platform::SteadyClock clock;
  const std::unique_ptr<platform::ToneDevice> tones = platform::MakeSdlToneDevice();
  if (ChooseFrontEnd(commandLine, StartedInTerminal(), DisplayPresent()) == FrontEndChoice::Window) {
    return RunInWindow(clock, *tones);
  }
  return RunInTerminal(clock, *tones);
}
