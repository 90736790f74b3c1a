/*
 * Runs the main program on a terminal front end, after checking that both standard streams are
 * terminals. A std::runtime_error ends it with a message and status 2.
 */
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "console/pc.h"
#include "platform/clock.h"
#include "platform/terminal_front_end.h"
#include "platform/sdl_tone_device.h"
#include "shell/main_program.h"

int main() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("numerical-methods: needs a terminal: standard input and output must both be one\n", stderr);
    return 2;
  }
  // The terminal's characters are those of the user's locale; numbers keep the C locale's way.
  std::setlocale(LC_CTYPE, "");
  // The clock and the tones are made before the front end that is given them, so they are
  // destroyed after it.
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
