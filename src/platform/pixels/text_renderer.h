#pragma once

#include "platform/front_end.h"
#include "platform/pixels/indexed_image.h"
#include "platform/text_screen.h"

namespace platform {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kTextImageWidth = kColumns * kCellWidth;  // 640
inline constexpr int kTextImageHeight = kRows * kCellHeight;   // 400

// The scan lines of the VGA's default underline cursor in a 16-line cell.
inline constexpr int kCursorFirstLine = 13;
inline constexpr int kCursorLastLine = 14;

// Draws the text screen as the VGA shows it in its 80 × 25 mode into a kTextImageWidth × kTextImageHeight
// image: every cell's glyph of the 8 × 16 font in the cell's colours, the mouse driver's pointer on its
// cell while visible, and the text cursor while the screen shows it.
void RenderTextScreen(const TextScreen& screen, const PointerState& pointer, IndexedImage& image);

// Draws one row (1-based) of it the same way: the row's cells, the pointer and the cursor where they
// stand on it.
void RenderTextRow(const TextScreen& screen, const PointerState& pointer, int row, IndexedImage& image);

}  // namespace platform
