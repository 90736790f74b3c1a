#include "platform/terminal/rgb_colour_capabilities.h"

#include <cstring>

#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {

// The capability's conditional, %? ... %;, holds a branch for each range of values, nested where
// there are several; the last %e's branch is RGB's, the one for every value from the largest range up.
std::string RgbOnly(std::string_view capability) {
  const std::size_t start = capability.find("%?");
  const std::size_t lastElse = capability.rfind("%e");
  const std::size_t end = capability.rfind("%;");
  if (start == std::string_view::npos || lastElse == std::string_view::npos || end == std::string_view::npos ||
      lastElse < start || end < lastElse) {
    return std::string(capability);
  }
  const std::size_t rgbEnd = capability.find("%;", lastElse);
  std::string rgb(capability.substr(0, start));
  rgb += capability.substr(lastElse + 2, rgbEnd - lastElse - 2);
  rgb += capability.substr(end + 2);
  return rgb;
}

void SendEveryColourAsRgb() {
  constexpr int kDirectColours = 1 << 24;
  if (tigetnum("colors") < kDirectColours) return;
  for (const char* name : {"setaf", "setab"}) {
    char* loaded = tigetstr(name);
    if (loaded == nullptr || loaded == reinterpret_cast<char*>(-1)) continue;
    const std::string rgb = RgbOnly(loaded);
    if (rgb.size() <= std::strlen(loaded)) std::strcpy(loaded, rgb.c_str());
  }
}

}  // namespace platform
