#pragma once

#include <array>

namespace platform {

// The Unicode code point of each code page 866 code, made at build time by tools/make_cp866_table.
extern const std::array<char32_t, 256> kCp866CodePoints;

}  // namespace platform
