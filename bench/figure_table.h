#pragma once

#include <map>
#include <string>
#include <vector>

// The programs measured side by side: ours first, the peers after it. The window's benchmark sets ours in
// its window beside an SDL window that draws nothing, a minimal X program and ours in a terminal; a
// benchmark of a change sets ours beside the build from before it.
enum class Subject { Ours, Dialog, Whiptail, MinimalX, Terminal, Before, IdleSdl };

// The median of the values, 0 for none.
double Median(std::vector<double> values);
// The value that this fraction of the values does not exceed (nearest rank).
double Percentile(std::vector<double> values, double fraction);

// Figures collected over several runs, printed as a Markdown table with each subject's median and
// the ratio of ours to the first peer's.
class FigureTable {
 public:
  // One run's value of a figure; the rows keep the order in which they were first recorded.
  void Record(const std::string& figure, int decimals, Subject subject, double value);
  void Print() const;

 private:
  struct Row {
    std::string figure;
    int decimals;
    std::map<Subject, std::vector<double>> values;
  };
  static std::string Formatted(const Row& row, Subject subject);
  static std::string Ratio(const Row& row, Subject peer);

  std::vector<Row> rows_;
};
