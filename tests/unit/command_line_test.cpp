#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace {

TEST(CommandLine, EachOptionAsksForItsOwnAction) {
  using Action = CommandLine::Action;
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    std::optional<FrontEndChoice> frontEnd;
    SoundChoice sound = SoundChoice::Automatic;
  };
  const Case cases[] = {
      {{}, Action::Run, std::nullopt},
      {{"--terminal"}, Action::Run, FrontEndChoice::Terminal},
      {{"--window"}, Action::Run, FrontEndChoice::Window},
      {{"--sound"}, Action::Run, std::nullopt, SoundChoice::On},
      {{"--mute"}, Action::Run, std::nullopt, SoundChoice::Off},
      {{"--window", "--mute"}, Action::Run, FrontEndChoice::Window, SoundChoice::Off},
      {{"--sound", "--terminal"}, Action::Run, FrontEndChoice::Terminal, SoundChoice::On},
      {{"--help"}, Action::ShowHelp, std::nullopt},
      {{"--version"}, Action::ShowVersion, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string_view argument : c.arguments) trace += std::string(argument) + " ";
    SCOPED_TRACE(trace.empty() ? "no arguments" : trace);
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    EXPECT_EQ(commandLine.action, c.action);
    EXPECT_EQ(commandLine.frontEnd, c.frontEnd);
    EXPECT_EQ(commandLine.sound, c.sound);
    EXPECT_EQ(commandLine.refusal, "");
  }
}

TEST(CommandLine, AnythingElseIsRefusedInOneLine) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string refusal;
  };
  const Case cases[] = {
      {{"-w"}, "numerical-methods: unknown option '-w' (see numerical-methods --help)"},
      {{"--Window"}, "numerical-methods: unknown option '--Window' (see numerical-methods --help)"},
      {{""}, "numerical-methods: unknown option '' (see numerical-methods --help)"},
      {{"window"}, "numerical-methods: unknown option 'window' (see numerical-methods --help)"},
      {{"--mute", "loud"}, "numerical-methods: unknown option 'loud' (see numerical-methods --help)"},
      {{"--window", "--terminal"},
       "numerical-methods: --terminal and --window exclude each other (see numerical-methods --help)"},
      {{"--window", "--window"},
       "numerical-methods: --terminal and --window exclude each other (see numerical-methods --help)"},
      {{"--sound", "--window", "--mute"},
       "numerical-methods: --sound and --mute exclude each other (see numerical-methods --help)"},
      {{"--help", "--help"}, "numerical-methods: '--help' stands alone (see numerical-methods --help)"},
      {{"--mute", "--version"}, "numerical-methods: '--version' stands alone (see numerical-methods --help)"},
  };
  for (const Case& c : cases) {
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    EXPECT_EQ(commandLine.action, CommandLine::Action::Refuse);
    EXPECT_EQ(commandLine.refusal, c.refusal);
  }
  EXPECT_EQ(kUsageExitCode, 2);
}

TEST(CommandLine, OverSshTheTonesSoundOnlyWhenAskedFor) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool overSsh;
    bool sound;
  };
  const Case cases[] = {
      {{}, false, true},          {{}, true, false},
      {{"--sound"}, true, true},  {{"--sound"}, false, true},
      {{"--mute"}, false, false}, {{"--window", "--mute"}, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TonesSound(ReadCommandLine(c.arguments), c.overSsh), c.sound)
        << c.arguments.size() << " options, over ssh: " << c.overSsh;
  }
}

TEST(CommandLine, WithoutAChoiceTheTerminalComesFirstThenTheDisplay) {
  const CommandLine none = ReadCommandLine({});
  EXPECT_EQ(ChooseFrontEnd(none, true, true), FrontEndChoice::Terminal);
  EXPECT_EQ(ChooseFrontEnd(none, true, false), FrontEndChoice::Terminal);
  EXPECT_EQ(ChooseFrontEnd(none, false, true), FrontEndChoice::Window);
  EXPECT_EQ(ChooseFrontEnd(none, false, false), FrontEndChoice::Terminal) << "the terminal says why it cannot run";

  EXPECT_EQ(ChooseFrontEnd(ReadCommandLine({"--window"}), true, false), FrontEndChoice::Window);
  EXPECT_EQ(ChooseFrontEnd(ReadCommandLine({"--terminal"}), false, true), FrontEndChoice::Terminal);
}

// The environment's variables as they were, put back at the end of a test.
class SavedEnvironment {
 public:
  explicit SavedEnvironment(std::vector<const char*> variables) {
    for (const char* variable : variables) {
      const char* value = std::getenv(variable);
      saved_.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~SavedEnvironment() {
    for (const auto& [variable, value] : saved_) Set(variable, value);
  }
  static void Set(const char* variable, const std::optional<std::string>& value) {
    value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(CommandLine, DisplayIsPresentWhenXOrWaylandIsNamed) {
  const SavedEnvironment saved({"DISPLAY", "WAYLAND_DISPLAY"});
  const auto withDisplay = [&](std::optional<std::string> xName, std::optional<std::string> waylandName) {
    SavedEnvironment::Set("DISPLAY", xName);
    SavedEnvironment::Set("WAYLAND_DISPLAY", waylandName);
    return DisplayPresent();
  };
  EXPECT_TRUE(withDisplay(":0", std::nullopt));
  EXPECT_TRUE(withDisplay(std::nullopt, "wayland-0"));
  EXPECT_FALSE(withDisplay(std::nullopt, std::nullopt));
  EXPECT_FALSE(withDisplay("", "")) << "an empty name names nothing";
}

TEST(CommandLine, SshSaysSoInEitherVariable) {
  const SavedEnvironment saved({"SSH_CONNECTION", "SSH_TTY"});
  const auto withSsh = [&](std::optional<std::string> connection, std::optional<std::string> tty) {
    SavedEnvironment::Set("SSH_CONNECTION", connection);
    SavedEnvironment::Set("SSH_TTY", tty);
    return OverSsh();
  };
  EXPECT_TRUE(withSsh("192.0.2.1 50000 192.0.2.2 22", "/dev/pts/3"));
  EXPECT_TRUE(withSsh("192.0.2.1 50000 192.0.2.2 22", std::nullopt)) << "ssh without a terminal, as with -T";
  EXPECT_TRUE(withSsh(std::nullopt, "/dev/pts/3"));
  EXPECT_FALSE(withSsh(std::nullopt, std::nullopt));
  EXPECT_FALSE(withSsh("", ""));
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheRelease) {
  for (const char* option : {"--terminal", "--window", "--sound", "--mute", "--help", "--version"}) {
    EXPECT_NE(HelpText().find(option), std::string::npos) << option;
  }
  EXPECT_TRUE(std::regex_match(VersionText(), std::regex("numerical-methods [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << VersionText();
}

}  // namespace
