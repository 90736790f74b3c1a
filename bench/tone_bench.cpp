// What the click tones cost on the sound card that SDL finds (SDL_AUDIODRIVER picks another driver):
// the first tone loads SDL and opens the card, a later click's first tone opens it again, and the
// silence at a click's end waits for its tail to play and closes the card; after it the process must
// not wake. Prints a Markdown table of medians.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "figure_table.h"
#include "platform/debug_log.h"
#include "platform/sdl/sdl_tone_device.h"
#include "process_figures.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRuns = 5;

double MillisecondsTaken(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The driver the device says it plays through, from its debug log.
std::string DriverIn(const std::filesystem::path& log) {
  std::ifstream file(log);
  const std::string prefix = "sound: playing through ";
  std::string driver = "no card: the tones stay silent";
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(prefix)) driver = line.substr(prefix.size());
  }
  return driver;
}

// One run in a process of its own, so that each first tone loads SDL: the figures go to the parent.
struct Run {
  double firstTone;
  double silence;
  double wakeupsAfter;
  double laterFirstTone;
};

Run MeasureRun() {
  Run run{};
  const std::unique_ptr<platform::ToneDevice> device = platform::MakeSdlToneDevice();
  run.firstTone = MillisecondsTaken([&] { device->Start(100); });
  std::this_thread::sleep_for(100ms);
  run.silence = MillisecondsTaken([&] { device->Silence(); });
  const ProcessFigures before = ReadProcessFigures(getpid());
  std::this_thread::sleep_for(1s);
  const ProcessFigures after = ReadProcessFigures(getpid());
  // The sleep itself wakes once.
  run.wakeupsAfter = static_cast<double>(after.contextSwitches - before.contextSwitches - 1);
  run.laterFirstTone = MillisecondsTaken([&] { device->Start(300); });
  std::this_thread::sleep_for(100ms);
  device->Silence();
  return run;
}

Run MeasureRunInChild() {
  int figures[2];
  if (pipe(figures) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    const Run run = MeasureRun();
    _exit(write(figures[1], &run, sizeof run) == sizeof run ? 0 : 1);
  }
  close(figures[1]);
  Run run{};
  const bool received = read(figures[0], &run, sizeof run) == sizeof run;
  close(figures[0]);
  waitpid(child, nullptr, 0);
  if (!received) throw std::runtime_error("a run failed");
  return run;
}

}  // namespace

int main() {
  const std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("tone_bench." + std::to_string(getpid()) + ".log");
  setenv(platform::kDebugLogVariable, log.c_str(), 1);
  try {
    FigureTable table;
    for (int each = 0; each < kRuns; ++each) {
      const Run run = MeasureRunInChild();
      table.Record("first tone: SDL loaded and the card opened, ms", 2, Subject::Ours, run.firstTone);
      table.Record("silence: the tail played and the card closed, ms", 2, Subject::Ours, run.silence);
      table.Record("wake-ups in the second after the silence", 0, Subject::Ours, run.wakeupsAfter);
      table.Record("a later click's first tone: the card opened again, ms", 2, Subject::Ours, run.laterFirstTone);
    }
    std::printf("Sound card: %s\n\n", DriverIn(log).c_str());
    table.Print();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tone_bench: %s\n", error.what());
  }
  std::filesystem::remove(log);
}
