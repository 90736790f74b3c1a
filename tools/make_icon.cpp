// Build-time tool: writes the program's icon, drawn from its own font and colours, as a PNG picture of
// the given size or, for a name ending in .svg, as a scalable picture of the same pixels. With a SQUARE
// size, the icon stands in the middle of a black square of that size: for a platform that cuts the
// picture's corners off or into a circle (a maskable icon, an apple-touch-icon).
//
//   make_icon OUTPUT.png SIZE [SQUARE]
//   make_icon OUTPUT.svg

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/pixels/program_icon.h"
#include "platform/vga_palette.h"

namespace {

bool WritePng(const std::string& path, int size, int square) {
  const std::vector<std::uint8_t> icon = platform::ProgramIconRgba(size);
  std::vector<std::uint8_t> rgba(4 * square * square, 0);
  const int margin = (square - size) / 2;
  for (int y = 0; y < square; ++y) {
    for (int x = 0; x < square; ++x) {
      const bool inIcon = x >= margin && x < margin + size && y >= margin && y < margin + size;
      for (int channel = 0; channel < 4; ++channel) {
        const std::uint8_t black = channel == 3 ? 0xFF : 0;
        rgba[4 * (y * square + x) + channel] = inIcon ? icon[4 * ((y - margin) * size + x - margin) + channel] : black;
      }
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = square;
  image.height = square;
  image.format = PNG_FORMAT_RGBA;
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

std::string HexColour(std::uint8_t colour) {
  const platform::Rgb rgb = platform::kVgaPalette[colour];
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

// One rectangle for each run of lit pixels along a row, on a black square.
bool WriteSvg(const std::string& path) {
  const platform::IndexedImage picture = platform::ProgramIconPicture();
  std::ofstream out(path);
  const std::string side = std::to_string(picture.width);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side << "\" viewBox=\"0 0 "
      << side << ' ' << side << "\" shape-rendering=\"crispEdges\">\n"
      << "<rect width=\"" << side << "\" height=\"" << side << "\" fill=\"#000000\"/>\n";
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width;) {
      const std::uint8_t colour = picture.At(x, y);
      int end = x + 1;
      while (end < picture.width && picture.At(end, y) == colour) ++end;
      if (colour != 0) {
        out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x << "\" height=\"1\" fill=\""
            << HexColour(colour) << "\"/>\n";
      }
      x = end;
    }
  }
  out << "</svg>\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view path = argc > 1 ? argv[1] : "";
  const bool svg = path.size() > 4 && path.substr(path.size() - 4) == ".svg";
  const int size = argc > 2 ? std::atoi(argv[2]) : 0;
  const int square = argc > 3 ? std::atoi(argv[3]) : size;
  if (!(svg ? argc == 2 : (argc == 3 || argc == 4) && size > 0 && square >= size)) {
    std::fputs("usage: make_icon OUTPUT.png SIZE [SQUARE] | make_icon OUTPUT.svg\n", stderr);
    return 2;
  }
  const bool written = svg ? WriteSvg(argv[1]) : WritePng(argv[1], size, square);
  if (!written) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
