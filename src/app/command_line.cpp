#include "app/command_line.h"

#include <unistd.h>

#include <cstdlib>

namespace {

constexpr std::string_view kProgramName = "numerical-methods";

std::string Refusal(std::string_view reason) {
  return std::string(kProgramName) + ": " + std::string(reason) + " (see " + std::string(kProgramName) +
         " --help)";
}

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine commandLine;
  if (arguments.empty()) return commandLine;
  if (arguments.size() > 1) {
    commandLine.action = CommandLine::Action::Refuse;
    commandLine.refusal = Refusal("one option at most");
    return commandLine;
  }
  const std::string_view option = arguments.front();
  if (option == "--terminal" || option == "--window") {
    commandLine.frontEnd = option == "--window" ? FrontEndChoice::Window : FrontEndChoice::Terminal;
  } else if (option == "--help") {
    commandLine.action = CommandLine::Action::ShowHelp;
  } else if (option == "--version") {
    commandLine.action = CommandLine::Action::ShowVersion;
  } else {
    commandLine.action = CommandLine::Action::Refuse;
    commandLine.refusal = Refusal("unknown option '" + std::string(option) + "'");
  }
  return commandLine;
}

FrontEndChoice ChooseFrontEnd(const CommandLine& commandLine, bool startedInTerminal, bool displayPresent) {
  if (commandLine.frontEnd) return *commandLine.frontEnd;
  return !startedInTerminal && displayPresent ? FrontEndChoice::Window : FrontEndChoice::Terminal;
}

bool StartedInTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

bool DisplayPresent() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

std::string HelpText() {
  return "Usage: numerical-methods [--terminal | --window | --help | --version]\n"
         "ЧИСЛЕННЫЕ МЕТОДЫ: Gauss elimination, Newton's method and the Runge-Kutta method,\n"
         "worked on screen and driven by the mouse or the keys.\n"
         "\n"
         "  --terminal  run in the terminal it was started in\n"
         "  --window    run in a window of its own\n"
         "  --help      show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Without an option it runs in the terminal it was started in, or, started from\n"
         "the desktop, in a window.\n"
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

std::string VersionText() { return std::string(kProgramName) + " " PROGRAM_VERSION "\n"; }
