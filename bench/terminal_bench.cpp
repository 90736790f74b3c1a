// The program in a terminal, measured beside the menus of dialog and whiptail: start-up, idle cost on
// every screen, bytes and latency of a hover change, a click, peak memory, and the instructions of a
// hover pass under callgrind. Every program runs on a pseudo-terminal of 80 × 25 read back by libvterm,
// which also encodes the keys and mouse reports as such a terminal sends them. Prints a Markdown table.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure_table.h"
#include "process_figures.h"
#include "program_on_terminal.h"

namespace {

using namespace std::chrono_literals;
using e2e::ProgramOnTerminal;
using SteadyClock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr auto kIdleTime = 10s;
constexpr int kLatencyInputs = 1000;
constexpr int kByteSamples = 10;
// A screen is complete when its program has written nothing for this long.
constexpr auto kSettled = 300ms;
// The bytes of one answer come within this gap of each other; after it the program is asleep again.
constexpr auto kAnswerGap = 5ms;
// An answer that has not begun by then never comes.
constexpr auto kAnswerLimit = 1s;

// Our program: where its lines stand in the terminal (1-based), and the pointer's column over them.
constexpr int kLineColumn = 41;
constexpr int kFirstItemRow = 12, kSecondItemRow = 13, kThirdItemRow = 14, kExitRow = 18;
constexpr int kInitialGuessButtonRow = 21, kReturnButtonRow = 23;
// A column inside the first item's hit columns, and its neighbour: moving between them changes nothing.
constexpr int kInsideItemColumn = 30;

// The peers show the same menu: dialog's size, then each item's tag and text.
// clang-format off
const std::vector<std::string> kMenuArguments = {
    "--menu", "ЧИСЛЕННЫЕ МЕТОДЫ", "15", "60", "4",
    "1",      "ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ",
    "2",      "ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ",
    "3",      "ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ",
    "4",      "ВЫЙТИ ИЗ ПРОГРАММЫ"};
// clang-format on
constexpr const char* kPeerSecondItem = "ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ";

// The rows that ours and the peers share.
constexpr const char* kHoverBytes = "hover change, bytes (ours: a pointer move; peers: the Down key)";
constexpr const char* kStillMoveBytes = "pointer move inside an item, bytes";
constexpr const char* kStillKeyBytes =
    "key that changes nothing, bytes (ours: Right/Left on an item; peers: Up on the first)";
constexpr const char* kMoveLatency = "pointer move to the next item → first byte";
constexpr const char* kKeyLatency = "Down/Up key to the next item → first byte";
// How long a program that ends is given to be gone.
constexpr auto kEndingTime = 500ms;
constexpr const char* kClick =
    "click → first byte of its answer, ms (ours: on the graphics screen; dialog: on an item)";
constexpr const char* kTitleMemory = "peak resident memory on the title screen, MB";
constexpr const char* kEveryScreenMemory = "peak resident memory after every screen, MB";

// The tones play on a sound card that takes its buffers in real time: SDL's disk driver, writing to
// /dev/null, behaves as one on any machine.
const std::vector<std::pair<std::string, std::string>> kSoundCard = {{"SDL_AUDIODRIVER", "disk"},
                                                                     {"SDL_DISKAUDIOFILE", "/dev/null"}};

double MillisecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void ReadFor(ProgramOnTerminal& program, std::chrono::milliseconds time) {
  const auto end = SteadyClock::now() + time;
  for (auto now = SteadyClock::now(); now < end; now = SteadyClock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() + 1;
    if (!program.ReadSome(static_cast<int>(left))) throw std::runtime_error("the program ended");
  }
}

// The bytes the program writes in answer to an input.
double BytesAnswering(ProgramOnTerminal& program, const std::function<void()>& input) {
  const std::size_t before = program.Output().size();
  input();
  program.ReadUntilQuiet(50ms);
  return static_cast<double>(program.Output().size() - before);
}

// Milliseconds from the input to the first byte of the answer, none when no answer comes; the rest of
// the answer is read before this returns.
std::optional<double> AnswerTime(ProgramOnTerminal& program, const std::function<void()>& input) {
  const std::size_t before = program.Output().size();
  const auto sent = SteadyClock::now();
  input();
  while (program.Output().size() == before) {
    if (SteadyClock::now() - sent > kAnswerLimit) return std::nullopt;
    if (!program.ReadSome(10)) throw std::runtime_error("the program ended");
  }
  const double milliseconds = MillisecondsBetween(sent, program.LastOutputAt());
  program.ReadUntilQuiet(kAnswerGap);
  return milliseconds;
}

// Where the text begins on the terminal, as a 1-based (column, row).
std::optional<std::pair<int, int>> Find(const ProgramOnTerminal& program, const std::string& text) {
  for (int row = 1; row <= e2e::kRows; ++row) {
    const std::string line = program.RowText(row);
    const std::size_t at = line.find(text);
    if (at == std::string::npos) continue;
    int column = 1;
    for (std::size_t byte = 0; byte < at; ++byte) column += (static_cast<unsigned char>(line[byte]) & 0xC0) != 0x80;
    return std::pair{column, row};
  }
  return std::nullopt;
}

void WaitForText(ProgramOnTerminal& program, const std::string& text) {
  if (!program.WaitFor([&] { return Find(program, text).has_value(); }, 20s)) {
    throw std::runtime_error("\"" + text + "\" did not appear");
  }
  program.ReadUntilQuiet(kSettled);
}

void Click(ProgramOnTerminal& program) {
  program.SetLeftButton(true);
  program.SetLeftButton(false);
}

void ClickAt(ProgramOnTerminal& program, int column, int row) {
  program.MovePointer(column, row);
  program.ReadUntilQuiet(kSettled);
  Click(program);
}

// One program's figures in one run, recorded under its subject.
class Measurement {
 public:
  Measurement(FigureTable& table, Subject subject, ProgramOnTerminal& program)
      : table_(table), subject_(subject), program_(program) {}

