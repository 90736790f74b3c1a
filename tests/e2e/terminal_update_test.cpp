// What the program costs the terminal while the user moves about the title screen: only what changed
// is sent, and the start needs neither the sound nor the picture library.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "program_on_terminal.h"
#include "screen_texts.h"

namespace e2e {
namespace {

bool Hovered(const ProgramOnTerminal& program, int row) {
  return program.HasLine(15, kGaussItemRow, kItem1, row == kGaussItemRow ? kAnsiYellow : kAnsiGreen) &&
         program.HasLine(15, kNewtonItemRow, kItem2, row == kNewtonItemRow ? kAnsiYellow : kAnsiGreen);
}

TEST(TerminalUpdates, AHoverChangeRewritesOnlyItsTwoLines) {
  ProgramOnTerminal program;
  // The driver starts with the pointer at the screen's centre, over the second item.
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program) && Hovered(program, kNewtonItemRow); }))
      << program.Dump();
  program.MovePointer(kItemColumn, kGaussItemRow);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, kGaussItemRow); })) << program.Dump();
  program.ReadUntilQuiet(200ms);
  program.TakeWrittenRows();

  program.MovePointer(kItemColumn, kNewtonItemRow);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, kNewtonItemRow); })) << program.Dump();
  program.ReadUntilQuiet(200ms);
  EXPECT_EQ(program.TakeWrittenRows(), (std::set<int>{kGaussItemRow, kNewtonItemRow}));

  // Along the item the pointer stays hidden and the item yellow: nothing is sent at all.
  const std::size_t before = program.Output().size();
  for (const int column : {21, 35, 61}) program.MovePointer(column, kNewtonItemRow);
  program.ReadUntilQuiet(300ms);
  EXPECT_EQ(program.Output().substr(before), "");
}

TEST(TerminalUpdates, TheTitleScreenComesWithoutTheSoundAndPictureLibraries) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Dump();
  std::ifstream maps("/proc/" + std::to_string(program.Pid()) + "/maps");
  const std::string mapped{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
  ASSERT_NE(mapped.find("libncursesw"), std::string::npos);
  EXPECT_EQ(mapped.find("libSDL2"), std::string::npos);
  EXPECT_EQ(mapped.find("libchafa"), std::string::npos);
}

}  // namespace
}  // namespace e2e
