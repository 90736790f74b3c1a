#pragma once

// The graphics screen behind the initial-approximation button: the two sides of 2√x = cos(πx/2)
// plotted as step lines, with the note that they meet at about x = 0.2. Returns after a left click,
// back in the text display, which the mode switch has left blank.
void PlotInitialGuess();

// Where the PC kept the graphics library's driver files.
inline constexpr const char* kDriverDirectory = "C:\\TP\\BGI";

// The graphics screen's end, once it is drawn: a left click (or Esc) closes graphics.
void WaitForClickAndCloseGraph();
