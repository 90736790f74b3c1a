#include "platform/headless/surface_png.h"

#include <png.h>

#include <array>

#include "platform/headless/whole_file.h"
#include "platform/vga_palette.h"

namespace platform {

namespace {

// The picture's bytes, or "" where libpng could not make them.
std::string EncodePng(const std::uint8_t* colours, int width, int height) {
  // The pixels are already palette indices: the picture is written colour-mapped.
  std::array<png_byte, 3 * kVgaPalette.size()> colourMap;
  for (std::size_t colour = 0; colour < kVgaPalette.size(); ++colour) {
    colourMap[3 * colour] = kVgaPalette[colour].red;
    colourMap[3 * colour + 1] = kVgaPalette[colour].green;
    colourMap[3 * colour + 2] = kVgaPalette[colour].blue;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = kVgaPalette.size();
  // The first call gives the size, the second writes the bytes.
  png_alloc_size_t size = 0;
  std::string bytes;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, colours, width, colourMap.data())) {
    bytes.resize(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, colours, width, colourMap.data())) {
      bytes.clear();
    }
    bytes.resize(size);
  }
  png_image_free(&image);
  return bytes;
}

}  // namespace

bool WritePng(const Surface& surface, const std::string& path, std::string& error) {
  return WritePng(surface.Pixels(), kSurfaceWidth, kSurfaceHeight, path, error);
}

bool WritePng(const std::uint8_t* colours, int width, int height, const std::string& path, std::string& error) {
  const std::string bytes = EncodePng(colours, width, height);
  if (bytes.empty()) {
    error = "the picture could not be made";
    return false;
  }
  return WriteWholeFile(path, bytes, error);
}

}  // namespace platform
