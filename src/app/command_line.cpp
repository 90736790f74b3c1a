#include "app/command_line.h"

#include <unistd.h>

#include <cstdlib>

namespace {

constexpr std::string_view kProgramName = "numerical-methods";

std::string Refusal(std::string_view reason) {
  return std::string(kProgramName) + ": " + std::string(reason) + " (see " + std::string(kProgramName) +
         " --help)";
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

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine commandLine;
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
         "ЧИСЛЕННЫЕ МЕТОДЫ: Gauss elimination, Newton's method and the Runge-Kutta method, worked on screen\n"
         "and driven by the mouse.\n"
         "\n"
         "  --terminal  run in the terminal it was started in\n"
         "  --window    run in a window of its own\n"
         "  --sound     play the click tones, over ssh too\n"
         "  --mute      play no tones (the program keeps their pauses)\n"
         "  --help      show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Without an option it runs in the terminal it was started in, or, started from the desktop, in a\n"
         "window. The click tones play on the sound card of the machine it runs on; over ssh (SSH_CONNECTION\n"
         "or SSH_TTY set) that card is far from the user, and they play only with --sound.\n";
}

std::string VersionText() { return std::string(kProgramName) + " " PROGRAM_VERSION "\n"; }
