#pragma once

#include <cstdint>

#include "platform/terminal/sixel_image.h"

namespace platform {

// How many times its own size the surface (kSurfaceWidth × kSurfaceHeight) is shown in a picture of
// `width` × `height` pixels: the largest whole number that fits, 0 where not even its own size does.
int WholeScale(int width, int height);

// The surface's pixels (kSurfaceWidth × kSurfaceHeight colour numbers) as a picture of `width` ×
// `height`. At a whole scale each pixel is a square of that many pixels each way, the surface centred
// on black: its 8 × 8 letters stay as sharp as the PC's. Where not even its own size fits, it is
// stretched over the whole picture, each of whose pixels is lit where any pixel of its share of the
// surface is lit, in the colour that most of those have: no colours are mixed, no line one pixel thin
// is lost.
IndexedPicture FitSurface(const std::uint8_t* surfacePixels, int width, int height);

}  // namespace platform
