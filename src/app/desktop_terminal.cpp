#include "app/desktop_terminal.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

std::vector<std::string> DesktopTerminalCommand(const std::string& program, const CommandLine& commandLine) {
  std::vector<std::string> command = {"x-terminal-emulator", "-e", program, "--terminal"};
  if (commandLine.sound == SoundChoice::On) command.push_back("--sound");
  if (commandLine.sound == SoundChoice::Off) command.push_back("--mute");
  return command;
}

}  // namespace

std::string StartInDesktopTerminal(const CommandLine& commandLine) {
  // The program's own file, wherever it was found: the terminal's PATH may differ from the desktop's.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "cannot find the program's own file: " + error.message();
  const std::vector<std::string> command = DesktopTerminalCommand(program.string(), commandLine);
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  return "cannot start " + command[0] + ": " + std::strerror(errno);
}
