#include "report/report_writers.h"

#include <vector>

namespace report {
namespace {

// RFC 4180: a field with a comma, a quote or a line end goes in quotes, its quotes doubled.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char character : text) quoted += character == '"' ? std::string("\"\"") : std::string(1, character);
  return quoted + "\"";
}

std::string Record(const std::string& kind, const std::vector<std::string>& fields) {
  std::string record = kind;
  for (const std::string& field : fields) record += "," + Field(field);
  return record + "\r\n";
}

std::vector<std::string> Texts(const std::vector<Cell>& cells) {
  std::vector<std::string> texts;
  for (const Cell& cell : cells) texts.push_back(cell.text);
  return texts;
}

}  // namespace

// One record a line, its first field saying what it is: report, screen, line, message, and for each table its
// headings and then its rows. Numbers stand unquoted as the screen prints them.
std::string WriteCsv(const Report& report) {
  std::string csv = Record("report", {report.title});
  for (const Screen& screen : report.screens) {
    csv += Record("screen", {screen.title});
    for (const Block& block : screen.blocks) {
      switch (block.kind) {
        case Block::Kind::Line: csv += Record("line", {block.text}); break;
        case Block::Kind::Message: csv += Record("message", {block.text}); break;
        case Block::Kind::Table:
          csv += Record("headings", block.table.headings);
          for (const std::vector<Cell>& row : block.table.rows) csv += Record("row", Texts(row));
          break;
      }
    }
  }
  return csv;
}

}  // namespace report
