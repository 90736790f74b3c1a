// What one frame of the graphics screen costs in a terminal: CPU of all threads, wall time and bytes,
// in 16, 256 and 24-bit colour and in sixels. A frame is the whole picture drawn again, as Ctrl+L asks.
// The program is the one built here, and beside it, run for run, the one given on the command line (an
// older build, to compare). Prints a Markdown table: each figure the median of its runs, a run's wall
// time and bytes the median of its frames.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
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
constexpr int kRuns = 5;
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

// The CPU time of every thread the process ever had, as the kernel counts it for a child that has
// gone: the threads that libchafa starts and ends count too.
double CpuMillisecondsAtEnd(ProgramOnTerminal& run) {
  kill(run.Pid(), SIGKILL);
  int status = 0;
  rusage usage{};
  if (wait4(run.Pid(), &status, 0, &usage) != run.Pid()) throw std::runtime_error("the program cannot be waited for");
  const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// Opens the graphics screen, has it drawn again `frames` times, and gives the CPU time of the whole
// run; the wall time and bytes of each frame go into the lists.
double Run(const Terminal& terminal, const std::string& program, int frames, std::vector<double>& wall,
           std::vector<double>& bytes) {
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
  for (int frame = 0; frame < frames; ++frame) {
    const std::size_t bytesBefore = run.Output().size();
    const auto sent = SteadyClock::now();
    run.Send("\x0c");
    run.ReadUntilQuiet(kFrameGap);
    wall.push_back(std::chrono::duration<double, std::milli>(run.LastOutputAt() - sent).count());
    bytes.push_back(static_cast<double>(run.Output().size() - bytesBefore));
  }
  return CpuMillisecondsAtEnd(run);
}

// A frame's CPU is the difference between a run with the frames and one without, divided by the frames.
void Measure(FigureTable& table, const Terminal& terminal, Subject subject, const std::string& program) {
  std::vector<double> wall, bytes;
  const double without = Run(terminal, program, 0, wall, bytes);
  const double with = Run(terminal, program, kFrames, wall, bytes);
  table.Record(std::string(terminal.name) + ": CPU of all threads per frame, ms", 2, subject,
               (with - without) / kFrames);
  table.Record(std::string(terminal.name) + ": wall time per frame, ms", 1, subject, Median(wall));
  table.Record(std::string(terminal.name) + ": bytes per frame", 0, subject, Median(bytes));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // BEFORE, another build's program, is measured beside this build's, run for run.
    const std::string before = argc > 1 ? argv[1] : "";
    FigureTable table;
    for (int run = 0; run < kRuns; ++run) {
      for (const Terminal& terminal : kTerminals) {
        Measure(table, terminal, Subject::Ours, "");
        if (!before.empty()) Measure(table, terminal, Subject::Before, before);
      }
    }
    table.Print();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "graphics_frame_bench: %s\n", error.what());
    return 1;
  }
}
