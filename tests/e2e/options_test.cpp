// The built program's command line as a user meets it: where the click tones sound, and --help and
// --version on an output that cannot take them.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "program_on_terminal.h"

namespace {

using namespace e2e;

// SDL's disk driver stands in for the sound card: the tones that sound go to this file. Its name holds
// the process's number, for other runs of these tests on the same machine use the same folder.
class ToneRecording {
 public:
  explicit ToneRecording(const std::string& name)
      : path_(testing::TempDir() + "tones-" + name + "-" + std::to_string(getpid()) + ".raw") {
    std::filesystem::remove(path_);
  }
  ~ToneRecording() { std::filesystem::remove(path_); }
  const std::string& Path() const { return path_; }
  std::uintmax_t Bytes() const { return std::filesystem::exists(path_) ? std::filesystem::file_size(path_) : 0; }

 private:
  std::string path_;
};

TEST(Options, OverSshTheTonesStaySilentUnlessAskedForAndTheirWaitsStay) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    bool overSsh;
    bool heard;
  };
  const Case cases[] = {
      {"at-hand", {}, false, true},
      {"ssh", {}, true, false},
      {"ssh-sound", {"--sound"}, true, true},
      {"mute", {"--mute"}, false, false},
      {"terminal-mute", {"--terminal", "--mute"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToneRecording recording(c.name);
    Launch launch{.environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", recording.Path()}},
                  .unset = {"SSH_CONNECTION", "SSH_TTY"}};
    if (c.overSsh) {
      launch.unset.clear();
      launch.environment.emplace_back("SSH_CONNECTION", "192.0.2.1 50000 192.0.2.2 22");
    }
    launch.command = {ProgramPath()};
    launch.command.insert(launch.command.end(), c.options.begin(), c.options.end());
    ProgramOnTerminal program(launch);
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
    // The exit item's three tones of 500 ms each come before the end, heard or not.
    program.Send(LeftClickAt(kItemColumn, kExitItemRow));
    const auto clicked = std::chrono::steady_clock::now();
    const int status = program.WaitForEnd();
    EXPECT_GE(std::chrono::steady_clock::now() - clicked, 1400ms);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(recording.Bytes() > 0, c.heard) << recording.Bytes() << " bytes of sound";
  }
}

// The option's output, written to a file that is always full; its exit status and standard error.
struct Outcome {
  int status = 0;
  std::string errors;
};

Outcome RunWithFullOutput(const char* option) {
  int errorPipe[2];
  if (pipe(errorPipe) != 0) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, STDOUT_FILENO);
    dup2(errorPipe[1], STDERR_FILENO);
    execl(ProgramPath(), ProgramPath(), option, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(errorPipe[1]);
  Outcome outcome;
  char bytes[256];
  for (ssize_t count; (count = read(errorPipe[0], bytes, sizeof bytes)) > 0;) outcome.errors.append(bytes, count);
  close(errorPipe[0]);
  waitpid(child, &outcome.status, 0);
  return outcome;
}

TEST(Options, HelpAndVersionFailWhenTheirOutputCannotBeWritten) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const Outcome outcome = RunWithFullOutput(option);
    ASSERT_TRUE(WIFEXITED(outcome.status)) << outcome.status;
    EXPECT_EQ(WEXITSTATUS(outcome.status), 1);
    EXPECT_EQ(outcome.errors, "numerical-methods: cannot write to standard output: No space left on device\n");
  }
}

}  // namespace

namespace {

// Where there is no display, --window says so in its own words, and nothing but those reaches the
// terminal: no library's complaint about a display server it looked for.
TEST(Options, WithoutADisplayTheWindowSaysSoAlone) {
  const std::string command =
      std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy ") + e2e::ProgramPath() +
      " --window 2>&1 >/dev/null";
  FILE* program = popen(command.c_str(), "r");
  ASSERT_NE(program, nullptr);
  std::string errors;
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, program)) > 0;) errors.append(buffer, read);
  const int status = pclose(program);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(errors, "numerical-methods: cannot open a window: no display to open the window on\n");
}

}  // namespace
