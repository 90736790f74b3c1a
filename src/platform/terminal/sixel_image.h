#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A picture in the PC's 16 colours: `width` × `height` pixels, row after row, each a colour number.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The picture as a sixel image, drawn from the cursor's cell: its own 16 colour registers set to the
// VGA colours (register n holds PC colour n, as near as sixels' percentages come), every pixel one of
// them, black ones too, so that the picture is the PC's whatever the terminal's background is.
// libchafa would bring its own palette (its 16 ANSI colours, or 256 chosen from a smoothly scaled
// picture) and cannot be given one.
std::string SixelImage(const IndexedPicture& picture);

}  // namespace platform
