#include "report/report_writers.h"

namespace report {

// The screens' rows one a line, as the user read them, one screen after another with a blank line between.
std::string WriteText(const Report& report) {
  std::string text;
  for (const Screen& screen : report.screens) {
    if (&screen != &report.screens.front()) text += "\n";
    for (const std::string& row : screen.rows) text += row + "\n";
  }
  return text;
}

}  // namespace report
