#include "app/desktop_terminal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

std::string StartInDesktopTerminal(const std::vector<std::string_view>& arguments) {
  // The program's own file, wherever it was found: the terminal's PATH may differ from the desktop's.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "cannot find the program's own file: " + error.message();
  std::vector<std::string> command = {"x-terminal-emulator", "-e", program.string(), "--terminal"};
  // The same options, the window's aside; a word after -- is no option.
  const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
  const auto window = std::find(arguments.begin(), optionsEnd, "--window");
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (argument != window) command.emplace_back(*argument);
  }
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  return "cannot start " + command[0] + ": " + std::strerror(errno);
}