  // From exec until the output goes quiet; the text must then be on the screen.
  void FirstFrame(const std::string& text) {
    program_.ReadUntilQuiet(kSettled);
    if (!Find(program_, text)) throw std::runtime_error("the first frame does not show \"" + text + "\"");
    table_.Record("first frame, ms", 2, subject_, MillisecondsBetween(program_.StartedAt(), program_.LastOutputAt()));
    table_.Record("first frame, bytes", 0, subject_, static_cast<double>(program_.Output().size()));
  }

  // The cost of waiting for input on a screen.
  void Idle(const std::string& screen) {
    const ProcessFigures before = ReadProcessFigures(program_.Pid());
    const std::size_t bytesBefore = program_.Output().size();
    ReadFor(program_, kIdleTime);
    const ProcessFigures after = ReadProcessFigures(program_.Pid());
    const double seconds = std::chrono::duration<double>(kIdleTime).count();
    table_.Record("idle " + screen + ": CPU, % of a core", 2, subject_,
                  100 * (after.cpuSeconds - before.cpuSeconds) / seconds);
    table_.Record("idle " + screen + ": wake-ups in 10 s", 0, subject_,
                  static_cast<double>(after.contextSwitches - before.contextSwitches));
    table_.Record("idle " + screen + ": bytes in 10 s", 0, subject_,
                  static_cast<double>(program_.Output().size() - bytesBefore));
  }

  // Inputs taken in turn, each once the answer to the one before is complete.
  void Bytes(const std::string& figure, const std::vector<std::function<void()>>& inputs) {
    std::vector<double> bytes;
    for (int sample = 0; sample < kByteSamples; ++sample) {
      bytes.push_back(BytesAnswering(program_, inputs[sample % inputs.size()]));
    }
    table_.Record(figure, 0, subject_, Median(bytes));
  }

  void Latency(const std::string& figure, const std::vector<std::function<void()>>& inputs) {
    std::vector<double> milliseconds;
    for (int sample = 0; sample < kLatencyInputs; ++sample) {
      const std::optional<double> answer = AnswerTime(program_, inputs[sample % inputs.size()]);
      if (!answer) throw std::runtime_error(figure + ": no answer");
      milliseconds.push_back(*answer);
    }
    table_.Record(figure + ", median ms", 3, subject_, Median(milliseconds));
    table_.Record(figure + ", 99th percentile ms", 3, subject_, Percentile(milliseconds, 0.99));
  }

