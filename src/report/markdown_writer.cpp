#include "report/report_writers.h"

#include <vector>

namespace report {
namespace {

// Characters that markdown would take for its own, and the table's column bar.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char character : text) {
    if (std::string_view("\\`*_[]|#<>").find(character) != std::string_view::npos) escaped += '\\';
    escaped += character;
  }
  return escaped;
}

// A changed cell in bold, the zero element in bold italics.
std::string CellText(const Cell& cell) {
  const std::string text = Escaped(cell.text);
  switch (cell.mark) {
    case Mark::None: return text;
    case Mark::Changed: return "**" + text + "**";
    case Mark::Zero: return "***" + text + "***";
  }
  return text;
}

std::string TableRow(const std::vector<std::string>& cells) {
  std::string row = "|";
  for (const std::string& cell : cells) row += " " + cell + " |";
  return row + "\n";
}

// Numbers stand right-aligned under their headings, words left.
std::string TableText(const Table& table) {
  std::vector<std::string> headings;
  std::vector<std::string> alignments;
  for (std::size_t column = 0; column < table.headings.size(); ++column) {
    headings.push_back(Escaped(table.headings[column]));
    const bool numbers = !table.rows.empty() && column < table.rows.front().size() && table.rows.front()[column].number;
    alignments.push_back(numbers ? "---:" : "---");
  }
  std::string text = TableRow(headings) + TableRow(alignments);
  for (const std::vector<Cell>& row : table.rows) {
    std::vector<std::string> cells;
    for (const Cell& cell : row) cells.push_back(CellText(cell));
    text += TableRow(cells);
  }
  return text;
}

}  // namespace

// The report's title as the heading of the document, each screen's as a heading of the second level; lines as
// paragraphs, messages in bold, tables as pipe tables.
std::string WriteMarkdown(const Report& report) {
  std::string markdown = "# " + Escaped(report.title) + "\n";
  for (const Screen& screen : report.screens) {
    markdown += "\n## " + Escaped(screen.title) + "\n";
    for (const Block& block : screen.blocks) {
      markdown += "\n";
      switch (block.kind) {
        case Block::Kind::Line: markdown += Escaped(block.text) + "\n"; break;
        case Block::Kind::Message: markdown += "**" + Escaped(block.text) + "**\n"; break;
        case Block::Kind::Table: markdown += TableText(block.table); break;
      }
    }
  }
  return markdown;
}

}  // namespace report
