// The program started from the desktop (no terminal) where its window cannot open: it starts itself in
// the desktop's terminal emulator, x-terminal-emulator, here a stand-in that writes down how it was
// started. Started in a terminal, it says why the window did not open, and starts nothing.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program_on_terminal.h"

namespace {

using namespace e2e;

// A folder for PATH whose x-terminal-emulator writes its arguments, a line each, to a file and exits
// with code 7 (or a folder without one).
class TerminalEmulatorStandIn {
 public:
  explicit TerminalEmulatorStandIn(const std::string& name, bool present = true)
      : folder_(testing::TempDir() + "desktop-terminal-" + name + "-" + std::to_string(getpid())) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (!present) return;
    const std::string script = folder_ + "/x-terminal-emulator";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >'" << ArgumentsPath() << "'\nexit 7\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  ~TerminalEmulatorStandIn() { std::filesystem::remove_all(folder_); }
  const std::string& Folder() const { return folder_; }
  std::string ArgumentsPath() const { return folder_ + "/arguments"; }
  std::string Arguments() const {
    std::ostringstream text;
    text << std::ifstream(ArgumentsPath()).rdbuf();
    return text.str();
  }

 private:
  std::string folder_;
};

struct Ended {
  int exitCode = -1;
  std::string errors;
};

// The program with the options given, as the desktop starts it: no terminal on its standard input and
// output, a display named where no X server answers, and PATH the stand-in's folder alone.
Ended StartedFromTheDesktop(const TerminalEmulatorStandIn& standIn, const std::string& options) {
  const std::string command = "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:4095 SDL_AUDIODRIVER=dummy PATH='" +
                              standIn.Folder() + "' " + ProgramPath() + " " + options + " 2>&1 </dev/null >/dev/null";
  FILE* program = popen(command.c_str(), "r");
  if (!program) return {};
  Ended ended;
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, program)) > 0;) ended.errors.append(buffer, read);
  const int status = pclose(program);
  if (WIFEXITED(status)) ended.exitCode = WEXITSTATUS(status);
  return ended;
}

TEST(DesktopTerminal, WhereTheWindowCannotOpenTheProgramStartsInTheDesktopsTerminal) {
  const std::string program = std::filesystem::canonical(ProgramPath()).string();
  struct Case {
    std::string options;
    std::string arguments;  // the terminal emulator's, a line each
  };
  // The same options, --window aside.
  for (const Case& c : {Case{"--window", "-e\n" + program + "\n--terminal\n"},
                        Case{"--window --mute", "-e\n" + program + "\n--terminal\n--mute\n"},
                        Case{"--sound --window", "-e\n" + program + "\n--terminal\n--sound\n"}}) {
    SCOPED_TRACE(c.options);
    const TerminalEmulatorStandIn standIn("started");
    const Ended ended = StartedFromTheDesktop(standIn, c.options);
    EXPECT_EQ(ended.exitCode, 7) << ended.errors;
    EXPECT_EQ(standIn.Arguments(), c.arguments);
    EXPECT_TRUE(ended.errors.starts_with("numerical-methods: cannot open a window: ")) << ended.errors;
  }
}

TEST(DesktopTerminal, WithoutATerminalEmulatorTheProgramSaysSo) {
  const TerminalEmulatorStandIn standIn("missing", false);
  const Ended ended = StartedFromTheDesktop(standIn, "--window");
  EXPECT_EQ(ended.exitCode, 1);
  EXPECT_NE(ended.errors.find("\nnumerical-methods: cannot start x-terminal-emulator: No such file or directory\n"),
            std::string::npos)
      << ended.errors;
}

// In a terminal the user reads why the window did not open, and the program starts nothing else.
TEST(DesktopTerminal, StartedInATerminalTheProgramStartsNoOther) {
  const TerminalEmulatorStandIn standIn("in-terminal");
  ProgramOnTerminal program({.environment = {{"DISPLAY", ":4095"}, {"PATH", standIn.Folder()}},
                             .unset = {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
                             .command = {ProgramPath(), "--window"}});
  const int status = program.WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_TRUE(program.WaitFor([&] { return program.Output().find("cannot open a window") != std::string::npos; }))
      << program.Output();
  EXPECT_FALSE(std::filesystem::exists(standIn.ArgumentsPath()));
}

}  // namespace