  // A program that does not answer the click, or takes it for something that ends it, has no figure.
  // One that ends may still be on its way out once its last bytes have come (whiptail, which takes the
  // report for Escape): it is given a moment to go before it is asked whether it runs.
  void ClickAnswer() {
    const std::optional<double> answer = AnswerTime(program_, [&] { Click(program_); });
    const auto settled = SteadyClock::now() + kEndingTime;
    while (SteadyClock::now() < settled && program_.ReadSome(10)) {
    }
    if (answer && program_.Running()) table_.Record(kClick, 1, subject_, *answer);
  }

  void PeakMemory(const char* figure) {
    table_.Record(figure, 2, subject_, ReadProcessFigures(program_.Pid()).peakResidentKb / 1024.0);
  }

 private:
  FigureTable& table_;
  Subject subject_;
  ProgramOnTerminal& program_;
};

// Our program: its title screen and menu, then every screen in turn.
void MeasureOurs(FigureTable& table) {
  ProgramOnTerminal program({.environment = kSoundCard});
  Measurement measure(table, Subject::Ours, program);
  measure.FirstFrame("ВЫЙТИ ИЗ ПРОГРАММЫ");
  measure.Idle("title screen");
  measure.PeakMemory(kTitleMemory);

  const auto moveTo = [&](int column, int row) {
    return [&program, column, row] { program.MovePointer(column, row); };
  };
  const auto press = [&](VTermKey key) { return [&program, key] { program.PressKey(key); }; };
  program.MovePointer(kLineColumn, kFirstItemRow);
  program.ReadUntilQuiet(kSettled);
  measure.Bytes(kHoverBytes, {moveTo(kLineColumn, kSecondItemRow), moveTo(kLineColumn, kFirstItemRow)});
  measure.Bytes(kStillMoveBytes,
                {moveTo(kInsideItemColumn + 1, kFirstItemRow), moveTo(kInsideItemColumn, kFirstItemRow)});
  measure.Bytes(kStillKeyBytes, {press(VTERM_KEY_RIGHT), press(VTERM_KEY_LEFT)});
  measure.Latency(kMoveLatency, {moveTo(kLineColumn, kSecondItemRow), moveTo(kLineColumn, kFirstItemRow)});
  measure.Latency(kKeyLatency, {press(VTERM_KEY_DOWN), press(VTERM_KEY_UP)});

  ClickAt(program, kLineColumn, kFirstItemRow);
  WaitForText(program, "ВВЕДИТЕ ДАННЫЕ");
  measure.Idle("Gauss entry");
  program.Send("4 1 0 0 5 1 4 1 0 6 0 1 4 1 6 0 0 1 4 5\r");
  WaitForText(program, "РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ");
  measure.Idle("Gauss result");
  ClickAt(program, kLineColumn, kReturnButtonRow);
  WaitForText(program, "ВЫЙТИ ИЗ ПРОГРАММЫ");

  ClickAt(program, kLineColumn, kThirdItemRow);
  WaitForText(program, "Рунге - Кутта");
  measure.Idle("Runge–Kutta");
  ClickAt(program, kLineColumn, kReturnButtonRow);
  WaitForText(program, "ВЫЙТИ ИЗ ПРОГРАММЫ");

  ClickAt(program, kLineColumn, kSecondItemRow);
  WaitForText(program, "КОРЕНЬ УРАВНЕНИЯ");
  measure.Idle("Newton");
  ClickAt(program, kLineColumn, kInitialGuessButtonRow);
  if (!program.WaitFor([&] { return !Find(program, "КОРЕНЬ УРАВНЕНИЯ"); }, 20s)) {
    throw std::runtime_error("the graphics screen did not come");
  }
  program.ReadUntilQuiet(kSettled);
  measure.Idle("graphics screen");
  // The graphics screen's click plays no tones: the title screen comes back at once.
  measure.ClickAnswer();
  WaitForText(program, "ВЫЙТИ ИЗ ПРОГРАММЫ");
  measure.PeakMemory(kEveryScreenMemory);
}

// A peer's menu, which is its only screen.
void MeasurePeer(FigureTable& table, Subject subject, const char* command) {
  std::vector<std::string> commandLine = {command};
  commandLine.insert(commandLine.end(), kMenuArguments.begin(), kMenuArguments.end());
  ProgramOnTerminal program({.command = commandLine});
  Measurement measure(table, subject, program);
  measure.FirstFrame(kPeerSecondItem);
  measure.Idle("title screen");
  measure.PeakMemory(kTitleMemory);
  measure.PeakMemory(kEveryScreenMemory);

  const auto press = [&](VTermKey key) { return [&program, key] { program.PressKey(key); }; };
  const std::pair<int, int> item = *Find(program, kPeerSecondItem);
  const int column = item.first, row = item.second;
  measure.Bytes(kHoverBytes, {press(VTERM_KEY_DOWN), press(VTERM_KEY_UP)});
  // The terminal reports a motion only to a program that asks for every motion, which neither does.
  measure.Bytes(kStillMoveBytes, {[&program, column, row] { program.MovePointer(column + 1, row); },
                                  [&program, column, row] { program.MovePointer(column, row); }});
  measure.Bytes(kStillKeyBytes, {press(VTERM_KEY_UP)});
  measure.Latency(kKeyLatency, {press(VTERM_KEY_DOWN), press(VTERM_KEY_UP)});
  // On the second item, which is not the highlighted one: the highlight moves there.
  measure.ClickAnswer();
}

// Everything the program executes from start to end, under callgrind, with this many hover changes.
double InstructionsWithHoverChanges(int changes, const std::string& programPath) {
  const std::string profile =
      (std::filesystem::temp_directory_path() / ("terminal_bench.callgrind." + std::to_string(getpid()))).string();
  // No sound card: an audio thread's work would depend on time.
  ProgramOnTerminal program(
      {.environment = {{"SDL_AUDIODRIVER", "none"}},
       .runUnder = {"valgrind", "--tool=callgrind", "--log-file=/dev/null", "--callgrind-out-file=" + profile},
       .command = programPath.empty() ? std::vector<std::string>{} : std::vector<std::string>{programPath}});
  WaitForText(program, "ВЫЙТИ ИЗ ПРОГРАММЫ");
  program.MovePointer(kLineColumn, kFirstItemRow);
  program.ReadUntilQuiet(1s);
  for (int change = 0; change < changes; ++change) {
    const std::size_t before = program.Output().size();
    program.MovePointer(kLineColumn, change % 2 == 0 ? kSecondItemRow : kFirstItemRow);
    if (!program.WaitFor([&] { return program.Output().size() > before; })) throw std::runtime_error("no hover change");
    program.ReadUntilQuiet(100ms);
  }
  ClickAt(program, kLineColumn, kExitRow);
  program.WaitForEnd();

  std::ifstream file(profile);
  double instructions = -1;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("summary: ") || line.starts_with("totals: ")) {
      instructions = std::stod(line.substr(line.find(' ')));
    }
  }
  std::filesystem::remove(profile);
  if (instructions < 0) throw std::runtime_error("callgrind wrote no totals");
  return instructions;
}

