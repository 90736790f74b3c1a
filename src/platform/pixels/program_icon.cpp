#include "platform/pixels/program_icon.h"

#include <algorithm>
#include <string_view>

#include "platform/console_font.h"
#include "platform/cp866.h"
#include "platform/vga_palette.h"

namespace platform {
namespace {

struct IconLine {
  std::string_view text;  // UTF-8, kProgramIconCells characters of code page 866
  std::uint8_t colour;
};

constexpr IconLine kIconLines[kProgramIconCells] = {
    {"░▒▒░", 15},  // the banner, white
    {"▓ЧМ▓", 3},   // the title, cyan
    {"▒▒▒▒", 2},   // a shaded line of the menu, green
    {"░▓▓░", 4},   // the exit item, red
};

// How much of the drawn pixel `drawn` the output pixel `output` covers, both along one axis, in units of
// 1 / (size · drawn size).
int Overlap(int output, int size, int drawn) {
  const int start = std::max(output * kProgramIconDrawnSize, drawn * size);
  const int end = std::min((output + 1) * kProgramIconDrawnSize, (drawn + 1) * size);
  return std::max(0, end - start);
}

// The first and last drawn pixel that the output pixel `output` touches along one axis.
int FirstDrawn(int output, int size) { return output * kProgramIconDrawnSize / size; }
int LastDrawn(int output, int size) { return ((output + 1) * kProgramIconDrawnSize - 1) / size; }

}  // namespace

IndexedImage ProgramIconPicture() {
  IndexedImage picture(kProgramIconDrawnSize, kProgramIconDrawnSize);
  for (int line = 0; line < kProgramIconCells; ++line) {
    const std::string cells = Cp866OfUtf8(kIconLines[line].text);
    for (int cell = 0; cell < kProgramIconCells; ++cell) {
      const auto& glyph = kGraphicsFont[static_cast<std::uint8_t>(cells[cell])];
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          if (GlyphPixel(glyph[y], x)) picture.At(8 * cell + x, 8 * line + y) = kIconLines[line].colour;
        }
      }
    }
  }
  return picture;
}

std::vector<std::uint8_t> ProgramIconRgba(int size) {
  const IndexedImage picture = ProgramIconPicture();
  std::vector<std::uint8_t> rgba;
  rgba.reserve(4 * size * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int red = 0, green = 0, blue = 0;
      for (int drawnY = FirstDrawn(y, size); drawnY <= LastDrawn(y, size); ++drawnY) {
        for (int drawnX = FirstDrawn(x, size); drawnX <= LastDrawn(x, size); ++drawnX) {
          const int weight = Overlap(x, size, drawnX) * Overlap(y, size, drawnY);
          const Rgb colour = kVgaPalette[picture.At(drawnX, drawnY)];
          red += weight * colour.red;
          green += weight * colour.green;
          blue += weight * colour.blue;
        }
      }
      const int area = kProgramIconDrawnSize * kProgramIconDrawnSize;
      for (const int sum : {red, green, blue}) rgba.push_back(static_cast<std::uint8_t>((sum + area / 2) / area));
      rgba.push_back(0xFF);
    }
  }
  return rgba;
}

}  // namespace platform
