#include "app/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "console/real_format.h"
#include "platform/quoted_word.h"

namespace {

constexpr std::string_view kProgramName = "numerical-methods";

std::string Refusal(std::string_view reason) {
  return std::string(kProgramName) + ": " + std::string(reason) + " (see " + std::string(kProgramName) + " --help)";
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

// What an option goes with: nothing else, the program run on a screen, --print, or either of the two.
enum class GoesWith { Nothing, Run, Print, RunOrPrint };

// An option of the command line. One that takes a value takes the word after it, whatever it looks
// like; `wants` then says what it takes, for the refusal of a missing or wrong value. The handler sets
// what the option asks for and gives false for a value it cannot take.
struct Option {
  std::string_view name;
  GoesWith goesWith;
  std::string_view wants;  // empty for an option without a value
  bool (*take)(CommandLine& commandLine, std::string_view value);
};

bool TakeHelp(CommandLine& commandLine, std::string_view) {
  commandLine.action = CommandLine::Action::ShowHelp;
  return true;
}

bool TakeVersion(CommandLine& commandLine, std::string_view) {
  commandLine.action = CommandLine::Action::ShowVersion;
  return true;
}

bool TakeTerminal(CommandLine& commandLine, std::string_view) {
  commandLine.frontEnd = FrontEndChoice::Terminal;
  return true;
}

bool TakeWindow(CommandLine& commandLine, std::string_view) {
  commandLine.frontEnd = FrontEndChoice::Window;
  return true;
}

bool TakeSound(CommandLine& commandLine, std::string_view) {
  commandLine.sound = SoundChoice::On;
  return true;
}

bool TakeMute(CommandLine& commandLine, std::string_view) {
  commandLine.sound = SoundChoice::Off;
  return true;
}

bool TakePrintout(CommandLine& commandLine, std::string_view name) {
  constexpr std::pair<std::string_view, Printout> kPrintouts[] = {{"gauss", Printout::Gauss},
                                                                  {"newton", Printout::Newton},
                                                                  {"runge-kutta", Printout::RungeKutta},
                                                                  {"plot", Printout::Plot}};
  for (const auto& [printoutName, printout] : kPrintouts) {
    if (name != printoutName) continue;
    commandLine.action = CommandLine::Action::Print;
    commandLine.printout = printout;
    return true;
  }
  return false;
}

bool TakeSteps(CommandLine& commandLine, std::string_view) {
  commandLine.steps = true;
  return true;
}

bool TakeFormat(CommandLine& commandLine, std::string_view name) {
  const std::optional<report::Format> format = report::FormatNamed(name);
  if (format) commandLine.format = *format;
  return format.has_value();
}

bool TakePivot(CommandLine& commandLine, std::string_view) {
  commandLine.pivot = true;
  return true;
}

bool TakeVariantFile(CommandLine& commandLine, std::string_view file) {
  commandLine.variantFile = file;
  return !file.empty();
}

bool TakeVariantName(CommandLine& commandLine, std::string_view name) {
  commandLine.variantName = name;
  return !name.empty();
}

constexpr std::string_view kPrintWants = "gauss [NUMBERS... | -], newton, runge-kutta or plot FILE.png";

// Every option of the command line but the variant's keys (VariantKeyOf). A new option is one entry
// here and its handler; a pair that excludes each other goes into kExclusive as well.
constexpr Option kOptions[] = {
    {"--help", GoesWith::Nothing, "", TakeHelp},
    {"--version", GoesWith::Nothing, "", TakeVersion},
    {"--terminal", GoesWith::Run, "", TakeTerminal},
    {"--window", GoesWith::Run, "", TakeWindow},
    {"--sound", GoesWith::Run, "", TakeSound},
    {"--mute", GoesWith::Run, "", TakeMute},
    {"--print", GoesWith::Print, kPrintWants, TakePrintout},
    {"--pivot", GoesWith::Print, "", TakePivot},
    {"--steps", GoesWith::Print, "", TakeSteps},
    {"--format", GoesWith::Print, "text, csv, markdown, latex or json", TakeFormat},
    {"--variant", GoesWith::RunOrPrint, "a variant file", TakeVariantFile},
    {"--name", GoesWith::RunOrPrint, "the name of a variant in the file", TakeVariantName},
};

constexpr std::pair<std::string_view, std::string_view> kExclusive[] = {
    {"--terminal", "--window"},
    {"--sound", "--mute"},
};

const Option* OptionNamed(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// The variant's key that an option names, --x0 for x0, or "": each of the keys is an option that takes
// a value, which the variant's reader checks. Gauss's numbers stay where they always were, after
// --print gauss, and its pivot = yes is --pivot.
std::string_view VariantKeyOf(std::string_view option) {
  if (option.substr(0, 2) != "--") return "";
  const std::string_view key = option.substr(2);
  if (key.substr(0, 5) == "gauss" || !IsVariantKey(key)) return "";
  return key;
}

// A word that begins with "-" is an option, but for "-" itself (standard input or output) and a word
// that reads as a number (a negative one), and none after "--".
bool IsOption(std::string_view word) { return word.size() > 1 && word.front() == '-' && !ReadsAsNumber(word); }

// What the options given say together: why they do not go together, or "".
std::string WhyNotTogether(const std::vector<const Option*>& given, std::size_t wordCount, bool printing) {
  for (const Option* option : given) {
    if (option->goesWith == GoesWith::Nothing && wordCount > 1) return std::string(option->name) + " stands alone";
  }
  for (std::size_t at = 0; at < given.size(); ++at) {
    for (std::size_t before = 0; before < at; ++before) {
      if (given[before] == given[at]) return std::string(given[at]->name) + " is given twice";
    }
  }
  for (const auto& [one, other] : kExclusive) {
    const auto isGiven = [&](std::string_view name) {
      for (const Option* option : given) {
        if (option->name == name) return true;
      }
      return false;
    };
    if (isGiven(one) && isGiven(other)) return std::string(one) + " and " + std::string(other) + " exclude each other";
  }
  for (const Option* option : given) {
    if (printing && option->goesWith == GoesWith::Run) return std::string(option->name) + " does not go with --print";
    if (!printing && option->goesWith == GoesWith::Print) return std::string(option->name) + " goes only with --print";
  }
  return "";
}

// Why the variant options do not go together, or "".
std::string WhyNoVariant(const CommandLine& commandLine) {
  if (!commandLine.variantName.empty() && commandLine.variantFile.empty()) return "--name goes only with --variant";
  if (!commandLine.variantFile.empty() && !commandLine.variantSettings.empty()) {
    return "--variant and --" + commandLine.variantSettings.front().key + " exclude each other";
  }
  return "";
}

// Gauss takes its numbers (or none), plot its file, the tables nothing.
bool TakesArgumentCount(Printout printout, std::size_t count) {
  switch (printout) {
    case Printout::Gauss: return true;
    case Printout::Newton:
    case Printout::RungeKutta: return count == 0;
    case Printout::Plot: return count == 1;
  }
  return false;
}

// The words of the command line sorted out: what the options set, which were given, and the others.
struct Reading {
  CommandLine commandLine;
  std::vector<const Option*> given;
  std::vector<std::string> operands;
};

// Why the words cannot be read, or "".
std::string ReadWords(const std::vector<std::string_view>& words, Reading& reading) {
  bool optionsEnded = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view word = words[at];
    if (optionsEnded || !IsOption(word)) {
      reading.operands.emplace_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else {
      const Option* option = OptionNamed(word);
      if (const std::string_view key = VariantKeyOf(word); option == nullptr && !key.empty()) {
        if (at + 1 == words.size()) return std::string(word) + " takes a value";
        reading.commandLine.variantSettings.push_back({std::string(key), std::string(words[++at]), ""});
        continue;
      }
      if (option == nullptr) return "unknown option " + platform::Quoted(word);
      const bool takesValue = !option->wants.empty();
      const bool valueMissing = takesValue && at + 1 == words.size();
      if (valueMissing || !option->take(reading.commandLine, takesValue ? words[++at] : std::string_view())) {
        return std::string(word) + " takes " + std::string(option->wants);
      }
      reading.given.push_back(option);
    }
  }
  return "";
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
  Reading reading;
  if (const std::string why = ReadWords(arguments, reading); !why.empty()) return Refused(why);
  CommandLine& commandLine = reading.commandLine;
  const bool printing = commandLine.action == CommandLine::Action::Print;
  if (const std::string why = WhyNotTogether(reading.given, arguments.size(), printing); !why.empty()) {
    return Refused(why);
  }
  if (const std::string why = WhyNoVariant(commandLine); !why.empty()) return Refused(why);
  if (printing) {
    if (!TakesArgumentCount(commandLine.printout, reading.operands.size())) {
      return Refused("--print takes " + std::string(kPrintWants));
    }
    if (commandLine.printout == Printout::Gauss && !commandLine.variantFile.empty() && !reading.operands.empty()) {
      return Refused("--variant gives the systems: no numbers beside it");
    }
    if (commandLine.pivot && commandLine.printout != Printout::Gauss) return Refused("--pivot goes only with gauss");
    const bool formatGiven = std::find_if(reading.given.begin(), reading.given.end(), [](const Option* option) {
                               return option->name == "--format";
                             }) != reading.given.end();
    if (commandLine.printout == Printout::Plot && (commandLine.steps || formatGiven)) {
      return Refused("--print plot writes a PNG picture: --steps and --format go with gauss, newton and runge-kutta");
    }
    commandLine.printArguments = std::move(reading.operands);
  } else if (!reading.operands.empty()) {
    return Refused("unexpected argument " + platform::Quoted(reading.operands.front()));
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
