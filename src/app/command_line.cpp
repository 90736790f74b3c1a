#include "app/command_line.h"

#include <unistd.h>

#include <cstdlib>

namespace {

constexpr std::string_view kProgramName = "numerical-methods";

std::string Refusal(std::string_view reason) {
  return std::string(kProgramName) + ": " + std::string(reason) + " (see " + std::string(kProgramName) + " --help)";
}

CommandLine Refused(std::string_view reason) {
  CommandLine commandLine;
  commandLine.action = CommandLine::Action::Refuse;
  commandLine.refusal = Refusal(reason);
  return commandLine;
}

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

std::optional<Printout> PrintoutNamed(std::string_view name) {
  if (name == "gauss") return Printout::Gauss;
  if (name == "newton") return Printout::Newton;
  if (name == "runge-kutta") return Printout::RungeKutta;
  if (name == "plot") return Printout::Plot;
  return std::nullopt;
}

// Gauss takes its numbers (or none), plot its file, the tables nothing.
bool TakesArgumentCount(Printout printout, std::size_t count) {
  switch (printout) {
    case Printout::Gauss: return true;
    case Printout::Newton:
    case Printout::RungeKutta: return count == 0;
    case Printout::Plot: return count == 1;
  }
  return false;
}

// --print, the printout's name and the printout's own arguments.
CommandLine ReadPrintArguments(const std::vector<std::string_view>& arguments) {
  CommandLine commandLine;
  const std::optional<Printout> printout = arguments.size() > 1 ? PrintoutNamed(arguments[1]) : std::nullopt;
  const std::size_t ownCount = arguments.size() > 2 ? arguments.size() - 2 : 0;
  if (!printout || !TakesArgumentCount(*printout, ownCount)) {
    commandLine.action = CommandLine::Action::Refuse;
    commandLine.refusal =
        Refusal("--print takes gauss [--pivot] [NUMBERS... | -], newton, runge-kutta or plot FILE.png");
    return commandLine;
  }
  commandLine.action = CommandLine::Action::Print;
  commandLine.printout = *printout;
  commandLine.printArguments.assign(arguments.end() - ownCount, arguments.end());
  if (*printout == Printout::Gauss && ownCount > 0 && arguments[2] == "--pivot") {
    commandLine.pivot = true;
    commandLine.printArguments.erase(commandLine.printArguments.begin());
  }
  return commandLine;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine commandLine;
  if (!arguments.empty() && arguments.front() == "--print") return ReadPrintArguments(arguments);
  for (const std::string_view option : arguments) {
    if (option == "--help" || option == "--version") {
      if (arguments.size() > 1) return Refused("'" + std::string(option) + "' stands alone");
      commandLine.action = option == "--help" ? CommandLine::Action::ShowHelp : CommandLine::Action::ShowVersion;
    } else if (option == "--terminal" || option == "--window") {
      if (commandLine.frontEnd) return Refused("--terminal and --window exclude each other");
      commandLine.frontEnd = option == "--window" ? FrontEndChoice::Window : FrontEndChoice::Terminal;
    } else if (option == "--sound" || option == "--mute") {
      if (commandLine.sound != SoundChoice::Automatic) return Refused("--sound and --mute exclude each other");
      commandLine.sound = option == "--sound" ? SoundChoice::On : SoundChoice::Off;
    } else {
      return Refused("unknown option '" + std::string(option) + "'");
    }
  }
  return commandLine;
}

FrontEndChoice ChooseFrontEnd(const CommandLine& commandLine, bool startedInTerminal, bool displayPresent) {
  if (commandLine.frontEnd) return *commandLine.frontEnd;
  return !startedInTerminal && displayPresent ? FrontEndChoice::Window : FrontEndChoice::Terminal;
}

bool TonesSound(const CommandLine& commandLine, bool overSsh) {
  if (commandLine.sound == SoundChoice::Automatic) return !overSsh;
  return commandLine.sound == SoundChoice::On;
}

bool StartedInTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

bool DisplayPresent() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

bool OverSsh() { return Named("SSH_CONNECTION") || Named("SSH_TTY"); }

std::string HelpText() {
  return "Usage: numerical-methods [--terminal | --window] [--sound | --mute]\n"
         "       numerical-methods --help | --version\n"
         "       numerical-methods --print gauss [--pivot] [NUMBERS... | -]\n"
         "       numerical-methods --print newton | runge-kutta | plot FILE.png\n"
         "ЧИСЛЕННЫЕ МЕТОДЫ: Gauss elimination, Newton's method and the Runge-Kutta method,\n"
         "worked on screen and driven by the mouse or the keys.\n"
         "\n"
         "  --terminal  run in the terminal it was started in\n"
         "  --window    run in a window of its own\n"
         "  --sound     play the click tones, over ssh too\n"
         "  --mute      play no tones (the program keeps their pauses)\n"
         "  --help      show this help and exit\n"
         "  --version   show the version and exit\n"
         "  --print     write what a method's screen shows to standard output, and exit:\n"
         "              gauss solves the 20 numbers given (row by row, each right-hand\n"
         "              side last; read from standard input when none or - is given;\n"
         "              --pivot: with the choice of the leading element by column);\n"
         "              newton and runge-kutta write their tables; plot writes the\n"
         "              graphics screen to FILE.png\n"
         "\n"
         "Without an option it runs in the terminal it was started in or, started from the\n"
         "desktop, in a window. The click tones play on the sound card of the machine it\n"
         "runs on; over ssh (SSH_CONNECTION or SSH_TTY set) that card is far from the\n"
         "user, and they play only with --sound. See numerical-methods(1).\n"
         "\n"
         "Keys:\n"
         "  Up, Down, Tab, Shift+Tab  to the previous or next menu item or button\n"
         "  Left, Right               the pointer one cell to the side\n"
         "  Enter, Space              click where the pointer is\n"
         "  Esc                       back to the menu, also from the Gauss entry;\n"
         "                            closes the graph; nothing on the title screen\n"
         "  Backspace                 take back the last character typed\n"
         "  Alt+Enter                 full screen on and off (window)\n"
         "  Ctrl+L, Ctrl+Z, Ctrl+C    redraw, suspend, end (terminal)\n";
}

// One line of the text a line of code.
// clang-format off
std::string VersionText() {
  return std::string(kProgramName) + " " PROGRAM_VERSION "\n"
         "Copyright (C) 2026 The ЧИСЛЕННЫЕ МЕТОДЫ authors\n"
         "License MIT <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
// clang-format on
