/*
 * Measures the terminal's window, limits that size for ncurses and words the notice for a window
 * that is too small. The notice is wrapped to one size and names another: columns and rows shape
 * its lines, while the window argument only supplies the numbers after "now".
 */
#include "platform/terminal/too_small_notice.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "platform/terminal/screen_view.h"
#include "platform/terminal/terminal_charset.h"

namespace platform {

std::optional<WindowSize> SizeOfWindow() {
  winsize size{};
  // The call can succeed and still report zero for a side, which counts as no answer, so a
  // returned size has both sides above zero.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return WindowSize{size.ws_col, size.ws_row};
}

WindowSize HeldByNcurses(WindowSize size) {
  return {std::min(size.columns, kLargestSide), std::min(size.rows, kLargestSide)};
}

std::vector<std::wstring> TooSmallNotice(int columns, int rows, WindowSize window) {
  const auto showsAll = [](std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return TerminalCharset::Shows(c); });
  };
  const std::wstring by = showsAll(L"×") ? L" × " : L" x ";
  const std::wstring needed = std::to_wstring(kColumns) + by + std::to_wstring(kFewestRows);
  const std::wstring now = std::to_wstring(window.columns) + by + std::to_wstring(window.rows);
  std::vector<std::vector<std::wstring>> sentences;
  if (showsAll(L"Окно слишком мало: нужно, сейчас")) {
    sentences.push_back({L"Окно слишком мало:", L"нужно " + needed + L",", L"сейчас " + now});
  }
  sentences.push_back({L"Terminal too small:", needed + L" needed,", L"now " + now});
  std::vector<std::wstring> lines;
  for (const std::vector<std::wstring>& parts : sentences) {
    std::wstring line = parts.front();
    for (std::size_t part = 1; part < parts.size(); ++part) {
      // The 1 is the joining space. A part that does not fit starts its own line, and cutting
      // waits until a line is complete: in 15 columns "Terminal too small:" becomes "Terminal too
      // sm".
      if (static_cast<int>(line.size() + 1 + parts[part].size()) <= columns) {
        line += L" " + parts[part];
      } else {
        lines.push_back(line.substr(0, columns));
        line = parts[part];
      }
    }
    lines.push_back(line.substr(0, columns));
  }
  // Only ever shortens: an unconditional resize would pad the notice with empty lines.
  if (static_cast<int>(lines.size()) > rows) lines.resize(rows);
  return lines;
}

}  // namespace platform
