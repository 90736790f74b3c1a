#pragma once

#include <cstdint>
#include <optional>

#include "platform/pixels/indexed_image.h"
#include "platform/pixels/window_scaling.h"

// How the PC mouse driver draws its pointer by default in the 16-colour graphics mode (text mode's is in
// platform/text_pointer.h).
namespace platform {

inline constexpr int kGraphicsPointerSize = 16;

// In graphics mode the pointer is the driver's default arrow with its hot spot, the arrow's tip, at the
// pixel (x, y): each pixel of the 16 × 16 square is ANDed with the screen mask and XORed with the pointer
// mask, in all four colour planes. Pixels beyond the image are left out.
void DrawGraphicsPointer(IndexedImage& image, int x, int y);

// What the graphics picture shows: the surface as of its revision, and the arrow while the pointer is
// visible. A picture that would show the same is not drawn again.
struct ShownGraphics {
  std::uint64_t revision;
  std::optional<Point> arrow;  // the hot spot, in the picture's pixels
  bool operator==(const ShownGraphics&) const = default;
};

}  // namespace platform
