// What the program costs the terminal while the user moves about the title screen: only what changed
// is sent, and the start needs neither the sound nor the picture library.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>

#include "program_on_terminal.h"

namespace {

using namespace std::chrono_literals;

constexpr int kAnsiGreen = 2, kAnsiYellow = 11;
constexpr const char* kItem1 = "░░░▒▒    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ▒▒░░░";
constexpr const char* kItem2 = "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░";

bool Hovered(const ProgramOnTerminal& program, int item) {
  return program.HasLine(15, 12, kItem1, item == 1 ? kAnsiYellow : kAnsiGreen) &&
         program.HasLine(15, 13, kItem2, item == 2 ? kAnsiYellow : kAnsiGreen);
}

TEST(TerminalUpdates, AHoverChangeRewritesOnlyItsTwoLines) {
  ProgramOnTerminal program;
  // The driver starts with the pointer at the screen's centre, over the second item.
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 2); })) << program.Output();
  program.MovePointer(41, 12);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 1); }));
  program.ReadUntilQuiet(200ms);
  program.TakeWrittenRows();

  program.MovePointer(41, 13);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 2); }));
  program.ReadUntilQuiet(200ms);
  EXPECT_EQ(program.TakeWrittenRows(), (std::set<int>{12, 13}));

  // Along the item the pointer stays hidden and the item yellow: nothing is sent at all.
  const std::size_t before = program.Output().size();
  for (const int column : {21, 35, 61}) program.MovePointer(column, 13);
  program.ReadUntilQuiet(300ms);
  EXPECT_EQ(program.Output().substr(before), "");
}

TEST(TerminalUpdates, TheTitleScreenComesWithoutTheSoundAndPictureLibraries) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return program.RowText(18).find("ВЫЙТИ ИЗ ПРОГРАММЫ") != std::string::npos; }));
  std::ifstream maps("/proc/" + std::to_string(program.Pid()) + "/maps");
  const std::string mapped{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
  ASSERT_NE(mapped.find("libncursesw"), std::string::npos);
  EXPECT_EQ(mapped.find("libSDL2"), std::string::npos);
  EXPECT_EQ(mapped.find("libchafa"), std::string::npos);
  EXPECT_EQ(mapped.find("libstdc++"), std::string::npos);
}

}  // namespace