// This build's program, or another's (given by its path) under the subject.
void MeasureInstructions(FigureTable& table, Subject subject = Subject::Ours, const std::string& programPath = "") {
  constexpr int kFewer = 20, kMore = 220;
  const double perChange =
      (InstructionsWithHoverChanges(kMore, programPath) - InstructionsWithHoverChanges(kFewer, programPath)) /
      (kMore - kFewer);
  table.Record("instructions per hover pass (callgrind)", 0, subject, perChange);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    FigureTable table;
    // --instructions BEFORE: the instructions of a hover pass alone, this build's beside another's.
    if (argc == 3 && std::string(argv[1]) == "--instructions") {
      MeasureInstructions(table);
      MeasureInstructions(table, Subject::Before, argv[2]);
      table.Print();
      return 0;
    }
    for (int run = 1; run <= kRuns; ++run) {
      std::fprintf(stderr, "run %d of %d: ours", run, kRuns);
      MeasureOurs(table);
      std::fprintf(stderr, ", dialog");
      MeasurePeer(table, Subject::Dialog, "dialog");
      std::fprintf(stderr, ", whiptail\n");
      MeasurePeer(table, Subject::Whiptail, "whiptail");
    }
    std::fprintf(stderr, "callgrind\n");
    MeasureInstructions(table);
    table.Print();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "terminal_bench: %s\n", error.what());
    return 1;
  }
}
