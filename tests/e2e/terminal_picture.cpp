/*
 * Turns the emulated terminal's screen into a surface of PC colour numbers and saves it as a PNG.
 * For each cell the two colours are first reduced to PC numbers, then a per-pixel predicate is
 * chosen: a computed shape for block and braille characters, or else the font's glyph. That
 * predicate decides for each of the cell's pixels whether it takes the foreground or the
 * background. Nothing is kept between calls.
 */
#include "terminal_picture.h"

#include <array>
#include <cstdint>
#include <functional>

#include "platform/console_font.h"
#include "platform/cp866.h"
#include "platform/headless/surface_png.h"
#include "platform/vga_palette.h"

namespace e2e {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// The PC colour of each ANSI colour number: the two orders differ.
constexpr std::array<std::uint8_t, 16> kPcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Indexed colours go through the table, so ANSI 1 gives PC 4; indices from 16 up are not converted
// but take the default. RGB colours take the palette entry with the smallest squared distance.
std::uint8_t PcColourOf(const VTermColor& colour, std::uint8_t byDefault) {
  // Must come first: libvterm sets the default flags beside an ordinary colour value, which the
  // branches below would otherwise use.
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return byDefault;
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    return colour.indexed.idx < 16 ? kPcOfAnsi[colour.indexed.idx] : byDefault;
  }
  int nearest = 0, nearestDistance = 1 << 30;
  for (int pc = 0; pc < 16; ++pc) {
    const platform::Rgb rgb = platform::kVgaPalette[pc];
    const int red = rgb.red - colour.rgb.red, green = rgb.green - colour.rgb.green, blue = rgb.blue - colour.rgb.blue;
    const int distance = red * red + green * green + blue * blue;
    // Strictly less, so on a tie the lower colour number stays.
    if (distance < nearestDistance) {
      nearest = pc;
      nearestDistance = distance;
    }
  }
  return static_cast<std::uint8_t>(nearest);
}

// Whether the character's shape covers the pixel (x, y) of a 8 × 16 cell; false for a character that
// is not a block element or braille pattern.
using Shape = std::function<bool(int x, int y)>;
// An empty result tells the caller to use the font; the shades ░▒▓ end there too.
Shape ShapeOf(char32_t c) {
  if (c >= 0x2800 && c <= 0x28FF) {  // braille: dots 1-2-3-7 down the left, 4-5-6-8 down the right
    const unsigned dots = c - 0x2800;
    // Each dot is the middle 2 × 2 pixels of a 4 × 4 square: U+2801 sets bit 0 alone and covers x
    // and y 1 to 2. The bits are captured by value because the predicate outlives this call.
    return [dots](int x, int y) {
      static constexpr int kBitOfDot[2][4] = {{0, 1, 2, 6}, {3, 4, 5, 7}};
      const int column = x < 4 ? 0 : 1, row = y / 4;
      const bool inDot = (x % 4 == 1 || x % 4 == 2) && (y % 4 == 1 || y % 4 == 2);
      return inDot && (dots >> kBitOfDot[column][row] & 1);
    };
  }
  // Quarters: bit 0 upper left, 1 upper right, 2 lower left, 3 lower right.
  static constexpr std::array<std::uint8_t, 32> kQuartersOfBlock = {
      0x3, 0, 0, 0, 0xC, 0, 0,   0,   0xF, 0,   0,   0,   0x5, 0,   0,   0,  // ▀ ▁..▃ ▄ ▅..▇ █ ▉..▋ ▌ ▍..▏
      0xA, 0, 0, 0, 0,   0, 0x4, 0x8, 0x1, 0xD, 0x9, 0x7, 0xB, 0x2, 0x6, 0xE};  // ▐ ░▒▓▔▕ ▖▗▘▙▚▛▜▝▞▟
  // A zero entry means the character is not made of quarters and falls through to the eighths
  // below.
  if (c >= 0x2580 && c <= 0x259F && kQuartersOfBlock[c - 0x2580] != 0) {
    const unsigned quarters = kQuartersOfBlock[c - 0x2580];
    return [quarters](int x, int y) { return quarters >> ((y < 8 ? 0 : 2) + (x < 4 ? 0 : 1)) & 1; };
  }
  // Eighths grow from the bottom, two pixel rows each: U+2581 covers y 14 and 15.
  if (c >= 0x2581 && c <= 0x2587) return [c](int, int y) { return 16 - y <= 2 * static_cast<int>(c - 0x2580); };
  // These shrink as the code rises: U+2589 covers seven columns, U+258F one.
  if (c >= 0x2589 && c <= 0x258F) return [c](int x, int) { return x < 0x2590 - static_cast<int>(c); };
  if (c == 0x2594) return [](int, int y) { return y < 2; };
  if (c == 0x2595) return [](int x, int) { return x == 7; };
  return nullptr;
}

}  // namespace

platform::Surface PictureOfTerminal(const ProgramOnTerminal& terminal) {
  platform::Surface picture;
  picture.Clear();
  const int columns = platform::kSurfaceWidth / kCellWidth;
  const int rows = platform::kSurfaceHeight / kCellHeight;
  for (int row = 1; row <= std::min(rows, kRows); ++row) {
    for (int column = 1; column <= std::min(columns, kColumns); ++column) {
      const VTermScreenCell cell = terminal.CellAt(column, row);
      std::uint8_t foreground = PcColourOf(cell.fg, 7), background = PcColourOf(cell.bg, 0);
      // Swapped after the defaults are resolved, so a reversed cell in default colours becomes 0
      // on 7.
      if (cell.attrs.reverse) std::swap(foreground, background);
      // An erased cell holds no character and is drawn as a blank.
      const char32_t character = cell.chars[0] == 0 ? U' ' : cell.chars[0];
      Shape shape = ShapeOf(character);
      if (!shape) {
        const auto& glyph = platform::kTextFont[platform::Cp866OfUnicode(character).value_or('?')];
        shape = [&glyph](int x, int y) { return platform::GlyphPixel(glyph[y], x); };
      }
      for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
          const std::uint8_t colour = shape(x, y) ? foreground : background;
          picture.Set((column - 1) * kCellWidth + x, (row - 1) * kCellHeight + y, colour);
        }
      }
    }
  }
  return picture;
}

bool WriteTerminalPicture(const ProgramOnTerminal& terminal, const std::string& path) {
  std::string error;
  return platform::WritePng(PictureOfTerminal(terminal), path, error);
}

}  // namespace e2e
