#pragma once

#include <cstdint>

#include "platform/indexed_image.h"

// How the PC mouse driver draws its pointer by default, in text mode and in the 16-colour graphics mode.
namespace platform {

// In text mode the pointer keeps its cell's character and turns the cell's attribute through the driver's
// default masks: AND 77h (blink and bright bits off), then XOR 77h (both colours inverted).
inline std::uint8_t PointerAttribute(std::uint8_t attribute) { return (attribute & 0x77) ^ 0x77; }

inline constexpr int kGraphicsPointerSize = 16;

// In graphics mode the pointer is the driver's default arrow with its hot spot, the arrow's tip, at the
// pixel (x, y): each pixel of the 16 × 16 square is ANDed with the screen mask and XORed with the pointer
// mask, in all four colour planes. Pixels beyond the image are left out.
void DrawGraphicsPointer(IndexedImage& image, int x, int y);

}  // namespace platform
