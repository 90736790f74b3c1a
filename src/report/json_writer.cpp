/*
 * Builds a report as one JSON string, from the inside out: cells and texts become JSON values,
 * List joins them into arrays, and blocks, screens and the report wrap these in objects. Screens
 * and blocks get lines of their own, while a table stays on one line.
 */
#include "report/report_writers.h"

#include <cstdio>
#include <vector>

namespace report {
namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char character : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test for control
    // characters below; as unsigned they are copied unchanged, which keeps UTF-8 sequences whole.
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      quoted += '\\';
      quoted += character;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += character;
    }
  }
  return quoted + "\"";
}

// A number as printed is a JSON number as it stands ("-0.000", "1.00250313"); a cell with nothing shown is null.
std::string Value(const Cell& cell) {
  // Tested before the number flag, since an empty number would leave a gap where JSON needs a
  // value.
  if (cell.text.empty()) return "null";
  return cell.number ? cell.text : Quoted(cell.text);
}

template <typename Item, typename Writer>
std::string List(const std::vector<Item>& items, Writer write) {
  // The list holds just the bracket before the first item, so a size above 1 means that a
  // separator is due.
  std::string list = "[";
  for (const Item& item : items) list += (list.size() > 1 ? ", " : "") + write(item);
  return list + "]";
}

// The places of the cells picked out with this mark, as [row, column] from 0.
std::string Marked(const Table& table, Mark mark) {
  // A mark in the second row's first cell gives [1, 0]; rows are counted without the headings.
  std::vector<std::string> places;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    for (std::size_t column = 0; column < table.rows[row].size(); ++column) {
      if (table.rows[row][column].mark == mark) {
        places.push_back("[" + std::to_string(row) + ", " + std::to_string(column) + "]");
      }
    }
  }
  return List(places, [](const std::string& place) { return place; });
}

std::string TableObject(const Table& table) {
  return "{\"headings\": " + List(table.headings, Quoted) +
         ", \"rows\": " + List(table.rows, [](const std::vector<Cell>& row) { return List(row, Value); }) +
         ", \"changed\": " + Marked(table, Mark::Changed) + ", \"zero\": " + Marked(table, Mark::Zero) + "}";
}

std::string BlockObject(const Block& block) {
  switch (block.kind) {
    case Block::Kind::Line: return "{\"line\": " + Quoted(block.text) + "}";
    case Block::Kind::Message: return "{\"message\": " + Quoted(block.text) + "}";
    case Block::Kind::Table: return "{\"table\": " + TableObject(block.table) + "}";
  }
  return "";
}

std::string ScreenObject(const Screen& screen) {
  std::string object = "    {\"title\": " + Quoted(screen.title) + ", \"blocks\": [\n";
  for (const Block& block : screen.blocks) {
    // Comparing addresses finds the last element even when an earlier block has equal contents;
    // JSON allows no comma after it. This needs the loop variable to be a reference, not a copy.
    object += "      " + BlockObject(block) + (&block == &screen.blocks.back() ? "\n" : ",\n");
  }
  return object + "    ]}";
}

}  // namespace

// {"title": …, "screens": [{"title": …, "blocks": [{"line": …} | {"message": …} | {"table": {"headings": […],
// "rows": [[…]], "changed": [[row, column]…], "zero": […]}}]}]}
std::string WriteJson(const Report& report) {
  std::string json = "{\"title\": " + Quoted(report.title) + ", \"screens\": [\n";
  for (const Screen& screen : report.screens) {
    json += ScreenObject(screen) + (&screen == &report.screens.back() ? "\n" : ",\n");
  }
  return json + "]}\n";
}

}  // namespace report
