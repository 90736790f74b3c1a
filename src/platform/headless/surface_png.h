#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace platform {

// Writes the surface as a PNG picture in its VGA colours, for a person to look at, as the whole of the
// file (WriteWholeFile: an old file is lost on no failure); false, with the reason in error, where it
// cannot be written.
bool WritePng(const Surface& surface, const std::string& path, std::string& error);
// The same for any picture of VGA colour numbers (0..15), width × height of them row after row.
bool WritePng(const std::uint8_t* colours, int width, int height, const std::string& path, std::string& error);

}  // namespace platform
