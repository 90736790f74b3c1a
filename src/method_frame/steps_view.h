#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "report/screen_report.h"

// The steps view: a method's steps, one page a screen, opened from its result screen. Each page is a report
// screen that the view lays out on the 80 × 25 screen under the method's title, or a graphics screen that a
// procedure draws. Buttons "← НАЗАД", "ДАЛЕЕ →" and "ВЕРНУТЬСЯ" run it with the mouse; Left and Right, Page
// Up and Page Down turn the pages, Home and End go to the first and the last, Esc leaves.

struct StepsPage {
  report::Screen screen;
  // A graphics page: draws on the graphics screen that the view has started (the view writes how to go on).
  std::function<void()> drawGraphics;
};

// Runs the view from its first page until the user leaves it.
void RunStepsView(std::string_view methodTitle, const std::vector<StepsPage>& pages);

// Draws a page of text as the view shows it, its buttons included, on the screen as it stands.
void DrawStepsPage(std::string_view methodTitle, const report::Screen& page, int number, int count);

// The rows of a drawn page that say its steps: from the method's title to the last row above the buttons.
inline constexpr int kFirstStepsRow = 2;
inline constexpr int kLastStepsRow = 21;

// The steps view's letter key on the result screens, and its name in the hint and on the page's button.
inline constexpr char kStepsKey = 'S';
inline constexpr const char* kStepsLabel = "шаги решения";
inline constexpr const char* kStepsEnglishLabel = "the steps";
