#pragma once

#include <map>
#include <string>
#include <vector>

namespace e2e {

// What a terminal makes of a sixel image: its size from the raster attributes, the colour registers it
// defines (each as percent red, green, blue) and the register that each pixel was last set in (-1 where
// none set it). A byte that is no part of a sixel image fails the test.
struct DecodedSixels {
  std::string parameters;  // those of the DCS, before the 'q'
  int width = 0;
  int height = 0;
  std::map<int, std::vector<int>> registers;
  std::vector<std::vector<int>> pixels;
  bool ended = false;  // with ESC backslash
};

// The image from the DCS at the start of `text` to its ESC backslash.
DecodedSixels DecodeSixels(const std::string& text);

// The 16 VGA colours as sixel registers 0 to 15 hold them, in percent: 0xAA is 67 %, 0x55 33 %.
const std::map<int, std::vector<int>>& VgaRegisters();

}  // namespace e2e
