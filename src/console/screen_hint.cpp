#include "console/screen_hint.h"

#include "console/pc.h"

void SetScreenHint(std::string_view text, std::string_view english) { pc::Front().ShowHint(text, english); }
void SetScreenName(std::string_view name) { pc::Front().ShowScreenName(name); }
void DescribeGraphicsScreen(std::string_view text) { pc::Front().DescribeGraphics(text); }
