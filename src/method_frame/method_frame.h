#pragma once

#include <string_view>

// The frame of every method screen: banner, the method's title between shaded lines, and the
// return button at the bottom. Rows 8 to 21 belong to the method.

inline constexpr std::string_view kGaussTitle = "░░░▒▒         РЕШЕНИЕ  МЕТОДОМ ГАУССА         ▒▒░░░";
inline constexpr std::string_view kNewtonTitle = "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░";
inline constexpr std::string_view kRungeKuttaTitle = "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░";

inline constexpr std::string_view kReturnButton = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ В МЕНЮ  ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
inline constexpr int kReturnButtonRow = 23;  // drawn here; hit on the 0-based MouseRow 22

// In its place on a screen that a key opened from a method's screen: it leads back to that screen.
inline constexpr std::string_view kBackButton = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ  ▓▓▓▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";

// Clears the screen and draws the frame with this title line; the return button is its key target,
// and Esc clicks it.
void DrawMethodHeader(std::string_view title);

// Runs the return button (or the back button in its place) until a left click on it, and returns once
// the click's tones are over.
void WaitReturnButton(std::string_view button = kReturnButton);

// The return button (or the back button) clicked from where no loop runs it: it shows hovered while its
// tones play.
void PressReturnButton(std::string_view button = kReturnButton);
