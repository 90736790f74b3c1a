#include "platform/terminal/too_small_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The unit tests run in the C locale, whose terminal shows no Cyrillic: the notice is in English alone.
TEST(TooSmallNotice, TheNoticeFitsTheTerminalAndNamesBothSizes) {
  const platform::WindowSize window{70, 20};
  EXPECT_EQ(platform::TooSmallNotice(70, 20, window),
            std::vector<std::wstring>{L"Terminal too small: 80 x 24 needed, now 70 x 20"});
  EXPECT_EQ(platform::TooSmallNotice(20, 20, window),
            (std::vector<std::wstring>{L"Terminal too small:", L"80 x 24 needed,", L"now 70 x 20"}));
  EXPECT_EQ(platform::TooSmallNotice(10, 2, window), (std::vector<std::wstring>{L"Terminal t", L"80 x 24 ne"}));
}

}  // namespace
