#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_writers.h"
#include "variant/variant_settings.h"

// What the program's command line asks for, and where the program shows itself.

enum class FrontEndChoice { Terminal, Window };

// What --print writes: a method's results as text, or the graphics screen as a picture.
enum class Printout { Gauss, Newton, RungeKutta, Plot };
// --sound or --mute, or neither: then the tones sound unless the program runs over ssh.
enum class SoundChoice { Automatic, On, Off };

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Print, Refuse };

  Action action = Action::Run;
  std::optional<FrontEndChoice> frontEnd;        // with Run: --terminal or --window, if given
  SoundChoice sound = SoundChoice::Automatic;    // with Run
  std::string refusal;                           // with Refuse: the one-line message for standard error
  Printout printout = Printout::Gauss;           // with Print
  std::vector<std::string> printArguments;       // with Print: gauss's numbers or "-", plot's file
  bool pivot = false;                            // with Print of gauss: --pivot, the choice of the pivot
  bool steps = false;                            // with Print: --steps, the steps view's screens
  report::Format format = report::Format::Text;  // with Print: --format, but for the plot
  // A student's own variant: its keys given as options (--newton 'x^2-2' --x0 1), or a variant
  // file with the name of one of its variants, if given. Read into variants by ReadCommandLineVariants.
  std::vector<VariantSetting> variantSettings;
  std::string variantFile;
  std::string variantName;
};

// The arguments after the program's name: --help or --version alone; --print with what it prints:
// gauss [--pivot] [NUMBERS... | -], newton, runge-kutta, or plot FILE, the first three also with --steps
// and --format text|csv|markdown|latex|json; or at most one of --terminal and --window with at most one
// of --sound and --mute; with either, a variant: --variant FILE [--name NAME], or the variant's keys as
// options, --KEY VALUE. Options come in any order, among the other arguments; a word that reads as a
// number, or "-", is never an option, nor any word after "--". A refusal repeats the user's words fit
// for the terminal.
CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments);

// Without a choice on the command line the program keeps to the terminal it was started in; started
// with none (from the desktop), it opens a window when there is a display, and otherwise tries the
// terminal, which says why it cannot run.
FrontEndChoice ChooseFrontEnd(const CommandLine& commandLine, bool startedInTerminal, bool displayPresent);

// Whether the click tones go to the sound card. Over ssh that card is the remote machine's, far from
// the user: there they stay silent unless --sound asks for them; --mute silences them anywhere.
bool TonesSound(const CommandLine& commandLine, bool overSsh);

// Standard input and output are a terminal.
bool StartedInTerminal();
// An X or Wayland display is named in the environment.
bool DisplayPresent();
// The program runs in an ssh session: SSH_CONNECTION or SSH_TTY is set.
bool OverSsh();

inline constexpr int kUsageExitCode = 2;
