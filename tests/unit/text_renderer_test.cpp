#include "platform/pixels/text_renderer.h"

#include <gtest/gtest.h>

#include "platform/console_font.h"
#include "platform/cp866.h"
#include "platform/pixels/mouse_pointer.h"
#include "platform/text_pointer.h"

namespace {

using platform::IndexedImage;
using platform::PointerState;
using platform::TextScreen;

constexpr std::uint8_t kZhe = 0x86;  // 'Ж' in code page 866

IndexedImage Render(const TextScreen& screen, const PointerState& pointer = {}) {
  IndexedImage image(platform::kTextImageWidth, platform::kTextImageHeight);
  platform::RenderTextScreen(screen, pointer, image);
  return image;
}

// The cell (1-based) shows the glyph of its character in these colours, pixel for pixel; rows of the cell
// from firstSolidLine on are solid foreground (the cursor), if given.
testing::AssertionResult CellShows(const IndexedImage& image, int column, int row, std::uint8_t character,
                                   int foreground, int background, int firstSolidLine = 16, int lastSolidLine = 0) {
  const auto& glyph = platform::kTextFont[character];
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool solid = y >= firstSolidLine && y <= lastSolidLine;
      const int expected = solid || platform::GlyphPixel(glyph[y], x) ? foreground : background;
      const int shown = image.At((column - 1) * 8 + x, (row - 1) * 16 + y);
      if (shown != expected) {
        return testing::AssertionFailure() << "pixel " << x << ", " << y << " of cell " << column << ", " << row
                                           << " is colour " << shown << ", not " << expected;
      }
    }
  }
  return testing::AssertionSuccess();
}

TextScreen ScreenWithZhe(int colour, int column, int row) {
  TextScreen screen;
  screen.SetCursorShown(false);
  screen.SetColour(colour);
  screen.MoveCursor(column, row);
  screen.Put(kZhe);
  return screen;
}

TEST(TextRenderer, EveryCellShowsItsGlyphInItsColourOnBlack) {
  const IndexedImage image = Render(ScreenWithZhe(14, 3, 2));
  EXPECT_TRUE(CellShows(image, 3, 2, kZhe, 14, 0));
  EXPECT_TRUE(CellShows(image, 2, 2, ' ', 7, 0));
  EXPECT_TRUE(CellShows(image, 80, 25, ' ', 7, 0));
  // The glyph has pixels of its own to show: a blank font would pass the checks above.
  int lit = 0;
  for (int y = 16; y < 32; ++y) {
    for (int x = 16; x < 24; ++x) lit += image.At(x, y) == 14;
  }
  EXPECT_GT(lit, 20);
}

TEST(TextRenderer, PointerInvertsItsCellsColoursAndKeepsTheCharacter) {
  struct Case {
    int colour;
    int pointerForeground, pointerBackground;
  };
  // Attribute AND 77h XOR 77h: yellow (0Eh) becomes 71h, white (0Fh) 70h, green (02h) 75h.
  const Case cases[] = {{14, 1, 7}, {15, 0, 7}, {2, 5, 7}, {4, 3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    const TextScreen screen = ScreenWithZhe(c.colour, 3, 2);
    const IndexedImage image = Render(screen, {true, 2, 1});
    EXPECT_TRUE(CellShows(image, 3, 2, kZhe, c.pointerForeground, c.pointerBackground));
    EXPECT_TRUE(CellShows(image, 4, 2, ' ', 7, 0));
  }
  EXPECT_EQ(platform::PointerAttribute(0x07), 0x70);  // a blank becomes a solid grey block
  EXPECT_EQ(platform::PointerAttribute(0x70), 0x07);

  const TextScreen screen = ScreenWithZhe(14, 3, 2);
  EXPECT_TRUE(CellShows(Render(screen, {false, 2, 1}), 3, 2, kZhe, 14, 0)) << "a hidden pointer draws nothing";
}

TEST(TextRenderer, CursorUnderlinesItsCellOnlyWhileShown) {
  TextScreen screen = ScreenWithZhe(12, 3, 2);  // the cursor now stands behind the letter, at (4, 2)
  EXPECT_TRUE(CellShows(Render(screen), 4, 2, ' ', 7, 0));

  screen.SetCursorShown(true);  // in the colour of the blank it stands on
  EXPECT_TRUE(CellShows(Render(screen), 4, 2, ' ', 7, 0, platform::kCursorFirstLine, platform::kCursorLastLine));
  screen.MoveCursor(3, 2);
  EXPECT_TRUE(CellShows(Render(screen), 3, 2, kZhe, 12, 0, platform::kCursorFirstLine, platform::kCursorLastLine));
  // Under the pointer the cursor takes the pointer's colours.
  EXPECT_TRUE(
      CellShows(Render(screen, {true, 2, 1}), 3, 2, kZhe, 3, 7, platform::kCursorFirstLine, platform::kCursorLastLine));

  // Behind the very last cell the cursor is off the screen.
  screen.MoveCursor(80, 25);
  screen.Put('x');
  const IndexedImage image = Render(screen);
  EXPECT_TRUE(CellShows(image, 80, 25, 'x', 12, 0));
  EXPECT_TRUE(CellShows(image, 1, 25, ' ', 7, 0));
}

TEST(GraphicsPointer, DriversArrowHasItsTipOnThePointAndLetsTheScreenShowAroundIt) {
  IndexedImage image(640, 480);
  std::fill(image.colours.begin(), image.colours.end(), 9);
  platform::DrawGraphicsPointer(image, 100, 50);
  struct Case {
    int x, y;
    int colour;
  };
  const Case cases[] = {
      {100, 50, 0},  {101, 50, 0},  {102, 50, 9},  // the tip: a black outline
      {100, 51, 0},  {101, 51, 15}, {102, 51, 0},  {103, 51, 9},  {100, 59, 0},  {105, 59, 15},
      {106, 59, 0},  {110, 59, 0},  {111, 59, 9},  // the widest row
      {103, 61, 9},                                // the notch beside the tail
      {105, 62, 15}, {105, 63, 0},  {106, 63, 15}, {106, 64, 15}, {107, 64, 15}, {108, 65, 0},
      {109, 65, 9},  {99, 50, 9},   {100, 49, 9},  {100, 66, 9},  {116, 58, 9},  // outside the 16 × 16 square
  };
  for (const Case& c : cases) {
    EXPECT_EQ(image.At(c.x, c.y), c.colour) << "at " << c.x << ", " << c.y;
  }
}

TEST(GraphicsPointer, ArrowIsCutAtThePicturesEdges) {
  IndexedImage image(640, 480);
  std::fill(image.colours.begin(), image.colours.end(), 9);
  platform::DrawGraphicsPointer(image, 634, 470);
  EXPECT_EQ(image.At(635, 471), 15);
  EXPECT_EQ(image.At(639, 479), 15);
  // Nothing runs on into the start of the next rows.
  for (int y = 470; y < 480; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(image.At(x, y), 9) << "at " << x << ", " << y;
  }
}

}  // namespace
