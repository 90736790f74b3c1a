#pragma once

#include <cstdint>

namespace platform {

// The PC mouse driver's default text-mode pointer: the cell keeps its character, and its attribute
// (background × 16 + foreground) is ANDed with the screen mask 77h and XORed with the cursor mask 77h.
// On the program's black background this gives a light grey block with the colour's complement on it.
inline std::uint8_t AttributeUnderPointer(std::uint8_t attribute) {
  return static_cast<std::uint8_t>((attribute & 0x77) ^ 0x77);
}

}  // namespace platform
