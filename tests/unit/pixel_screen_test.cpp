/*
 * Checks that a pixel screen hands out an image when what it shows has changed and a null pointer
 * when it has not. The expected images are drawn from scratch with the renderer's own functions,
 * so a partial redraw that leaves old pixels behind shows up as a difference. Text and graphics
 * share the one screen, and entering a mode blacks it and decides which kind of content is
 * presented.
 */
#include "platform/pixels/pixel_screen.h"

#include <gtest/gtest.h>

#include "platform/pixels/text_renderer.h"

namespace {

using platform::IndexedImage;
using platform::PixelScreen;
using platform::PointerState;
using platform::TextScreen;

// The reference picture: a new image drawn whole, with nothing kept from an earlier frame.
IndexedImage Rendered(const TextScreen& screen, const PointerState& pointer) {
  IndexedImage image(platform::kTextImageWidth, platform::kTextImageHeight);
  platform::RenderTextScreen(screen, pointer, image);
  return image;
}

TextScreen Written(const char* text) {
  TextScreen screen;
  screen.MoveCursor(10, 5);
  screen.SetColour(14);
  for (const char* c = text; *c != '\0'; ++c) screen.Put(static_cast<std::uint8_t>(*c));
  return screen;
}

TEST(PixelScreen, TheTextScreenIsDrawnWhenWhatItShowsChanges) {
  PixelScreen pixels;
  TextScreen screen = Written("MENU");
  const PointerState pointer{true, 11, 4};
  const IndexedImage* image = pixels.PresentText(screen, pointer);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->colours, Rendered(screen, pointer).colours);
  // The same screen and pointer again: null tells the caller that there is nothing to draw.
  EXPECT_EQ(pixels.PresentText(screen, pointer), nullptr);

  const PointerState moved{true, 12, 4};
  image = pixels.PresentText(screen, moved);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->colours, Rendered(screen, moved).colours);
  // Goes on from where the text ended, so it changes both a character and the cursor's place in
  // that row.
  screen.Put('!');
  image = pixels.PresentText(screen, moved);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->colours, Rendered(screen, moved).colours);

  // Only the rows that changed are drawn again, yet the picture is the whole screen's: the cursor to
  // another row, then the pointer off a row and onto another.
  screen.MoveCursor(3, 20);
  image = pixels.PresentText(screen, moved);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->colours, Rendered(screen, moved).colours);
  const PointerState down{true, 12, 15};
  image = pixels.PresentText(screen, down);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->colours, Rendered(screen, down).colours);
}

TEST(PixelScreen, TheGraphicsModeCoversTheTextScreenAndEachModeStartsBlack) {
  PixelScreen pixels;
  const TextScreen screen = Written("MENU");
  ASSERT_NE(pixels.PresentText(screen, {}), nullptr);
  pixels.EnterMode(true);
  // Null here although this screen was never shown in graphics mode: text is held back until the
  // mode is left.
  EXPECT_EQ(pixels.PresentText(screen, {}), nullptr);
  EXPECT_EQ(&pixels.Mode(), &platform::kGraphicsMode);
  // Fatal, so a wrong image stops at its first pixel and does not report thousands.
  for (const std::uint8_t colour : pixels.Image().colours) ASSERT_EQ(colour, 0);

  platform::Surface surface;
  surface.Set(100, 50, 12);
  const IndexedImage* image = pixels.PresentGraphics(surface, std::nullopt);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->At(100, 50), 12);
  EXPECT_EQ(pixels.PresentGraphics(surface, std::nullopt), nullptr);
  image = pixels.PresentGraphics(surface, platform::Point{96, 46});  // the arrow comes, over the pixel
  ASSERT_NE(image, nullptr);
  // Drawn in the order expected of the screen, surface first and arrow on top, so the arrow wins
  // where they overlap.
  IndexedImage expected(platform::kSurfaceWidth, platform::kSurfaceHeight);
  expected.At(100, 50) = 12;
  platform::DrawGraphicsPointer(expected, 96, 46);
  EXPECT_EQ(image->colours, expected.colours);

  pixels.EnterMode(false);
  for (const std::uint8_t colour : pixels.Image().colours) ASSERT_EQ(colour, 0);
  // The same screen as before the graphics: drawn again.
  ASSERT_NE(pixels.PresentText(screen, {}), nullptr);
}

}  // namespace
