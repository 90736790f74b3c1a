#pragma once

// The graphics screen behind the initial-approximation button: the two sides of 2√x = cos(πx/2)
// plotted as step lines, with the note that they meet at about x = 0.2. Returns after a left click,
// back in the text display, which the mode switch has left blank.
void PlotInitialGuess();
