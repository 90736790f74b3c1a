/*
 * Makes cells and appends blocks to a screen, so the order of the calls becomes the order of the
 * blocks.
 */
#include "report/screen_report.h"

#include <utility>

namespace report {

Cell Number(std::string printed, Mark mark) { return {std::move(printed), true, mark}; }
Cell Words(std::string text) { return {std::move(text), false, Mark::None}; }

void Screen::AddLine(std::string text) { blocks.push_back({Block::Kind::Line, std::move(text), {}}); }
void Screen::AddMessage(std::string text) { blocks.push_back({Block::Kind::Message, std::move(text), {}}); }

// The reference points into blocks, so fill the table before the next Add call, which may move it.
Table& Screen::AddTable(std::vector<std::string> headings) {
  blocks.push_back({Block::Kind::Table, "", {std::move(headings), {}}});
  return blocks.back().table;
}

}  // namespace report
