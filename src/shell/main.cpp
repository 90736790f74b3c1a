#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <langinfo.h>

#include "console/pc.h"
#include "platform/clock.h"
#include "platform/terminal_front_end.h"
#include "platform/sdl_tone_device.h"
#include "shell/main_program.h"

namespace {

// Characters only: numbers are read and written in the C locale's way.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  // The screen's box lines and Cyrillic need wide characters; a locale that is not UTF-8 would show
  // them as blanks, while the terminal itself almost surely is UTF-8.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

int main() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("numerical-methods: needs a terminal: standard input and output must both be one\n", stderr);
    return 2;
  }
  UseUtf8Characters();
  platform::SteadyClock clock;
  const std::unique_ptr<platform::ToneDevice> tones = platform::MakeSdlToneDevice();
  try {
    platform::TerminalFrontEnd frontEnd(clock, *tones);
    pc::Install(frontEnd);
    RunMainProgram();
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "numerical-methods: %s\n", error.what());
    return 2;
  }
}
