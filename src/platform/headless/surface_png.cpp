#include "platform/headless/surface_png.h"

#include <png.h>

#include <array>

#include "platform/vga_palette.h"

namespace platform {

bool WritePng(const Surface& surface, const std::string& path) {
  // The surface's pixels are already palette indices: the picture is written colour-mapped.
  std::array<png_byte, 3 * kVgaPalette.size()> colourMap;
  for (std::size_t colour = 0; colour < kVgaPalette.size(); ++colour) {
    colourMap[3 * colour] = kVgaPalette[colour].red;
    colourMap[3 * colour + 1] = kVgaPalette[colour].green;
    colourMap[3 * colour + 2] = kVgaPalette[colour].blue;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kSurfaceWidth;
  image.height = kSurfaceHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = kVgaPalette.size();
  const bool written =
      png_image_write_to_file(&image, path.c_str(), 0, surface.Pixels(), kSurfaceWidth, colourMap.data()) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace platform
