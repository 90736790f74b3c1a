#include "platform/pixels/pixel_screen.h"

#include <algorithm>

#include "platform/pixels/text_renderer.h"

namespace platform {

void PixelScreen::EnterMode(bool graphics) {
  graphics_ = graphics;
  shownText_.reset();
  shownGraphics_.reset();
  IndexedImage& image = graphics ? graphicsImage_ : textImage_;
  std::fill(image.colours.begin(), image.colours.end(), 0);
}

const IndexedImage* PixelScreen::PresentText(const TextScreen& screen, const PointerState& pointer) {
  if (graphics_) return nullptr;
  const ShownText shown = ShownTextOf(screen, pointer);
  if (shown == shownText_) return nullptr;
  shownText_ = shown;
  RenderTextScreen(screen, pointer, textImage_);
  return &textImage_;
}

const IndexedImage* PixelScreen::PresentGraphics(const Surface& surface, std::optional<Point> arrow) {
  const ShownGraphics shown{surface.Revision(), arrow};
  if (shown == shownGraphics_) return nullptr;
  shownGraphics_ = shown;
  std::copy(surface.Pixels(), surface.Pixels() + kSurfaceWidth * kSurfaceHeight, graphicsImage_.colours.begin());
  if (arrow) DrawGraphicsPointer(graphicsImage_, arrow->x, arrow->y);
  return &graphicsImage_;
}

}  // namespace platform
