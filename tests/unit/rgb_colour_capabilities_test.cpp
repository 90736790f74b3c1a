#include "platform/terminal/rgb_colour_capabilities.h"

#include <gtest/gtest.h>

namespace {

using platform::RgbOnly;

// The direct-colour entries of Debian's terminfo: with one branch for the 8 ANSI colours, with more
// for 16 or 256, in colons or semicolons; and an entry that sends RGB alone.
TEST(RgbColourCapabilities, EveryValueGoesAsTheEntrysOwnRgb) {
  struct Case {
    const char* entry;
    const char* capability;
    const char* rgbOnly;
  };
  const Case cases[] = {
      {"xterm-direct", "\x1b[%?%p1%{8}%<%t4%p1%d%e48:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;m",
       "\x1b[48:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%dm"},
      {"alacritty-direct", "\x1b[%?%p1%{8}%<%t3%p1%d%e38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%d%;m",
       "\x1b[38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm"},
      {"xterm-direct16",
       "\x1b[%?%p1%{8}%<%t4%p1%d%e%?%p1%{16}%<%t%p1%{92}%+%d%e48:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%"
       "d%;%;m",
       "\x1b[48:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%dm"},
      {"xterm-direct256",
       "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e%?%p1%{256}%<%t48;5;%p1%d%e48:2::%p1%{65536}%/%d:%p1%{256}"
       "%/%{255}%&%d:%p1%{255}%&%d%;%;m",
       "\x1b[48:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%dm"},
      {"RGB alone", "\x1b[48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm",
       "\x1b[48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm"},
  };
  for (const Case& c : cases) EXPECT_EQ(RgbOnly(c.capability), c.rgbOnly) << c.entry;
}

}  // namespace
