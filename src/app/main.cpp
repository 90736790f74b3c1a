#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/command_line_variants.h"
#include "app/desktop_terminal.h"
#include "app/help_text.h"
#include "app/print_results.h"
#include "console/pc.h"
#include "main_program/main_program.h"
#include "platform/clock.h"
#include "platform/sdl/sdl_tone_device.h"
#include "platform/sdl/window_front_end.h"
#include "platform/terminal/terminal_charset.h"
#include "platform/terminal/terminal_front_end.h"
#include "variant/current_variant.h"

namespace {

// Help and version come in the user's charset, in the terminal screen's characters and stand-ins (in a
// charset without Cyrillic, the Russian text and the program's name in Latin letters). A failed write
// (a full disk, a closed output) is an error like any other: exit code 1.
int PrintInLocaleCharset(const std::string& utf8) {
  const platform::TerminalCharset charset;
  std::string text;
  for (std::size_t start = 0, end; (end = utf8.find('\n', start)) != std::string::npos; start = end + 1) {
    text += charset.EncodeText(utf8.substr(start, end - start)) + '\n';
  }
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "numerical-methods: cannot write to standard output: %s\n", std::strerror(errno));
  return 1;
}

// The program on a front end, to its end, which is here: every way the program ends (the menu's exit
// item, a terminal or window that is gone, a graphics failure) goes through pc::EndProgram, which leaves
// the display as the user had it and unwinds to here with the exit code. main returns it, so what main
// owns (the front end, the tone device) is closed by its destructor. A signal that ends the program ends
// the process at once instead, from the terminal guard or the window's handler: nothing is left to close.
int RunProgram(platform::FrontEnd& frontEnd, std::uint8_t openedChoice) {
  pc::Install(frontEnd);
  try {
    RunMainProgram(openedChoice);
  } catch (const platform::ProgramEnded& ended) {
    return ended.exitCode;
  }
}

// The program in the terminal it was started in.
int RunInTerminal(platform::Clock& clock, platform::ToneDevice& tones, std::uint8_t openedChoice) {
  if (!StartedInTerminal()) {
    std::fputs("numerical-methods: needs a terminal: standard input and output must both be one\n", stderr);
    return 2;
  }
  std::string error;
  const std::unique_ptr<platform::TerminalFrontEnd> terminal = platform::TerminalFrontEnd::Open(clock, tones, error);
  if (!terminal) {
    std::fprintf(stderr, "numerical-methods: %s\n", error.c_str());
    return 2;
  }
  return RunProgram(*terminal, openedChoice);
}

// The program in a window of its own. Where the window cannot open and no terminal shows what the
// program says, as when its menu entry is chosen without SDL, it starts itself in the desktop's terminal.
int RunInWindow(const std::vector<std::string_view>& arguments, platform::Clock& clock, platform::ToneDevice& tones,
                std::uint8_t openedChoice) {
  std::string error;
  const std::unique_ptr<platform::WindowFrontEnd> window = platform::WindowFrontEnd::Open(clock, tones, error);
  if (!window) {
    std::fprintf(stderr, "numerical-methods: cannot open a window: %s\n", error.c_str());
    if (StartedInTerminal() || !DisplayPresent()) return 1;
    std::fprintf(stderr, "numerical-methods: %s\n", StartInDesktopTerminal(arguments).c_str());
    return 1;
  }
  return RunProgram(*window, openedChoice);
}

// The click tones on the sound card, or silent pauses of the same length where they would sound in the
// wrong room or the user asked for none.
std::unique_ptr<platform::ToneDevice> MakeToneDevice(const CommandLine& commandLine) {
  if (!TonesSound(commandLine, OverSsh())) return std::make_unique<platform::SilentToneDevice>();
  return platform::MakeSdlToneDevice();
}

// The variant the command line gives, the named one or the first of a file, made the current one: the
// menu item the program opens at. False where it cannot be read, with the error written.
bool TakeVariant(const CommandLine& commandLine, std::uint8_t& openedChoice) {
  std::vector<Variant> variants;
  std::string error;
  if (!ReadCommandLineVariants(commandLine, variants, error)) {
    WriteVariantError(stderr, error);
    return false;
  }
  openedChoice = 0;
  if (variants.empty()) return true;
  CurrentVariant = std::move(variants.front());
  openedChoice = MenuChoiceOf(CurrentVariant);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The characters of the user's locale: in the terminal, in the window's title (SDL hands it on as it
  // is), in the printouts and in the messages that repeat the user's words. Numbers keep the C
  // locale's way.
  std::setlocale(LC_CTYPE, "");
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine commandLine = ReadCommandLine(arguments);
  switch (commandLine.action) {
    case CommandLine::Action::Refuse: std::fprintf(stderr, "%s\n", commandLine.refusal.c_str()); return kUsageExitCode;
    case CommandLine::Action::ShowHelp: return PrintInLocaleCharset(HelpText(MessagesLanguage()));
    case CommandLine::Action::ShowVersion: return PrintInLocaleCharset(VersionText(MessagesLanguage()));
    case CommandLine::Action::Print: return RunPrintout(commandLine, stdin, stdout, stderr);
    case CommandLine::Action::Run: break;
  }
  std::uint8_t openedChoice = 0;
  if (!TakeVariant(commandLine, openedChoice)) return kUsageExitCode;
  platform::SteadyClock clock;
  const std::unique_ptr<platform::ToneDevice> tones = MakeToneDevice(commandLine);
  if (ChooseFrontEnd(commandLine, StartedInTerminal(), DisplayPresent()) == FrontEndChoice::Window) {
    return RunInWindow(arguments, clock, *tones, openedChoice);
  }
  return RunInTerminal(clock, *tones, openedChoice);
}
