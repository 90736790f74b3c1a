// The graphics screen as sixels, read from the bytes the terminal receives: the VGA colours in the
// image's own registers, whatever colours the terminal's type has, the picture at a whole scale where
// it fits, and the captions as the terminal's text where it is shrunk, so that they stay legible.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "decoded_sixels.h"
#include "program_on_terminal.h"

namespace e2e {
namespace {

constexpr const char* kVt340 = "\033[?63;1;2;4;6;9;15;22c";  // a VT340's device attributes, with sixels

// The last sixel image the program sent, decoded; none where it sent none.
std::optional<DecodedSixels> LastSixelImage(const ProgramOnTerminal& program) {
  const std::string& output = program.Output();
  const std::size_t start = output.rfind("\033P");
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = output.find("\033\\", start);
  if (end == std::string::npos) return std::nullopt;
  return DecodeSixels(output.substr(start, end + 2 - start));
}

// The graphics screen opened, until its sixel image has come whole.
testing::AssertionResult SixelsShown(ProgramOnTerminal& program) {
  return GraphicsScreenOpened(program, [&] {
    const std::size_t start = program.Output().rfind("\033P");
    return start != std::string::npos && program.Output().find("\033\\", start) != std::string::npos;
  });
}

std::set<int> ColoursOf(const DecodedSixels& image) {
  std::set<int> colours;
  for (const std::vector<int>& row : image.pixels) colours.insert(row.begin(), row.end());
  return colours;
}

// With 8 colours, 256 or any RGB, the registers are the VGA colours and every pixel is set in one of
// the picture's: black, the axes' light grey, the curves' light magenta and yellow (the captions are text
// here). No smoothing mixes them.
TEST(TerminalSixels, ThePicturesColoursAreTheVgaOnes) {
  for (const char* type : {"xterm", "xterm-256color", "xterm-direct"}) {
    SCOPED_TRACE(type);
    ProgramOnTerminal program({.environment = {{"TERM", type}}, .deviceAttributes = kVt340});
    ASSERT_TRUE(SixelsShown(program)) << program.Dump();
    const std::optional<DecodedSixels> image = LastSixelImage(program);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->registers, VgaRegisters());
    EXPECT_EQ(ColoursOf(*image), (std::set<int>{0, 7, 13, 14}));
  }
}

// A window that tells no pixel size has cells of 8 × 16 taken: the sixels take 80 × 24 of them (a
// sixel image on the terminal's last row would scroll it), 640 × 384 pixels, too few for the picture's
// 480 rows. Shrunk, its captions' 8 × 8 letters would blur ("0.2" read "0.3"): they are the terminal's
// own characters over the picture instead, as in block symbols.
TEST(TerminalSixels, WhereThePictureIsShrunkItsCaptionsAreText) {
  ProgramOnTerminal program({.deviceAttributes = kVt340});
  ASSERT_TRUE(SixelsShown(program)) << program.Dump();
  EXPECT_TRUE(program.HasLine(11, 21, "Из графического решения видно, что", kAnsiGreen)) << program.Dump();
  EXPECT_TRUE(program.HasLine(11, 22, "точка начального приближения X приблизительно равна 0.2", kAnsiGreen));
  const std::optional<DecodedSixels> image = LastSixelImage(program);
  ASSERT_TRUE(image);
  EXPECT_EQ(ColoursOf(*image).count(2), 0u) << "the captions' green is left out of the pixels";
}

// Cells of 16 × 32 pixels hold the picture at its own size, its captions in its pixels as sharp as
// the PC's, the picture centred on black; no caption is written as text.
TEST(TerminalSixels, WhereThePictureFitsItIsDrawnAtAWholeScale) {
  ProgramOnTerminal program({.pixelWidth = 80 * 16, .pixelHeight = 25 * 32, .deviceAttributes = kVt340});
  ASSERT_TRUE(SixelsShown(program)) << program.Dump();
  const std::optional<DecodedSixels> image = LastSixelImage(program);
  ASSERT_TRUE(image);
  EXPECT_EQ(ColoursOf(*image), (std::set<int>{0, 2, 7, 13, 14}));
  const int left = (image->width - 640) / 2, top = (image->height - 480) / 2;

  // The axes' far ends, and the yellow line's first level at 270 from x = 20 on, pixel for pixel.
  EXPECT_EQ(image->pixels[top + 20][left + 20], 7);
  EXPECT_EQ(image->pixels[top + 320][left + 480], 7);
  EXPECT_EQ(image->pixels[top + 320][left + 481], 0);
  EXPECT_EQ(image->pixels[top + 270][left + 25], 14);
  EXPECT_EQ(image->pixels[top + 269][left + 25], 0);
  EXPECT_EQ(image->pixels[top + 271][left + 25], 0);
  for (int row = 1; row <= kRows; ++row) EXPECT_FALSE(program.RowShows(row, "Из графического")) << row;
}

}  // namespace
}  // namespace e2e
