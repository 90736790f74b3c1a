#include "platform/terminal/chafa_picture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "decoded_sixels.h"
#include "platform/debug_log.h"
#include "platform/vga_palette.h"

namespace {

using platform::CellArea;
using platform::ChafaPicture;
using platform::ColourMode;
using platform::PixelMode;

constexpr CellArea kArea{8, 4, 10, 20};

// A terminal in UTF-8, one whose charset has a few of the block and box characters (as KOI8-R has
// some), and one in ASCII.
bool ShowsAnything(char32_t) { return true; }
bool ShowsHalfBlocksAndLines(char32_t c) { return c < 0x80 || c == U'▀' || c == U'▄' || c == U'─' || c == U'│'; }
bool ShowsAscii(char32_t c) { return c < 0x80; }
const std::string kNextRow = "\x1b[1B\x1b[8D";  // down a row, back over the area's 8 columns

std::unique_ptr<ChafaPicture> Picture(ColourMode mode, platform::ShowsCharacter shows = ShowsAnything) {
  std::string missing;
  std::unique_ptr<ChafaPicture> picture = ChafaPicture::Load(mode, shows, missing);
  EXPECT_TRUE(picture) << missing;
  return picture;
}

// The left half red, the right half yellow.
platform::Surface RedAndYellow() {
  platform::Surface surface;
  for (int y = 0; y < platform::kSurfaceHeight; ++y) {
    for (int x = 0; x < platform::kSurfaceWidth; ++x) surface.Set(x, y, x < platform::kSurfaceWidth / 2 ? 4 : 14);
  }
  return surface;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The colours that the SGR sequences of a text set, in order, each written as the terminal takes
// it: "rgb R G B" (true colour), "256 N" or "16 N" (an index into the terminal's palette).
std::vector<std::string> ColoursSet(const std::string& text) {
  std::vector<std::string> colours;
  for (std::size_t at = 0; (at = text.find("\x1b[", at)) != std::string::npos;) {
    const std::size_t end = text.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos) break;
    if (text[end] == 'm') {
      std::vector<int> values;
      for (const std::string& value : Split(text.substr(at + 2, end - at - 2), ";")) {
        values.push_back(value.empty() ? 0 : std::stoi(value));
      }
      for (std::size_t v = 0; v < values.size(); ++v) {
        const int code = values[v];
        if ((code == 38 || code == 48) && values.at(v + 1) == 2) {
          colours.push_back("rgb " + std::to_string(values.at(v + 2)) + " " + std::to_string(values.at(v + 3)) + " " +
                            std::to_string(values.at(v + 4)));
          v += 4;
        } else if ((code == 38 || code == 48) && values.at(v + 1) == 5) {
          colours.push_back("256 " + std::to_string(values.at(v + 2)));
          v += 2;
        } else if ((code >= 30 && code <= 37) || (code >= 40 && code <= 47)) {
          colours.push_back("16 " + std::to_string(code % 10));
        } else if ((code >= 90 && code <= 97) || (code >= 100 && code <= 107)) {
          colours.push_back("16 " + std::to_string(code % 10 + 8));
        }
      }
    }
    at = end;
  }
  return colours;
}

std::string RenderSymbols(ColourMode mode) {
  return Picture(mode)->Render(RedAndYellow(), kArea, PixelMode::Symbols).text;
}

// Symbols: every row of the area shows red on its left and yellow on its right, in the terminal's
// nearest colours, besides black (the foreground of blanks, whose colour does not show).
void ExpectRedThenYellow(ColourMode mode, const std::string& red, const std::string& yellow, const std::string& black) {
  const std::string text = RenderSymbols(mode);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find("\x1bP"), std::string::npos);
  EXPECT_EQ(text.find("\x1b_G"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), "\x1b[0m");
  const std::vector<std::string> rows = Split(text, kNextRow);
  ASSERT_EQ(rows.size(), 4u);
  for (const std::string& row : rows) {
    const std::vector<std::string> colours = ColoursSet(row);
    ASSERT_FALSE(colours.empty()) << row;
    std::vector<std::string> shown;  // the colours other than black, in order
    for (const std::string& colour : colours) {
      if (colour != black) shown.push_back(colour);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), red);
    EXPECT_EQ(shown.back(), yellow);
  }
}

TEST(ChafaPicture, SymbolsInTrueColourShowTheExactVgaColours) {
  ExpectRedThenYellow(ColourMode::TrueColour, "rgb 170 0 0", "rgb 255 255 85", "rgb 0 0 0");
  // No colour of its own making: no blends at the edge, no boost of contrast.
  for (const std::string& colour : ColoursSet(RenderSymbols(ColourMode::TrueColour))) {
    EXPECT_TRUE(colour == "rgb 170 0 0" || colour == "rgb 255 255 85" || colour == "rgb 0 0 0") << colour;
  }
}

