#include "method_frame/steps_line_rows.h"

#include <cctype>

#include "platform/cp866.h"

namespace {

// From column 3 to the screen's right edge.
constexpr std::size_t kRowRoom = 78;
constexpr std::string_view kCut = "...";

// The continuation rows of a line whose value starts further right than this start at the row's column.
constexpr std::size_t kDeepestIndent = 30;

// A row may end after a blank, a comma, or an operator; but not after the sign of a number's exponent, as
// in 1e-06, nor after a sign that starts the text.
bool BreaksAfter(const std::string& text, std::size_t at) {
  const char character = text[at];
  if (character == ' ' || character == ',' || character == '*' || character == '/') return true;
  if (character != '+' && character != '-') return false;
  if (at == 0) return false;
  const bool exponent = at >= 2 && (text[at - 1] == 'e' || text[at - 1] == 'E') &&
                        (std::isdigit(static_cast<unsigned char>(text[at - 2])) || text[at - 2] == '.');
  return !exponent;
}

// How loosely a row's end after this character holds the text together, the lower the looser: within
// fewer parentheses, and then after a sum's sign, a blank or a comma rather than a product's.
int Tightness(const std::string& text, std::size_t at, int depth) {
  return 2 * depth + (text[at] == '*' || text[at] == '/' ? 1 : 0);
}

// How long the head of text that fills a row of that room is: up to the loosest break in the row's second
// half (the last of equals), or the whole room where that half has none.
std::size_t RowLength(const std::string& text, std::size_t room) {
  std::size_t best = room;
  int bestTightness = 0;
  int depth = 0;
  for (std::size_t at = 0; at < room; ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')') --depth;
    if (at < room / 2 || !BreaksAfter(text, at)) continue;
    const int tightness = Tightness(text, at, depth);
    if (best == room || tightness <= bestTightness) {
      best = at + 1;
      bestTightness = tightness;
    }
  }
  return best;
}

std::size_t HangingIndent(const std::string& line) {
  const std::size_t equals = line.find("= ");
  return equals == std::string::npos || equals + 2 > kDeepestIndent ? 2 : equals + 2;
}

}  // namespace

std::vector<std::string> StepsLineRows(std::string_view utf8) {
  // One byte a character in the PC's code page, which the screen shows.
  std::string rest = platform::Cp866OfUtf8(utf8);
  const std::size_t indent = HangingIndent(rest);
  std::vector<std::string> rows;
  for (;;) {
    const std::string head = rows.empty() ? "" : std::string(indent, ' ');
    const std::size_t room = kRowRoom - head.size();
    if (rest.size() <= room) {
      rows.push_back(platform::Utf8OfCp866(head + rest));
      return rows;
    }
    if (rows.size() + 1 == kMostRowsOfALine) {
      rows.push_back(platform::Utf8OfCp866(head + rest.substr(0, room - kCut.size())) + std::string(kCut));
      return rows;
    }
    std::string row = rest.substr(0, RowLength(rest, room));
    rest.erase(0, row.size());
    // The blank that the row ends at is not shown, at either end of the break.
    row.erase(row.find_last_not_of(' ') + 1);
    rest.erase(0, rest.find_first_not_of(' '));
    rows.push_back(platform::Utf8OfCp866(head + row));
  }
}
