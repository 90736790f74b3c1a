/*
 * Keeps one picture for each mode and redraws it only when what it would show has changed.
 * EnterMode forgets what was shown, so the next present call draws in full. After that, text is
 * compared row by row with the copy kept from the last drawing, while graphics are copied whole
 * whenever the surface's revision or the arrow differs.
 */
#include "platform/pixels/pixel_screen.h"

#include <algorithm>

#include "platform/pixels/text_renderer.h"

namespace platform {
namespace {

// Pointer rows count from 0 and screen rows from 1, so pointer row 4 lies on screen row 5.
bool PointerOn(const PointerState& pointer, int row) { return pointer.visible && pointer.row == row - 1; }
bool CursorOn(const TextScreen& screen, int row) { return screen.CursorShown() && screen.CursorRow() == row; }

// Whether the row (1-based) shows something else on the second screen than on the first: a cell, the
// pointer or the cursor.
bool RowChanged(const TextScreen& before, const PointerState& pointerBefore, const TextScreen& now,
                const PointerState& pointer, int row) {
  // The row the pointer left must be redrawn as well, or its inverted cell would stay behind.
  if ((PointerOn(pointerBefore, row) || PointerOn(pointer, row)) && pointerBefore != pointer) return true;
  if (CursorOn(before, row) || CursorOn(now, row)) {
    if (CursorOn(before, row) != CursorOn(now, row) || before.CursorColumn() != now.CursorColumn()) return true;
  }
  for (int column = 1; column <= kColumns; ++column) {
    if (before.At(column, row) != now.At(column, row)) return true;
  }
  return false;
}

}  // namespace

void PixelScreen::EnterMode(bool graphics) {
  graphics_ = graphics;
  shownText_.reset();
  shownGraphics_.reset();
  drawnScreen_.reset();
  IndexedImage& image = graphics ? graphicsImage_ : textImage_;
  std::fill(image.colours.begin(), image.colours.end(), 0);
}

const IndexedImage* PixelScreen::PresentText(const TextScreen& screen, const PointerState& pointer) {
  if (graphics_) return nullptr;
  const ShownText shown = ShownTextOf(screen, pointer);
  if (shown == shownText_) return nullptr;
  shownText_ = shown;
  for (int row = 1; row <= kRows; ++row) {
    if (!drawnScreen_ || RowChanged(*drawnScreen_, drawnPointer_, screen, pointer, row)) {
      RenderTextRow(screen, pointer, row, textImage_);
    }
  }
  drawnScreen_ = screen;
  drawnPointer_ = pointer;
  return &textImage_;
}

const IndexedImage* PixelScreen::PresentGraphics(const Surface& surface, std::optional<Point> arrow) {
  const ShownGraphics shown{surface.Revision(), arrow};
  if (shown == shownGraphics_) return nullptr;
  shownGraphics_ = shown;
  // The arrow is masked into the picture itself, so the whole surface is copied again to wipe the
  // old one before the next is drawn.
  std::copy(surface.Pixels(), surface.Pixels() + kSurfaceWidth * kSurfaceHeight, graphicsImage_.colours.begin());
  if (arrow) DrawGraphicsPointer(graphicsImage_, arrow->x, arrow->y);
  return &graphicsImage_;
}

}  // namespace platform