// With 16 colours or 256, the symbols take the terminal's own 16, as the text screen does.
TEST(ChafaPicture, SymbolsInIndexedColoursTakeTheTerminalsOwnRedAndYellow) {
  ExpectRedThenYellow(ColourMode::Colours256, "16 1", "16 11", "16 0");
  ExpectRedThenYellow(ColourMode::Colours16, "16 1", "16 11", "16 0");
}

// Without colours the picture is drawn in the terminal's own: its symbols, and no colour at all.
TEST(ChafaPicture, SymbolsWithoutColoursSetNone) {
  const std::string text = RenderSymbols(ColourMode::None);
  EXPECT_EQ(ColoursSet(text), std::vector<std::string>{}) << text;
  EXPECT_EQ(Split(text, kNextRow).size(), 4u) << text;
}

TEST(ChafaPicture, SymbolsFillTheWholeArea) {
  const CellArea screen{80, 25, 8, 16};
  const std::string text = Picture(ColourMode::TrueColour)->Render(RedAndYellow(), screen, PixelMode::Symbols).text;
  EXPECT_EQ(Split(text, "\x1b[1B\x1b[80D").size(), 25u);
}

// A white cross and diagonal on black: thin lines, which plain blanks in colour cannot draw.
platform::Surface LinesOnBlack() {
  platform::Surface surface;
  for (int x = 0; x < platform::kSurfaceWidth; ++x) {
    surface.Set(x, platform::kSurfaceHeight / 2, 15);
    surface.Set(x, x * platform::kSurfaceHeight / platform::kSurfaceWidth, 15);
  }
  for (int y = 0; y < platform::kSurfaceHeight; ++y) surface.Set(platform::kSurfaceWidth / 3, y, 15);
  return surface;
}

// The characters drawn, escape sequences left out.
std::u32string SymbolsOf(const std::string& text) {
  std::u32string symbols;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '\x1b') {
      at = text.find_first_of("ABCDm", at + 2) + 1;  // chafa moves the cursor and sets colours only
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) c = c << 6 | (text[at + i] & 0x3F);
    symbols += c;
    at += length;
  }
  return symbols;
}

TEST(ChafaPicture, SymbolsAreOnlyThoseTheTerminalShows) {
  const CellArea screen{80, 25, 8, 16};
  for (const auto shows : {ShowsAnything, ShowsHalfBlocksAndLines, ShowsAscii}) {
    const std::u32string symbols =
        SymbolsOf(Picture(ColourMode::Colours16, shows)->Render(LinesOnBlack(), screen, PixelMode::Symbols).text);
    ASSERT_EQ(symbols.size(), 80u * 25u);
    EXPECT_TRUE(std::all_of(symbols.begin(), symbols.end(), shows));
    // The lines are drawn with symbols, not only with blanks; in UTF-8 with more than the few.
    EXPECT_TRUE(std::any_of(symbols.begin(), symbols.end(), [](char32_t c) { return c != U' '; }));
    if (shows == ShowsAnything) {
      EXPECT_FALSE(std::all_of(symbols.begin(), symbols.end(), ShowsHalfBlocksAndLines));
    }
  }
}

// The rows of an 80 × 25 picture in symbols, each split at the cursor moves between rows.
std::vector<std::string> RowsOf(const std::string& text) { return Split(text, "\x1b[1B\x1b[80D"); }

// A thin line is not averaged away with the black around it: each of its cells is lit in the line's
// own colour, and where two colours share a cell, the one with more pixels there lights it.
TEST(ChafaPicture, InSymbolsOnePixelLinesKeepTheirFullColour) {
  platform::Surface surface;
  for (int x = 0; x < 640; ++x) surface.Set(x, 320, 7);  // light grey, in the lower half of the cells' row 16
  for (int x = 0; x < 6; ++x) surface.Set(x, 100, 13);   // magenta and yellow share the first cell of row 5,
  for (int x = 6; x < 8; ++x) surface.Set(x, 100, 14);   // in its upper half
  const CellArea screen{80, 25, 8, 16};
  for (const ColourMode mode : {ColourMode::Colours16, ColourMode::Colours256}) {
    const std::vector<std::string> rows = RowsOf(Picture(mode)->Render(surface, screen, PixelMode::Symbols).text);
    ASSERT_EQ(rows.size(), 25u);
    const std::u32string line = SymbolsOf(rows[16]);
    ASSERT_EQ(line.size(), 80u);
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char32_t c) { return c == U'▄'; })) << rows[16];
    for (const std::string& colour : ColoursSet(rows[16])) EXPECT_TRUE(colour == "16 7" || colour == "16 0") << colour;
    EXPECT_EQ(SymbolsOf(rows[5]).substr(0, 1), U"▀");
    EXPECT_EQ(ColoursSet(rows[5]).at(0), "16 13") << rows[5];
  }
}

