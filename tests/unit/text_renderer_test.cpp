#include "platform/text_renderer.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/console_font.h"

namespace {

using platform::IndexedImage;
using platform::PointerState;
using platform::TextScreen;

// The colours of one 8 × 16 cell (0-based), and whether its pixels match the glyph in those colours.
struct CellPixels {
  std::set<int> colours;
  bool glyphIn(std::uint8_t character, int foreground, int background) const {
    for (int line = 0; line < 16; ++line) {
      for (int x = 0; x < 8; ++x) {
        const int expected = platform::GlyphPixel(platform::kTextFont[character][line], x) ? foreground : background;
        if (pixels[line * 8 + x] != expected) return false;
      }
    }
    return true;
  }
  std::vector<int> pixels;
};

IndexedImage Render(const TextScreen& screen, const PointerState& pointer) {
  IndexedImage image(platform::kTextImageWidth, platform::kTextImageHeight);
  platform::RenderTextScreen(screen, pointer, image);
  return image;
}

CellPixels PixelsOfCell(const IndexedImage& image, int column, int row) {
  CellPixels cell;
  for (int line = 0; line < 16; ++line) {
    for (int x = 0; x < 8; ++x) {
      const int colour = image.At(column * 8 + x, row * 16 + line);
      cell.pixels.push_back(colour);
      cell.colours.insert(colour);
    }
  }
  return cell;
}

TextScreen ScreenWithText() {
  TextScreen screen;
  screen.SetCursorShown(false);
  screen.SetColour(14);
  screen.MoveCursor(11, 6);
  screen.Put(0x80);  // Cyrillic А
  screen.SetColour(2);
  screen.Put('b');
  return screen;
}

TEST(TextRenderer, CharactersAreTheConsoleFontsGlyphsInTheirColourOnBlack) {
  const IndexedImage pixels = Render(ScreenWithText(), PointerState{});
  ASSERT_EQ(pixels.colours.size(), static_cast<std::size_t>(640 * 400));
  EXPECT_TRUE(PixelsOfCell(pixels, 10, 5).glyphIn(0x80, 14, 0));
  EXPECT_TRUE(PixelsOfCell(pixels, 11, 5).glyphIn('b', 2, 0));
  EXPECT_EQ(PixelsOfCell(pixels, 12, 5).colours, std::set<int>{0});
  EXPECT_EQ(PixelsOfCell(pixels, 79, 24).colours, std::set<int>{0});
}

TEST(TextRenderer, ThePointerInvertsItsCellsColoursAndOnlyWhileShown) {
  const TextScreen screen = ScreenWithText();
  // Yellow on black becomes blue on light grey (intensity dropped); green on black magenta on light grey.
  EXPECT_TRUE(PixelsOfCell(Render(screen, {true, 10, 5}), 10, 5).glyphIn(0x80, 1, 7));
  EXPECT_TRUE(PixelsOfCell(Render(screen, {true, 11, 5}), 11, 5).glyphIn('b', 5, 7));
  EXPECT_EQ(PixelsOfCell(Render(screen, {true, 0, 0}), 0, 0).colours, std::set<int>{7});
  EXPECT_TRUE(PixelsOfCell(Render(screen, {false, 10, 5}), 10, 5).glyphIn(0x80, 14, 0));
}

TEST(TextRenderer, TheShownCursorUnderlinesItsCellInTheCellsColour) {
  TextScreen screen;
  screen.SetColour(3);
  screen.Clear();
  screen.MoveCursor(5, 2);
  const CellPixels cursor = PixelsOfCell(Render(screen, PointerState{}), 4, 1);
  for (int line = 0; line < 16; ++line) {
    const int expected = line == 13 || line == 14 ? 3 : 0;
    for (int x = 0; x < 8; ++x) EXPECT_EQ(cursor.pixels[line * 8 + x], expected) << "line " << line;
  }
  screen.SetCursorShown(false);
  EXPECT_EQ(PixelsOfCell(Render(screen, PointerState{}), 4, 1).colours, std::set<int>{0});
}

}  // namespace
