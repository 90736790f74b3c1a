// The program in its window, measured beside an SDL window that draws nothing (what SDL itself costs), a
// minimal Xlib program that opens one window of the same size (the limit of what showing a window costs)
// and the program in a terminal: from the start until the window is mapped, peak memory and threads on the
// title screen, idle CPU and wake-ups, CPU per hover change and per graphics frame, and what is left
// running after the end. Runs on the X server that
// DISPLAY names, which must have no window manager (scripts/bench gives it a virtual one of its own), as
// a session without a session bus. Prints a Markdown table.

// Before Xlib, whose macros would rename what the harness's headers declare.
#include "program_on_terminal.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <sys/prctl.h>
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
#include <vector>

#include "figure_table.h"
#include "process_figures.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr auto kIdleTime = 10s;
constexpr int kChanges = 1000;
constexpr auto kSettled = 300ms;
constexpr auto kPatience = 10s;

constexpr std::uint32_t kCyan = 0x00AAAA, kGreen = 0x00AA00, kYellow = 0xFFFF55, kWhite = 0xFFFFFF;

// The title screen in the window: the text picture at scale 2 from (0, 80); the menu's first two items on
// rows 12 and 13, the title on row 9; a window pixel in the middle of a row's cells.
constexpr int kScale = 2, kTop = 80;
int MiddleOfRow(int row) { return kTop + ((row - 1) * 16 + 8) * kScale; }
constexpr int kItemX = (29 * 8 + 4) * kScale;  // column 30

constexpr const char* kMapped = "start → window mapped, ms (terminal: its first frame)";
constexpr const char* kFirstPicture = "start → title screen drawn, ms";
constexpr const char* kMemory = "peak resident memory on the title screen, MB";
constexpr const char* kThreads = "threads on the title screen";
constexpr const char* kIdleCpu = "idle title screen: CPU, % of a core";
constexpr const char* kIdleWakeups = "idle title screen: wake-ups in 10 s";
constexpr const char* kHoverCpu = "CPU per hover change, µs (minimal program: per pointer move)";
constexpr const char* kHoverLatency = "pointer move → hover change drawn, median ms";
constexpr const char* kGraphicsCpu = "CPU per graphics frame (the driver's arrow moved), µs";
constexpr const char* kGraphicsIdleCpu = "idle graphics screen: CPU, % of a core";
constexpr const char* kGraphicsIdleWakeups = "idle graphics screen: wake-ups in 10 s";
constexpr const char* kLeft = "processes left running after the end";

double MillisecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

long Threads(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Threads:")) return std::stol(line.substr(8));
  }
  return 0;
}

// The processes whose parent is this one, which are ended: with this process the subreaper, whatever a
// program's descendants leave behind comes here.
int EndChildrenLeft() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  int left = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %d", &state, &parent) != 2 || parent != getpid()) {
      continue;
    }
    ++left;
    const pid_t pid = std::stoi(line);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return left;
}

