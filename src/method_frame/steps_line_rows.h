#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the steps view lays a page's line of text, which it writes from column 3, on the screen's rows.

// The rows that the lines and tables of a page fill under its title, above its buttons; a table takes its
// rows and four rows of box lines.
inline constexpr int kStepsPageRows = 16;
inline constexpr int kStepsTableFrameRows = 4;

// The most rows one line takes: a formula longer than that is cut.
inline constexpr int kMostRowsOfALine = 3;

// The line (UTF-8) as it stands on the page's rows. A line longer than the row is broken after a blank or
// an operator and goes on in the next row under the start of its value, after its first "= "; where it
// would take more than kMostRowsOfALine rows, the last one ends in "...", as the screens end a text too
// long for them.
std::vector<std::string> StepsLineRows(std::string_view utf8);
