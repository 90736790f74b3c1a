#pragma once

#include <string_view>

// The fixed lines shared by the title screen and the method screens. Every such line is 51
// characters wide and written at column 15.

inline constexpr int kLineColumn = 15;

inline constexpr std::string_view kBanner = "░░░▒▒▒▓▓▓▓▓▓▓ Z.A.Z...A.Z.I.V.U.V.E.V ▓▓▓▓▓▓▓▒▒▒░░░";
inline constexpr std::string_view kShadedLine = "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░";
inline constexpr std::string_view kFrameTop = "┌─────────────────────────────────────────────────┐";
inline constexpr std::string_view kFrameBottom = "└─────────────────────────────────────────────────┘";

// Moves to (15, row), sets the colour, writes the text and ends the line.
void DrawLine(int row, int colour, std::string_view text);

// The click tones: three tones of 500 ms each, then silence.
void PlayClickTones(int first, int second, int third);
inline void PlayMethodClick() { PlayClickTones(100, 300, 350); }
inline void PlayButtonClick() { PlayClickTones(350, 300, 50); }
