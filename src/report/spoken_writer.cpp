#include "report/report_writers.h"

namespace report {

// A screen as words and numbers for a screen reader: its title, its lines and messages as sentences, and each
// row of a table as its headings with their values.
std::string ReadAloud(const Screen& screen) {
  std::string text = screen.title + ".\n";
  for (const Block& block : screen.blocks) {
    switch (block.kind) {
      case Block::Kind::Line:
      case Block::Kind::Message: text += block.text + ".\n"; break;
      case Block::Kind::Table:
        for (const std::vector<Cell>& row : block.table.rows) {
          std::string line;
          for (std::size_t column = 0; column < row.size(); ++column) {
            if (row[column].text.empty()) continue;
            const std::string heading = column < block.table.headings.size() ? block.table.headings[column] : "";
            line += (line.empty() ? "" : ", ") + (heading.empty() ? "" : heading + " ") + row[column].text;
          }
          text += line + ".\n";
        }
        break;
    }
  }
  return text;
}

}  // namespace report