// The Linux console's fonts have the full block but none of the half and quarter blocks: there a cell
// with any lit quarter is drawn whole, so that a thin line still shows.
bool ShowsTheFullBlockOnly(char32_t c) { return c < 0x80 || c == U'█'; }

TEST(ChafaPicture, WithTheFullBlockOnlyACellWithAnyLitQuarterIsFull) {
  platform::Surface surface;
  for (int x = 0; x < 640; ++x) surface.Set(x, 320, 7);  // one quarter of each cell on the cells' row 16
  const CellArea screen{80, 25, 8, 16};
  const std::vector<std::string> rows =
      RowsOf(Picture(ColourMode::Colours16, ShowsTheFullBlockOnly)->Render(surface, screen, PixelMode::Symbols).text);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(SymbolsOf(rows[16]), std::u32string(80, U'█')) << rows[16];
  EXPECT_EQ(SymbolsOf(rows[15]), std::u32string(80, U' '));
}

// Captions come apart from the symbols, to be written as characters in their cells, in their colour;
// their glyphs are not drawn, and their cells are left blank.
TEST(ChafaPicture, InSymbolsCaptionsAreCharacters) {
  platform::Surface surface;
  for (int y = 400; y < 408; ++y) {
    for (int x = 80; x < 96; ++x) surface.Set(x, y, 2);  // the caption's glyphs, as if solid
  }
  surface.AddCaption({80, 400, false, 2, "A\x8f", {}});  // A and code page 866's П
  const CellArea screen{80, 25, 8, 16};
  const platform::TerminalPicture picture = Picture(ColourMode::Colours16)->Render(surface, screen, PixelMode::Symbols);
  const std::vector<std::string> rows = RowsOf(picture.text);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(SymbolsOf(rows[21]), std::u32string(80, U' '));
  ASSERT_EQ(picture.captions.size(), 1u);
  EXPECT_EQ(picture.captions[0].colour, 2);
  EXPECT_EQ(picture.captions[0].cells, (std::vector<platform::CaptionCell>{{10, 21, 'A'}, {11, 21, 0x8F}}));
}

// Sixels are the program's own: the area's pixels in the VGA colours, the surface stretched where it does
// not fit at its own size (8 cells of 10 × 20 pixels: 80 × 80), its captions then left out of the pixels
// and given as characters; at a whole scale, in the pixels.
TEST(ChafaPicture, SixelsDrawTheAreaInPixels) {
  platform::Surface surface = RedAndYellow();
  surface.AddCaption({80, 400, false, 2, "A", {}});
  const platform::TerminalPicture small = Picture(ColourMode::Colours16)->Render(surface, kArea, PixelMode::Sixels);
  const e2e::DecodedSixels decoded = e2e::DecodeSixels(small.text);
  EXPECT_EQ(decoded.width, 80);
  EXPECT_EQ(decoded.height, 80);
  EXPECT_EQ(decoded.registers, e2e::VgaRegisters());
  EXPECT_EQ(decoded.pixels[40][10], 4);
  EXPECT_EQ(decoded.pixels[40][70], 14);
  EXPECT_EQ(small.captions.size(), 1u);

  const platform::TerminalPicture whole =
      Picture(ColourMode::TrueColour)->Render(surface, {80, 25, 8, 20}, PixelMode::Sixels);
  EXPECT_EQ(e2e::DecodeSixels(whole.text).width, 640);
  EXPECT_TRUE(whole.captions.empty());
}

TEST(ChafaPicture, TheKittyProtocolPlacesTheImageOverTheCells) {
  const std::string text = Picture(ColourMode::TrueColour)->Render(RedAndYellow(), kArea, PixelMode::Kitty).text;
  ASSERT_EQ(text.substr(0, 3), "\x1b_G");
  const std::string control = text.substr(0, text.find(';'));
  EXPECT_NE(control.find("c=8,r=4"), std::string::npos) << control;
  EXPECT_EQ(text.substr(text.size() - 2), "\x1b\\");
}

// GLib's messages, here libchafa's check of a cell without width, go to the debug log: standard
// error is the terminal, where they would stand over the picture.
TEST(ChafaPicture, GLibsMessagesGoToTheDebugLog) {
  const std::string log = testing::TempDir() + "chafa_picture_debug-" + std::to_string(getpid()) + ".log";
  std::remove(log.c_str());
  setenv(platform::kDebugLogVariable, log.c_str(), 1);
  testing::internal::CaptureStderr();
  Picture(ColourMode::TrueColour)->Render(RedAndYellow(), {8, 4, 0, 20}, PixelMode::Kitty);
  const std::string written = testing::internal::GetCapturedStderr();
  unsetenv(platform::kDebugLogVariable);
  EXPECT_EQ(written, "");
  std::ifstream logged(log);
  const std::string text{std::istreambuf_iterator<char>(logged), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("cell_width > 0"), std::string::npos) << text;
  std::remove(log.c_str());
}

}  // namespace
