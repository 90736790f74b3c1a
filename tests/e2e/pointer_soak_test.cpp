// A long run of the built program on a pseudo-terminal: a million pointer motion reports and arrow keys
// across every screen, among a few dozen clicks with their tones. The program must not crash, its memory
// must stay flat, and each click must take it to the screen that click leads to, once.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "program_on_terminal.h"

namespace {

using namespace e2e;

constexpr int kMotionsAndKeys = 1'000'000;
constexpr int kCycles = 5;
constexpr int kClicksPerCycle = 9;
constexpr int kSegments = kCycles * kClicksPerCycle;  // one before each click
// The first cycles are the warm-up: they open what stays open (the sound card and its thread), and the
// heap settles for the graphics screen's large blocks only at its second visit, once glibc has raised its
// threshold for giving such blocks their own mappings. After them a leak of even one small block per
// report or key would grow by tens of megabytes.
constexpr int kWarmUpCycles = 2;
constexpr long kAllowedGrowthKilobytes = 1024;

long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

class PointerSoak : public testing::Test {
 protected:
  bool TitleScreen() const { return TitleShown(program); }
  bool GaussEntry() const { return program.RowShows(9, "ВВЕДИТЕ ДАННЫЕ"); }
  bool GaussResults() const {
    return program.RowShows(9, "РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ") && program.RowShows(23, "ВЕРНУТЬСЯ В МЕНЮ");
  }
  bool NewtonScreen() const { return program.RowShows(6, "МЕТОД НЬЮТОНА") && program.RowShows(15, "0.2210506395"); }
  bool RungeKuttaScreen() const { return program.RowShows(10, "невязка") && program.RowShows(21, "1.0"); }
  // The picture covers the terminal: neither the title screen nor a method's frame is left.
  bool GraphicsScreen() const {
    return !program.RowShows(9, "ЧИСЛЕННЫЕ МЕТОДЫ") && !program.RowShows(23, "ВЕРНУТЬСЯ В МЕНЮ");
  }
  // The line's first cell, away from the pointer, which the Newton screen's second button leaves drawn.
  bool Hovered(int row) const { return ProgramOnTerminal::IsIndexed(program.CellAt(15, row).fg, kAnsiYellow); }

  // Motion reports to random cells of the terminal and, among them, arrow keys; RSS is sampled as they go.
  void SendMotionsAndKeys() {
    ++segments;
    std::string bytes;
    for (; motionsAndKeys < static_cast<long>(kMotionsAndKeys) * segments / kSegments; ++motionsAndKeys) {
      if (random() % 5 == 0) {
        bytes += std::string("\033[") + "ABCD"[random() % 4];
      } else {
        bytes += MouseMovedTo(1 + random() % kColumns, 1 + random() % kRows);
      }
      if (bytes.size() > 64 * 1024) {
        program.Send(bytes);
        bytes.clear();
        residentKilobytes.push_back(ResidentKilobytes(program.Pid()));
      }
    }
    program.Send(bytes);
  }

  // Pointer input on the screen that `here` recognises, then a click at the item or button on `row`,
  // which must lead to the screen that `there` recognises. Where the row has a hover colour, the click
  // waits until the pointer has come to it, which is when the program has taken all the input before.
  void MoveAroundAndClick(const std::function<bool()>& here, int row, const std::function<bool()>& there) {
    ASSERT_TRUE(here()) << "a click before was acted on more than once, or input did something else";
    SendMotionsAndKeys();
    if (!GraphicsScreen()) {
      program.Send(MouseMovedTo(kItemColumn, row));
      ASSERT_TRUE(program.WaitFor([&] { return Hovered(row); }, 60s))
          << "row " << row << " did not turn yellow under the pointer: the screen went on without a click of "
          << "ours, or input was lost; it reads \"" << program.RowText(row) << "\"";
    }
    ASSERT_TRUE(here()) << "the pointer input did more than move the pointer";
    program.Send(LeftClickAt(kItemColumn, row));
    ASSERT_TRUE(program.WaitFor(there, 60s)) << "the click on row " << row << " was not acted on";
    ++clicks;
  }

  void OneCycle() {
    const auto title = [&] { return TitleScreen(); };
    const auto newton = [&] { return NewtonScreen(); };
    const auto gaussEntry = [&] { return GaussEntry(); };
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick(title, kGaussItemRow, gaussEntry));
    program.Send("2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\r");
    ASSERT_TRUE(program.WaitFor([&] { return GaussResults(); }));
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick([&] { return GaussResults(); }, kReturnButtonRow, title));
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick(title, kNewtonItemRow, newton));
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick(newton, kInitialGuessButtonRow, [&] { return GraphicsScreen(); }));
    // The graphics screen is closed on the cell of the menu's Newton item: the title screen must not take it too.
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick([&] { return GraphicsScreen(); }, kNewtonItemRow, title));
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick(title, kRungeKuttaItemRow, [&] { return RungeKuttaScreen(); }));
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick([&] { return RungeKuttaScreen(); }, kReturnButtonRow, title));
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick(title, kNewtonItemRow, newton));
    ASSERT_NO_FATAL_FAILURE(MoveAroundAndClick(newton, kReturnButtonRow, title));
  }

  ProgramOnTerminal program;
  std::minstd_rand random{866};
  std::vector<long> residentKilobytes;
  int segments = 0;
  long motionsAndKeys = 0;
  int clicks = 0;
};

TEST_F(PointerSoak, AMillionMotionsAndKeysAmongClicksKeepMemoryFlatAndEveryClickActedOnOnce) {
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(program.WaitFor([&] { return TitleScreen(); })) << program.Output();
  for (int cycle = 0; cycle < kWarmUpCycles; ++cycle) ASSERT_NO_FATAL_FAILURE(OneCycle());
  const long settled = ResidentKilobytes(program.Pid());
  const std::size_t firstLaterSample = residentKilobytes.size();
  for (int cycle = kWarmUpCycles; cycle < kCycles; ++cycle) ASSERT_NO_FATAL_FAILURE(OneCycle());
  EXPECT_EQ(clicks, kSegments);
  EXPECT_EQ(motionsAndKeys, kMotionsAndKeys);

  const long largest = *std::max_element(residentKilobytes.begin() + firstLaterSample, residentKilobytes.end());
  const long atTheEnd = ResidentKilobytes(program.Pid());
  std::cout << motionsAndKeys << " motions and keys among " << clicks << " clicks in "
            << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count()
            << " s; resident " << residentKilobytes.front() << " kB at first, " << settled << " kB after the warm-up, "
            << "at most " << largest << " kB later, " << atTheEnd << " kB at the end\n";
  EXPECT_LE(largest - settled, kAllowedGrowthKilobytes);
  EXPECT_LE(atTheEnd - settled, kAllowedGrowthKilobytes);

  program.Send(LeftClickAt(kItemColumn, kExitItemRow));
  const int status = program.WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
