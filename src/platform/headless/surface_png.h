#pragma once

#include <string>

#include "platform/surface.h"

namespace platform {

// Writes the surface as a PNG picture in its VGA colours, for a person to look at; false where the
// file cannot be written.
bool WritePng(const Surface& surface, const std::string& path);

}  // namespace platform
