#pragma once

#include <cstdint>

namespace platform {

// The PC mouse driver's default text-mode pointer: the cell keeps its character and turns its attribute
// (background × 16 + foreground) through the driver's default masks: AND 77h (blink and bright bits off),
// then XOR 77h (both colours inverted). On the program's black background this gives a light grey block
// with the colour's complement on it.
inline std::uint8_t PointerAttribute(std::uint8_t attribute) {
  return static_cast<std::uint8_t>((attribute & 0x77) ^ 0x77);
}

}  // namespace platform
