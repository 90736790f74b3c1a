/*
 * Checks how a list of command-line words is read into a CommandLine, and how that result then
 * settles the front end and the sound. The tables set words beside the fields ReadCommandLine must
 * fill; a line it cannot accept comes back as a result too, with its message in `refusal`.
 * TonesSound and ChooseFrontEnd take the read line plus plain booleans, so their tests need no
 * real terminal, display or ssh session. DisplayPresent and OverSsh read the process's
 * environment, so their tests build a SavedEnvironment before changing a variable, and its
 * destructor puts the old values back.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CommandLine, EachOptionAsksForItsOwnAction) {
  using Action = CommandLine::Action;
  struct Case {
    // Views into string literals, which live as long as the program, so the words stay valid
    // however long a CommandLine is kept.
    std::vector<std::string_view> arguments;
    Action action;
    // Empty means that no option named a front end; the reader leaves the choice open for
    // ChooseFrontEnd.
    std::optional<FrontEndChoice> frontEnd;
    // Rows that leave this out still check something: without --sound or --mute the reader must
    // report Automatic, not On.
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
    // The row without arguments would leave a blank trace, so it gets words of its own.
    SCOPED_TRACE(trace.empty() ? "no arguments" : trace);
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    EXPECT_EQ(commandLine.action, c.action);
    EXPECT_EQ(commandLine.frontEnd, c.frontEnd);
    EXPECT_EQ(commandLine.sound, c.sound);
    EXPECT_EQ(commandLine.refusal, "");
  }
}

// Words that are not options are kept in the order typed, on whichever side of --print they stand:
// 1 2 --print gauss 3 gives 1, 2, 3. A leading minus does not make an option of -1, -.5e-3 or a
// bare "-", and after "--" even --window is an ordinary word.
TEST(CommandLine, OptionsComeInAnyOrderAmongTheOtherWords) {
  struct Case {
    std::vector<std::string_view> arguments;
    Printout printout;
    std::vector<std::string> printArguments;
    bool pivot = false;
  };
  const Case cases[] = {
      {{"1", "2", "--print", "gauss", "3"}, Printout::Gauss, {"1", "2", "3"}},
      {{"--print", "gauss", "--pivot", "1", "2"}, Printout::Gauss, {"1", "2"}, true},
      {{"1", "--pivot", "--print", "gauss"}, Printout::Gauss, {"1"}, true},
      {{"--print", "gauss", "-1", "-2,5", "+3", "-.5e-3", "-"}, Printout::Gauss, {"-1", "-2,5", "+3", "-.5e-3", "-"}},
      {{"-1e39", "--print", "gauss"}, Printout::Gauss, {"-1e39"}},  // a number, however large
      {{"--print", "plot", "--", "--window"}, Printout::Plot, {"--window"}},
      {{"picture.png", "--print", "plot"}, Printout::Plot, {"picture.png"}},
  };
  for (const Case& c : cases) {
    // front() on an empty vector is undefined, so a row added here needs at least one print
    // argument.
    SCOPED_TRACE(c.printArguments.front());
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    EXPECT_EQ(commandLine.refusal, "");
    EXPECT_EQ(commandLine.action, CommandLine::Action::Print);
    EXPECT_EQ(commandLine.printout, c.printout);
    EXPECT_EQ(commandLine.printArguments, c.printArguments);
    EXPECT_EQ(commandLine.pivot, c.pivot);
  }
}

// Rows with several options also fix which complaint is given and how it is worded. --window
// --terminal is answered with "--terminal and --window", the same pair in a set order rather than
// the typed one, and --help after --print newton is refused for not standing alone.
TEST(CommandLine, AnythingElseIsRefusedInOneLineThatNamesWhy) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string reason;
  };
  // Control bytes come back as three octal digits: 0x1b is 33 in octal and is shown as \033, 0x9b
  // is 233 and is shown as \233. The last literal is split in two because a hex escape takes in
  // every hex digit that follows, and would swallow the 2.
  const Case cases[] = {
      {{"-w"}, "unknown option \"-w\""},
      {{"--Window"}, "unknown option \"--Window\""},
      {{"--window="}, "unknown option \"--window=\""},
      {{""}, "unexpected argument \"\""},
      {{"window"}, "unexpected argument \"window\""},
      {{"--mute", "loud"}, "unexpected argument \"loud\""},
      {{"-5"}, "unexpected argument \"-5\""},
      {{"--", "--mute"}, "unexpected argument \"--mute\""},
      {{"--window", "--terminal"}, "--terminal and --window exclude each other"},
      {{"--window", "--window"}, "--window is given twice"},
      {{"--sound", "--window", "--mute"}, "--sound and --mute exclude each other"},
      {{"--help", "--help"}, "--help stands alone"},
      {{"--mute", "--version"}, "--version stands alone"},
      {{"--print", "newton", "--help"}, "--help stands alone"},
      {{"--mute", "--print", "newton"}, "--mute does not go with --print"},
      {{"--print", "plot", "a.png", "--window"}, "--window does not go with --print"},
      {{"--print", "gauss", "--print", "gauss"}, "--print is given twice"},
      {{"--pivot"}, "--pivot goes only with --print"},
      {{"--print", "newton", "--pivot"}, "--pivot goes only with gauss"},
      // What the user typed is repeated, but nothing in it reaches the terminal as a control.
      {{"--\x1b]0;owned\a"}, "unknown option \"--\\033]0;owned\\007\""},
      {{"--\x1b[2J"}, "unknown option \"--\\033[2J\""},
      {{"\x9b"
        "2J"},
       "unexpected argument \"\\2332J\""},
  };
  for (const Case& c : cases) {
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    EXPECT_EQ(commandLine.action, CommandLine::Action::Refuse);
    // The program's name and the hint at --help frame each reason alike, so the table holds just
    // the middle part.
    EXPECT_EQ(commandLine.refusal, "numerical-methods: " + c.reason + " (see numerical-methods --help)");
  }
  // Written as a number because a calling script sees the number, not the constant's name.
  EXPECT_EQ(kUsageExitCode, 2);
}

// Each of a variant's keys is an option with its value, left for the variant's reader to check.
TEST(CommandLine, TheVariantsKeysAreOptions) {
  CommandLine commandLine = ReadCommandLine({"--print", "runge-kutta", "--runge-kutta", "x*y/2", "--x0", "-1", "--h",
                                             "0,1", "--runge-kutta.to", "1", "--exact", "nonsense("});
  ASSERT_EQ(commandLine.refusal, "");
  EXPECT_EQ(commandLine.action, CommandLine::Action::Print);
  // An ASSERT, since the indexes below would run past the end of a shorter list. The five are
  // runge-kutta, x0, h, runge-kutta.to and exact, in the order typed.
  ASSERT_EQ(commandLine.variantSettings.size(), 5u);
  // The key is stored without its leading dashes.
  EXPECT_EQ(commandLine.variantSettings[0].key, "runge-kutta");
  EXPECT_EQ(commandLine.variantSettings[0].value, "x*y/2");
  EXPECT_EQ(commandLine.variantSettings[1].value, "-1");  // a value, though it begins with "-"
  EXPECT_EQ(commandLine.variantSettings[3].key, "runge-kutta.to");
  EXPECT_EQ(commandLine.variantSettings[4].value, "nonsense(");
  // The words after the keys were taken as their values, so none is left over as a print argument.
  EXPECT_TRUE(commandLine.printArguments.empty());

  // Settings do not need --print: here they go with a normal run in the window.
  commandLine = ReadCommandLine({"--window", "--newton", "x^2-2", "--eps", "1e-9"});
  EXPECT_EQ(commandLine.action, CommandLine::Action::Run);
  EXPECT_EQ(commandLine.variantSettings.size(), 2u);

  commandLine = ReadCommandLine({"--variant", "tasks.txt", "--print", "gauss", "--name", "Иванов"});
  EXPECT_EQ(commandLine.action, CommandLine::Action::Print);
  EXPECT_EQ(commandLine.variantFile, "tasks.txt");
  EXPECT_EQ(commandLine.variantName, "Иванов");

  // A variant comes either from a file or from keys, so --variant refuses --x0 beside it, and
  // refuses loose numbers after --print gauss as well.
  const std::pair<std::vector<std::string_view>, std::string> refused[] = {
      {{"--x0"}, "--x0 takes a value"},
      {{"--gauss", "1"}, "unknown option \"--gauss\""},  // its numbers stay after --print gauss
      {{"--newton.h", "1"}, "unknown option \"--newton.h\""},
      {{"--variant"}, "--variant takes a variant file"},
      {{"--variant", "a", "--variant", "b"}, "--variant is given twice"},
      {{"--name", "a"}, "--name goes only with --variant"},
      {{"--variant", "a", "--x0", "1"}, "--variant and --x0 exclude each other"},
      {{"--print", "gauss", "--variant", "a", "1"}, "--variant gives the systems: no numbers beside it"},
  };
  for (const auto& [arguments, reason] : refused) {
    EXPECT_EQ(ReadCommandLine(arguments).refusal, "numerical-methods: " + reason + " (see numerical-methods --help)");
  }
}

// Automatic sounds locally and is silent over ssh; --sound overrides the ssh rule, and --mute
// silences a local run too.
TEST(CommandLine, OverSshTheTonesSoundOnlyWhenAskedFor) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool overSsh;
    bool sound;
  };
  const Case cases[] = {
      {{}, false, true},          {{}, true, false},          {{"--sound"}, true, true},
      {{"--sound"}, false, true}, {{"--mute"}, false, false}, {{"--window", "--mute"}, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TonesSound(ReadCommandLine(c.arguments), c.overSsh), c.sound)
        << c.arguments.size() << " options, over ssh: " << c.overSsh;
  }
}

TEST(CommandLine, WithoutAChoiceTheTerminalComesFirstThenTheDisplay) {
  const CommandLine none = ReadCommandLine({});
  // The first flag tells whether a terminal is there, the second whether a display is. With both,
  // the terminal wins.
  EXPECT_EQ(ChooseFrontEnd(none, true, true), FrontEndChoice::Terminal);
  EXPECT_EQ(ChooseFrontEnd(none, true, false), FrontEndChoice::Terminal);
  EXPECT_EQ(ChooseFrontEnd(none, false, true), FrontEndChoice::Window);
  EXPECT_EQ(ChooseFrontEnd(none, false, false), FrontEndChoice::Terminal) << "the terminal says why it cannot run";

  // An explicit option is not overruled by what is present: --window stays Window without a
  // display, and --terminal stays Terminal without a terminal.
  EXPECT_EQ(ChooseFrontEnd(ReadCommandLine({"--window"}), true, false), FrontEndChoice::Window);
  EXPECT_EQ(ChooseFrontEnd(ReadCommandLine({"--terminal"}), false, true), FrontEndChoice::Terminal);
}

// The environment's variables as they were, put back at the end of a test.
class SavedEnvironment {
 public:
  explicit SavedEnvironment(std::vector<const char*> variables) {
    for (const char* variable : variables) {
      const char* value = std::getenv(variable);
      // The value is copied, because a later setenv may change or free what getenv pointed to.
      // nullopt records a variable that was not set, which differs from one set to an empty
      // string.
      saved_.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  // A destructor also runs when a failed ASSERT leaves the test early, so later tests in the
  // process do not inherit the changed variables.
  ~SavedEnvironment() {
    for (const auto& [variable, value] : saved_) Set(variable, value);
  }
  static void Set(const char* variable, const std::optional<std::string>& value) {
    // The 1 lets setenv replace a value already there; with 0 a second case would silently keep
    // the first one's value.
    value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
  }

 private:
  // The names are kept as bare pointers and must outlive the object, as string literals do.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(CommandLine, DisplayIsPresentWhenXOrWaylandIsNamed) {
  // Must list each variable the test sets, and be built before the first of them changes.
  const SavedEnvironment saved({"DISPLAY", "WAYLAND_DISPLAY"});
  // Sets both variables on each call, so no case depends on what the one before it left.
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
  // The addresses are from a range reserved for documentation.
  EXPECT_TRUE(withSsh("192.0.2.1 50000 192.0.2.2 22", "/dev/pts/3"));
  EXPECT_TRUE(withSsh("192.0.2.1 50000 192.0.2.2 22", std::nullopt)) << "ssh without a terminal, as with -T";
  EXPECT_TRUE(withSsh(std::nullopt, "/dev/pts/3"));
  EXPECT_FALSE(withSsh(std::nullopt, std::nullopt));
  // Empty values count as unset, as they do for the display.
  EXPECT_FALSE(withSsh("", ""));
}

}  // namespace
