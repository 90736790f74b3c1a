#pragma once

#include <string>
#include <vector>

// What a screen shows, as a report: its title, its lines and messages, and its tables with their headings
// and cells as the screen prints them. The result and steps screens fill it from the same computation they
// draw, and each of the writers (report/report_writers.h) lays it out in a format of its own. Texts are
// UTF-8.
namespace report {

// A cell picked out on the screen: changed by the step shown, or the element found to be zero.
enum class Mark { None, Changed, Zero };

struct Cell {
  std::string text;  // as printed: a number with '.' as its decimal point, or words; empty where nothing is shown
  bool number = false;
  Mark mark = Mark::None;
};

Cell Number(std::string printed, Mark mark = Mark::None);
Cell Words(std::string text);

struct Table {
  std::vector<std::string> headings;
  std::vector<std::vector<Cell>> rows;
};

// One piece of a screen, in the order the screen shows them.
struct Block {
  enum class Kind { Line, Message, Table };
  Kind kind = Kind::Line;
  std::string text;  // a line or a message
  Table table;
};

struct Screen {
  std::string title;
  std::vector<Block> blocks;
  // The screen's rows as it shows them, without trailing blanks and blank rows at either end: the text.
  std::vector<std::string> rows;

  void AddLine(std::string text);
  void AddMessage(std::string text);
  Table& AddTable(std::vector<std::string> headings);
};

struct Report {
  std::string title;
  std::vector<Screen> screens;
};

}  // namespace report
