#pragma once

#include <string_view>

// The PC graphics library (Borland's BGI) as the program calls it, drawing on the PC's graphics
// screen. Coordinates are pixels from the top left corner, y growing downwards; colours are the 16
// PC colours by number. Any drawing call while graphics have not been started ends the program with
// the library's message on the text screen and exit code 1.

// Graphics drivers and modes. This PC has a VGA, and its highest mode is 640 × 480 in 16 colours.
inline constexpr int kDetect = 0;  // asks InitGraph to find the adapter and its best mode
inline constexpr int kVga = 9;
inline constexpr int kVgaHi = 2;
inline constexpr int kGraphicsNotDetected = -2;  // the driver number after graphics failed to start

// Text styles: the library's one font, the 8 × 8 bitmap font, at its own size.
inline constexpr int kDefaultFont = 0;
inline constexpr int kHorizontalText = 0;  // left to right
inline constexpr int kVerticalText = 1;    // bottom to top, the letters turned a quarter to the left

// Switches the display to graphics: the driver asked for (kDetect finds the VGA) and its mode come
// back in driver and mode; the screen is black, the drawing colour white, the text style the default
// font, horizontal, size 1. Where graphics cannot start, the display stays in text mode and driver
// is kGraphicsNotDetected. The driver directory is where a PC keeps the driver files; the drivers
// are built in here, so it is not read.
void InitGraph(int& driver, int& mode, std::string_view driverDirectory);

// The colour of the lines and texts that follow.
void SetColor(int colour);

// A straight line, one pixel thick, both end points included.
void Line(int x1, int y1, int x2, int y2);

// Font and size are the default font's (0 and 1): it is the only font there is.
void SetTextStyle(int font, int direction, int size);

// The text (UTF-8, drawn as its code page 866 characters) with the top left corner of its box at
// (x, y); a vertical text's box is 8 pixels wide, its first letter at the foot.
void OutTextXY(int x, int y, std::string_view text);

// A tick's value, drawn as OutTextXY draws it, under the horizontal axis through pixel row axisAt or
// left of the vertical one through pixel column axisAt (axisDirection kHorizontalText or kVerticalText):
// a front end that shows the screen in characters may set it across the axis, where it would cover lines.
void OutTickTextXY(int x, int y, std::string_view text, int axisDirection, int axisAt);

// Back to the text display, which the mode switch leaves blank.
void CloseGraph();