// The X server as the benchmark sees it: top-level windows mapped, pixels read, the pointer moved.
class XServer {
 public:
  XServer() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display");
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  }
  ~XServer() { XCloseDisplay(display_); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Forgets the windows mapped so far.
  void Drain() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }

  // The next top-level window mapped, and when the server told of it.
  std::pair<Window, SteadyClock::time_point> NextMapped() {
    const auto deadline = SteadyClock::now() + kPatience;
    while (SteadyClock::now() < deadline) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) return {event.xmap.window, SteadyClock::now()};
      }
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, 10);
    }
    throw std::runtime_error("no window was mapped");
  }

  // Whether the window's row of pixels at this height holds the colour.
  bool RowHolds(Window window, int y, std::uint32_t colour) {
    XImage* image = XGetImage(display_, window, 0, y, 1280, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int x = 0; x < 1280 && !found; ++x) found = (XGetPixel(image, x, 0) & 0xFFFFFF) == colour;
    XDestroyImage(image);
    return found;
  }

  std::uint32_t Pixel(Window window, int x, int y) {
    XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const std::uint32_t pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }

  void WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = SteadyClock::now() + kPatience;
    while (!condition()) {
      if (SteadyClock::now() > deadline) throw std::runtime_error("the window did not show what was awaited");
      std::this_thread::sleep_for(1ms);
    }
  }

  void MovePointer(Window window, int x, int y) {
    int rootX, rootY;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XSync(display_, False);
  }

  void Click() {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

void RecordIdle(FigureTable& table, Subject subject, pid_t pid, const char* cpu, const char* wakeups) {
  const ProcessFigures before = ReadProcessFigures(pid);
  std::this_thread::sleep_for(kIdleTime);
  const ProcessFigures after = ReadProcessFigures(pid);
  const double seconds = std::chrono::duration<double>(kIdleTime).count();
  table.Record(cpu, 2, subject, 100 * (after.cpuSeconds - before.cpuSeconds) / seconds);
  table.Record(wakeups, 0, subject, static_cast<double>(after.contextSwitches - before.contextSwitches));
}

void RecordTitleScreen(FigureTable& table, Subject subject, pid_t pid) {
  table.Record(kMemory, 2, subject, ReadProcessFigures(pid).peakResidentKb / 1024.0);
  table.Record(kThreads, 0, subject, static_cast<double>(Threads(pid)));
}

// CPU of the process per change, in microseconds; each change is made once the one before it is seen.
double CpuPerChange(pid_t pid, const std::function<void(int)>& change) {
  const double before = ReadProcessFigures(pid).cpuSeconds;
  for (int i = 0; i < kChanges; ++i) change(i);
  return 1e6 * (ReadProcessFigures(pid).cpuSeconds - before) / kChanges;
}

// The program built here, or another build's under Subject::Before.
void MeasureWindow(FigureTable& table, XServer& server, e2e::XSession& x, Subject subject = Subject::Ours,
                   const std::string& path = NUMERICAL_METHODS) {
  server.Drain();
  const auto start = SteadyClock::now();
  e2e::Program program(path, {"--window"});
  const auto [window, mapped] = server.NextMapped();
  table.Record(kMapped, 2, subject, MillisecondsBetween(start, mapped));
  server.WaitUntil([&, window = window] { return server.RowHolds(window, MiddleOfRow(9), kCyan); });
  table.Record(kFirstPicture, 2, subject, MillisecondsBetween(start, SteadyClock::now()));
  std::this_thread::sleep_for(kSettled);
  RecordTitleScreen(table, subject, program.Pid());
  RecordIdle(table, subject, program.Pid(), kIdleCpu, kIdleWakeups);

  std::vector<double> latencies;
  const auto hover = [&, window = window](int i) {
    const int row = i % 2 == 0 ? 12 : 13;
    const auto moved = SteadyClock::now();
    server.MovePointer(window, kItemX, MiddleOfRow(row));
    server.WaitUntil([&] { return server.RowHolds(window, MiddleOfRow(row), kYellow); });
    latencies.push_back(MillisecondsBetween(moved, SteadyClock::now()));
  };
  table.Record(kHoverCpu, 1, subject, CpuPerChange(program.Pid(), hover));
  table.Record(kHoverLatency, 2, subject, Median(latencies));

  x.AskToClose(window);
  if (program.ExitCode() != 0) throw std::runtime_error("the window did not end with code 0");
  std::this_thread::sleep_for(kSettled);
  table.Record(kLeft, 0, subject, EndChildrenLeft());
}

// The window's graphics screen: a 640 × 480 picture at scale 2, the driver's arrow drawn where the pointer is.
void MeasureGraphics(FigureTable& table, XServer& server) {
  server.Drain();
  e2e::Program probe(GRAPHICS_PROBE, {});
  const auto [window, mapped] = server.NextMapped();
  // Band 2, green, from x = 80 to 119 of the picture.
  server.WaitUntil([&, window = window] { return server.Pixel(window, 2 * 100 + 1, 2 * 50 + 1) == kGreen; });
  std::this_thread::sleep_for(kSettled);
  RecordIdle(table, Subject::Ours, probe.Pid(), kGraphicsIdleCpu, kGraphicsIdleWakeups);
  const auto arrowMove = [&, window = window](int i) {
    const int y = i % 2 == 0 ? 50 : 150;
    server.MovePointer(window, 2 * 100 + 1, 2 * y + 1);
    // The arrow's second row starts with a white pixel below and right of its tip.
    server.WaitUntil([&] { return server.Pixel(window, 2 * 101 + 1, 2 * (y + 1) + 1) == kWhite; });
  };
  table.Record(kGraphicsCpu, 1, Subject::Ours, CpuPerChange(probe.Pid(), arrowMove));
  server.Click();
  probe.ExitCode();
}

// A window that draws nothing, the minimal X program or the idle SDL window, gets the same pointer moves
// as the program: what reading a pointer move costs, the least the program's hover change can cost.
void MeasureWindowThatDrawsNothing(FigureTable& table, XServer& server, e2e::XSession& x, const char* path,
                                   Subject subject) {
  server.Drain();
  const auto start = SteadyClock::now();
  e2e::Program program(path, {});
  const auto [window, mapped] = server.NextMapped();
  table.Record(kMapped, 2, subject, MillisecondsBetween(start, mapped));
  std::this_thread::sleep_for(kSettled);
  RecordTitleScreen(table, subject, program.Pid());
  RecordIdle(table, subject, program.Pid(), kIdleCpu, kIdleWakeups);
  const auto hover = [&, window = window](int i) {
    server.MovePointer(window, kItemX, MiddleOfRow(i % 2 == 0 ? 12 : 13));
    std::this_thread::sleep_for(2ms);  // nothing to see: time for the event to be read
  };
  table.Record(kHoverCpu, 1, subject, CpuPerChange(program.Pid(), hover));
  x.AskToClose(window);
  program.ExitCode();
  std::this_thread::sleep_for(kSettled);
  table.Record(kLeft, 0, subject, EndChildrenLeft());
}

void MeasureTerminal(FigureTable& table) {
  constexpr int kLineColumn = 41;
  {
    e2e::ProgramOnTerminal program;
    program.ReadUntilQuiet(kSettled);
    table.Record(kMapped, 2, Subject::Terminal, MillisecondsBetween(program.StartedAt(), program.LastOutputAt()));
    RecordTitleScreen(table, Subject::Terminal, program.Pid());
    const ProcessFigures before = ReadProcessFigures(program.Pid());
    const auto idleEnd = SteadyClock::now() + kIdleTime;
    while (SteadyClock::now() < idleEnd) program.ReadSome(100);
    const ProcessFigures after = ReadProcessFigures(program.Pid());
    table.Record(kIdleCpu, 2, Subject::Terminal,
                 100 * (after.cpuSeconds - before.cpuSeconds) / std::chrono::duration<double>(kIdleTime).count());
    table.Record(kIdleWakeups, 0, Subject::Terminal,
                 static_cast<double>(after.contextSwitches - before.contextSwitches));
    const auto hover = [&](int i) {
      const std::size_t output = program.Output().size();
      program.MovePointer(kLineColumn, i % 2 == 0 ? 12 : 13);
      if (!program.WaitFor([&] { return program.Output().size() > output; })) throw std::runtime_error("no hover");
      program.ReadUntilQuiet(5ms);
    };
    table.Record(kHoverCpu, 1, Subject::Terminal, CpuPerChange(program.Pid(), hover));
    program.MovePointer(kLineColumn, 18);
    program.ReadUntilQuiet(kSettled);
    program.SetLeftButton(true);
    program.SetLeftButton(false);
    program.WaitForEnd();
  }
  std::this_thread::sleep_for(kSettled);
  table.Record(kLeft, 0, Subject::Terminal, EndChildrenLeft());
}

}  // namespace

// BEFORE, another build's program, has its window measured beside this build's, run for run.
int main(int argc, char** argv) {
  try {
    const std::string before = argc > 1 ? argv[1] : "";
    // As a plain X session or ssh -X: no session bus. Whatever a program leaves running comes to this process.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    XServer server;
    e2e::XSession x;
    FigureTable table;
    for (int run = 1; run <= kRuns; ++run) {
      std::fprintf(stderr, "run %d of %d: window", run, kRuns);
      MeasureWindow(table, server, x);
      if (!before.empty()) MeasureWindow(table, server, x, Subject::Before, before);
      std::fprintf(stderr, ", graphics");
      MeasureGraphics(table, server);
      std::fprintf(stderr, ", SDL window drawing nothing");
      MeasureWindowThatDrawsNothing(table, server, x, IDLE_SDL_WINDOW, Subject::IdleSdl);
      std::fprintf(stderr, ", minimal X program");
      MeasureWindowThatDrawsNothing(table, server, x, MINIMAL_X_WINDOW, Subject::MinimalX);
      std::fprintf(stderr, ", terminal\n");
      MeasureTerminal(table);
    }
    table.Print();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window_bench: %s\n", error.what());
    return 1;
  }
}
