// What one frame of the graphics screen costs in a terminal: CPU of all threads, wall time and bytes,
// in 16, 256 and 24-bit colour and in sixels. A frame is the whole picture drawn again, as Ctrl+L asks.
// The program is the one built here, or the one given on the command line (an older build, to compare).
// Prints a Markdown table of medians over the frames.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure_table.h"
#include "program_on_terminal.h"

namespace {

using namespace std::chrono_literals;
using e2e::ProgramOnTerminal;
using SteadyClock = std::chrono::steady_clock;

constexpr int kFrames = 50;
// A frame is complete when the program has written nothing for this long.
constexpr auto kFrameGap = 50ms;

struct Terminal {
  const char* name;
  std::vector<std::pair<std::string, std::string>> environment;
};

// sixels: libchafa's terminal database knows mlterm to draw them.
const Terminal kTerminals[] = {
    {"16 colours", {{"TERM", "xterm-16color"}}},
    {"256 colours", {{"TERM", "xterm-256color"}}},
    {"24-bit colour", {{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}}},
    {"sixels", {{"TERM", "mlterm"}}},
};

// The CPU time of the process's living threads, from the scheduler's own count in nanoseconds
// (/proc/PID/task/*/schedstat): the kernel's ticks are too coarse for a frame of a few milliseconds.
double CpuMilliseconds(pid_t pid) {
  double nanoseconds = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream schedstat(task.path() / "schedstat");
    double runtime = 0;
    if (schedstat >> runtime) nanoseconds += runtime;
  }
  return nanoseconds / 1e6;
}

void Measure(FigureTable& table, const Terminal& terminal, const std::string& program) {
  e2e::Launch launch{.environment = terminal.environment};
  if (!program.empty()) launch.command = {program};
  ProgramOnTerminal run(launch);
  if (!run.WaitFor([&] { return e2e::TitleShown(run); }, 20s)) throw std::runtime_error("no title screen");
  run.Send(e2e::LeftClickAt(41, 13));
  if (!run.WaitFor([&] { return run.RowShows(21, "НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ"); }, 20s)) {
    throw std::runtime_error("no Newton screen");
  }
  run.Send(e2e::LeftClickAt(41, 21));
  run.ReadUntilQuiet(500ms);
  std::vector<double> cpu, wall, bytes;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double before = CpuMilliseconds(run.Pid());
    const std::size_t bytesBefore = run.Output().size();
    const auto sent = SteadyClock::now();
    run.Send("\x0c");
    run.ReadUntilQuiet(kFrameGap);
    cpu.push_back(CpuMilliseconds(run.Pid()) - before);
    wall.push_back(std::chrono::duration<double, std::milli>(run.LastOutputAt() - sent).count());
    bytes.push_back(static_cast<double>(run.Output().size() - bytesBefore));
  }
  table.Record(std::string(terminal.name) + ": CPU of all threads per frame, ms", 2, Subject::Ours, Median(cpu));
  table.Record(std::string(terminal.name) + ": wall time per frame, ms", 1, Subject::Ours, Median(wall));
  table.Record(std::string(terminal.name) + ": bytes per frame", 0, Subject::Ours, Median(bytes));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string program = argc > 1 ? argv[1] : "";
    FigureTable table;
    for (const Terminal& terminal : kTerminals) Measure(table, terminal, program);
    table.Print();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "graphics_frame_bench: %s\n", error.what());
    return 1;
  }
}
