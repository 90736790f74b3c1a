#pragma once

#include <string_view>

// One line that says what the current screen wants of the user, for the front ends that have room for
// it beside the PC's screen (a taller terminal, the window's title bar, the web page). The screens set
// it as they draw: the text in the screen's language, and the same in English. The screen keys that
// are active (console/screen_keys.h) are named after it.
void SetScreenHint(std::string_view text, std::string_view english);

// Shows the hint again, with the screen keys as they are now.
void ShowScreenHint();

// What the screen says when read aloud, for the front ends that give screen readers a copy of the screen:
// words and numbers, for a screen whose rows of box lines and shades would not read well. Until the screen
// is cleared; empty for the screen's rows.
void SetScreenReading(std::string_view text);

// The name of the screen the user is on ("метод Гаусса"; none on the title screen), and the graphics
// screen in words, for the front ends that can say them where the screen cannot (a web page's title,
// its screen reader copy).
void SetScreenName(std::string_view name);

// The query of the page's address that opens the variant on the screen again ("" for none), for the
// front ends that can offer it as a link (the web page).
void ShowScreenLink(std::string_view query);
void DescribeGraphicsScreen(std::string_view text);
