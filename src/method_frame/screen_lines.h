#pragma once

#include <string>
#include <string_view>

// The fixed lines shared by the title screen and the method screens. Every such line is 51
// characters wide and written at column 15.

inline constexpr int kLineColumn = 15;

inline constexpr std::string_view kBanner = "░░░▒▒▒▓▓▓▓▓▓▓ Z.A.Z...A.Z.I.V.U.V.E.V ▓▓▓▓▓▓▓▒▒▒░░░";
inline constexpr std::string_view kShadedLine = "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░";
inline constexpr std::string_view kFrameTop = "┌─────────────────────────────────────────────────┐";
inline constexpr std::string_view kFrameBottom = "└─────────────────────────────────────────────────┘";

inline constexpr int kLineWidth = 51;

// The characters of a UTF-8 text.
int TextLength(std::string_view utf8);

// The text (UTF-8) in the middle of a line of that width, blanks on either side.
std::string CentredLine(std::string_view text);

// A message's line: the text between five light shades on either side in the middle of the line, as
// the zero pivot message stands; a text too long for them, without them.
std::string ShadedMessageLine(std::string_view text);

// The text with its Latin and Cyrillic letters in capitals, as the screens' messages are written.
std::string UpperCase(std::string_view utf8);

// The text as it fits from the column to the screen's right edge: a longer one ends in "...".
std::string FittedFromColumn(int column, std::string_view utf8);

// Moves to (15, row), sets the colour, writes the text and ends the line.
void DrawLine(int row, int colour, std::string_view text);

// The click tones: three tones of 500 ms each, then silence.
void PlayClickTones(int first, int second, int third);
inline void PlayMethodClick() { PlayClickTones(100, 300, 350); }
inline void PlayButtonClick() { PlayClickTones(350, 300, 50); }
