#pragma once

#include <cstdint>

#include "platform/pixels/indexed_image.h"

// How the PC mouse driver draws its pointer by default in the 16-colour graphics mode (text mode's is in
// platform/text_pointer.h).
namespace platform {

inline constexpr int kGraphicsPointerSize = 16;

// In graphics mode the pointer is the driver's default arrow with its hot spot, the arrow's tip, at the
// pixel (x, y): each pixel of the 16 × 16 square is ANDed with the screen mask and XORed with the pointer
// mask, in all four colour planes. Pixels beyond the image are left out.
void DrawGraphicsPointer(IndexedImage& image, int x, int y);

}  // namespace platform
