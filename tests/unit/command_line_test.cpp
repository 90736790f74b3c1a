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

TEST(CommandLine, PrintTakesWhatItPrintsAndThatPrintoutsOwnArguments) {
  struct Case {
    std::vector<std::string_view> arguments;
    Printout printout;
    std::vector<std::string> printArguments;
  };
  const Case cases[] = {
      {{"--print", "gauss"}, Printout::Gauss, {}},
      {{"--print", "gauss", "-"}, Printout::Gauss, {"-"}},
      {{"--print", "gauss", "1", "-2,5", "x"}, Printout::Gauss, {"1", "-2,5", "x"}},  // checked when they are read
      {{"--print", "newton"}, Printout::Newton, {}},
      {{"--print", "runge-kutta"}, Printout::RungeKutta, {}},
      {{"--print", "plot", "--window"}, Printout::Plot, {"--window"}},  // a file's name, whatever it looks like
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[1]);
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    EXPECT_EQ(commandLine.action, CommandLine::Action::Print);
    EXPECT_EQ(commandLine.printout, c.printout);
    EXPECT_EQ(commandLine.printArguments, c.printArguments);
  }

  const std::string refusal =
      "numerical-methods: --print takes gauss [NUMBERS... | -], newton, runge-kutta or plot FILE.png "
      "(see numerical-methods --help)";
  for (const std::vector<std::string_view>& arguments : std::vector<std::vector<std::string_view>>{
           {"--print"}, {"--print", "Gauss"}, {"--print", "newton", "1"}, {"--print", "runge-kutta", "-"},
           {"--print", "plot"}, {"--print", "plot", "a.png", "b.png"}, {"--print", "--help"}}) {
    const CommandLine commandLine = ReadCommandLine(arguments);
    EXPECT_EQ(commandLine.action, CommandLine::Action::Refuse) << arguments.size();
    EXPECT_EQ(commandLine.refusal, refusal);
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

// Code points, which are columns here: the texts have no wide or combining characters.
std::size_t Columns(const std::string& utf8Line) {
  std::size_t columns = 0;
  for (const char byte : utf8Line) columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return columns;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the last line ends with a line break";
  return lines;
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheReleaseAndLicence) {
  for (const char* option : {"--terminal", "--window", "--help", "--version", "--print", "gauss", "newton",
                             "runge-kutta", "plot FILE.png"}) {
    EXPECT_NE(HelpText().find(option), std::string::npos) << option;
  }
  const std::vector<std::string> version = Lines(VersionText());
  ASSERT_EQ(version.size(), 5u);
  EXPECT_TRUE(std::regex_match(version[0], std::regex("numerical-methods [0-9]+\\.[0-9]+\\.[0-9]+"))) << version[0];
  EXPECT_EQ(version[1], "Copyright (C) 2026 The ЧИСЛЕННЫЕ МЕТОДЫ authors");
  EXPECT_EQ(version[2], "License MIT <https://opensource.org/licenses/MIT>.");
}

TEST(CommandLine, HelpAndVersionFitIn80Columns) {
  for (const std::string& text : {HelpText(), VersionText()}) {
    for (const std::string& line : Lines(text)) EXPECT_LE(Columns(line), 80u) << line;
  }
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
