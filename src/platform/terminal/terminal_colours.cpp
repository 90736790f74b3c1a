#include "platform/terminal/terminal_colours.h"

#include <array>

#include "platform/vga_palette.h"

namespace platform {
namespace {

// The ANSI colour number of each PC colour: the two orders differ (PC 1 blue is ANSI 4, PC 4 red ANSI 1 ...).
constexpr std::array<int, 16> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// ncurses' number of colours on a terminal with any RGB colour.
constexpr int kDirectColours = 1 << 24;

}  // namespace

ColourDepth ColourDepthOf(bool hasColours, int colours) {
  if (!hasColours) return ColourDepth::None;
  if (colours >= kDirectColours) return ColourDepth::Direct;
  return colours >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight;
}

int TerminalColour(ColourDepth depth, int pcColour) {
  switch (depth) {
    case ColourDepth::Direct: {
      const Rgb rgb = kVgaPalette[pcColour];
      return rgb.red << 16 | rgb.green << 8 | rgb.blue;
    }
    case ColourDepth::Sixteen: return kAnsiOfPc[pcColour];
    case ColourDepth::Eight: return kAnsiOfPc[pcColour] & 7;
    case ColourDepth::None: break;
  }
  return 0;
}

bool NeedsBold(ColourDepth depth, int pcColour) { return depth == ColourDepth::Eight && pcColour >= 8; }

bool ReversedWithoutColour(std::uint8_t attribute, bool underPointer) {
  constexpr int kHoverColour = 14;
  const bool hovered = (attribute & 0x0F) == kHoverColour;
  return hovered != underPointer;
}

ColourMode PictureColours(ColourDepth depth, int colours) {
  switch (depth) {
    case ColourDepth::None: return ColourMode::None;
    case ColourDepth::Direct: return ColourMode::TrueColour;
    case ColourDepth::Eight:
    case ColourDepth::Sixteen: break;
  }
  return colours >= 256 ? ColourMode::Colours256 : ColourMode::Colours16;
}

}  // namespace platform
