#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include "platform/cp866.h"

namespace {

TEST(CommandLine, EachOptionAsksForItsOwnAction) {
  using Action = CommandLine::Action;
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    std::optional<FrontEndChoice> frontEnd;
  };
  const Case cases[] = {
      {{}, Action::Run, std::nullopt},
      {{"--terminal"}, Action::Run, FrontEndChoice::Terminal},
      {{"--window"}, Action::Run, FrontEndChoice::Window},
      {{"--help"}, Action::ShowHelp, std::nullopt},
      {{"--version"}, Action::ShowVersion, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "no arguments" : c.arguments.front());
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    EXPECT_EQ(commandLine.action, c.action);
    EXPECT_EQ(commandLine.frontEnd, c.frontEnd);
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
      {{"--window", "--terminal"}, "numerical-methods: one option at most (see numerical-methods --help)"},
      {{"--help", "--help"}, "numerical-methods: one option at most (see numerical-methods --help)"},
  };
  for (const Case& c : cases) {
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    EXPECT_EQ(commandLine.action, CommandLine::Action::Refuse);
    EXPECT_EQ(commandLine.refusal, c.refusal);
  }
  EXPECT_EQ(kUsageExitCode, 2);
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

TEST(CommandLine, DisplayIsPresentWhenXOrWaylandIsNamed) {
  const auto saved = [](const char* variable) -> std::optional<std::string> {
    const char* value = std::getenv(variable);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto set = [](const char* variable, const std::optional<std::string>& value) {
    value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
  };
  const std::optional<std::string> x = saved("DISPLAY"), wayland = saved("WAYLAND_DISPLAY");
  const auto withDisplay = [&](std::optional<std::string> xName, std::optional<std::string> waylandName) {
    set("DISPLAY", xName);
    set("WAYLAND_DISPLAY", waylandName);
    return DisplayPresent();
  };
  EXPECT_TRUE(withDisplay(":0", std::nullopt));
  EXPECT_TRUE(withDisplay(std::nullopt, "wayland-0"));
  EXPECT_FALSE(withDisplay(std::nullopt, std::nullopt));
  EXPECT_FALSE(withDisplay("", "")) << "an empty name names nothing";
  withDisplay(x, wayland);
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheRelease) {
  for (const char* option : {"--terminal", "--window", "--help", "--version"}) {
    EXPECT_NE(HelpText().find(option), std::string::npos) << option;
  }
  EXPECT_TRUE(std::regex_match(VersionText(), std::regex("numerical-methods [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << VersionText();
}

// The help fits an 80-column terminal, and names the keys that work without a mouse.
TEST(CommandLine, HelpFitsEightyColumnsAndNamesTheKeys) {
  std::istringstream help(HelpText());
  for (std::string line; std::getline(help, line);) {
    EXPECT_LE(platform::UnicodeOfUtf8(line).size(), 80u) << line;
  }
  for (const char* key : {"Tab", "Shift+Tab", "Enter", "Esc", "Backspace"}) {
    EXPECT_NE(HelpText().find(key), std::string::npos) << key;
  }
}

}  // namespace
