#include "platform/terminal/sixel_image.h"

#include <algorithm>
#include <bitset>

#include "platform/vga_palette.h"

namespace platform {
namespace {

// A sixel is a column of six pixels, one band of the picture high.
constexpr int kBandHeight = 6;
constexpr int kColours = 16;
// A sixel's character is this plus the bits of the pixels it sets.
constexpr char kFirstSixel = 0x3F;
// A run this long or longer is sent as a count and one sixel.
constexpr int kShortestRepeat = 4;

// Sixels name colours in percent of full intensity.
int Percent(std::uint8_t channel) { return (channel * 100 + 127) / 255; }

// The start: pixels square (the raster attributes say 1:1), those a colour leaves unset kept as they
// are (each pixel is set in its own colour, so none is left), then the size and the 16 registers.
std::string Start(const IndexedPicture& picture) {
  std::string text = "\033P0;1;0q\"1;1;" + std::to_string(picture.width) + ";" + std::to_string(picture.height);
  for (int colour = 0; colour < kColours; ++colour) {
    const Rgb rgb = kVgaPalette[colour];
    text += "#" + std::to_string(colour) + ";2;" + std::to_string(Percent(rgb.red)) + ";" +
            std::to_string(Percent(rgb.green)) + ";" + std::to_string(Percent(rgb.blue));
  }
  return text;
}

void AppendRun(std::string& text, char sixel, int length) {
  if (length >= kShortestRepeat) {
    text += "!" + std::to_string(length) + sixel;
  } else {
    text.append(static_cast<std::size_t>(length), sixel);
  }
}

// One colour's sixels along a band, up to the last that has a pixel of it.
std::string ColourInBand(const IndexedPicture& picture, int top, std::uint8_t colour) {
  const int bottom = std::min(top + kBandHeight, picture.height);
  std::vector<char> sixels(static_cast<std::size_t>(picture.width), 0);
  int end = 0;
  for (int y = top; y < bottom; ++y) {
    const std::uint8_t* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
    for (int x = 0; x < picture.width; ++x) {
      if ((row[x] & 0x0F) != colour) continue;
      sixels[x] = static_cast<char>(sixels[x] | 1 << (y - top));  // the top pixel the lowest bit
      end = std::max(end, x + 1);
    }
  }
  std::string text = "#" + std::to_string(colour);
  for (int x = 0; x < end;) {
    int next = x + 1;
    while (next < end && sixels[next] == sixels[x]) ++next;
    AppendRun(text, static_cast<char>(kFirstSixel + sixels[x]), next - x);
    x = next;
  }
  return text;
}

// The colours that the band's pixels have.
std::bitset<kColours> ColoursInBand(const IndexedPicture& picture, int top) {
  std::bitset<kColours> colours;
  const int bottom = std::min(top + kBandHeight, picture.height);
  for (int y = top; y < bottom; ++y) {
    const std::uint8_t* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
    for (int x = 0; x < picture.width; ++x) colours.set(row[x] & 0x0F);
  }
  return colours;
}

}  // namespace

std::string SixelImage(const IndexedPicture& picture) {
  std::string text = Start(picture);
  for (int top = 0; top < picture.height; top += kBandHeight) {
    // Each colour from the band's left edge again ('$'); the next band below ('-').
    if (top > 0) text += "-";
    const std::bitset<kColours> colours = ColoursInBand(picture, top);
    bool first = true;
    for (int colour = 0; colour < kColours; ++colour) {
      if (!colours[colour]) continue;
      if (!first) text += "$";
      first = false;
      text += ColourInBand(picture, top, static_cast<std::uint8_t>(colour));
    }
  }
  return text + "\033\\";
}

}  // namespace platform
