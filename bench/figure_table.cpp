/*
 * Collects measured values per figure and subject and reduces them to text only when the table is
 * printed. Record files each value under its row, and Print picks the columns from what was
 * recorded, then has Formatted and Ratio take medians cell by cell. The raw values stay in the
 * rows, so printing changes nothing and more can be recorded afterwards.
 */
#include "figure_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // Four values average indices 1 and 2; five take index 2.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  // Ranks count from 1: half of five values gives ceil(2.5) = 3, so index 2. The clamp keeps a
  // fraction of 0 from wrapping below the first index.
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

namespace {

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

std::string FigureTable::Formatted(const Row& row, Subject subject) {
  const auto values = row.values.find(subject);
  return values == row.values.end() ? "—" : Number(Median(values->second), row.decimals);
}

// Three significant digits, for ratios far from 1 as well.
std::string FigureTable::Ratio(const Row& row, Subject peer) {
  if (!row.values.contains(Subject::Ours) || !row.values.contains(peer)) return "—";
  const double theirs = Median(row.values.at(peer));
  if (theirs == 0) return "—";
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", Median(row.values.at(Subject::Ours)) / theirs);
  return text;
}

void FigureTable::Record(const std::string& figure, int decimals, Subject subject, double value) {
  auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& each) { return each.figure == figure; });
  // The decimals of the first call stay with the row; later calls' are ignored. insert returns a
  // fresh iterator, since growing the vector invalidates the old one.
  if (row == rows_.end()) row = rows_.insert(rows_.end(), Row{figure, decimals, {}});
  row->values[subject].push_back(value);
}

// A subject's column is printed when it has a figure; the ratio when ours and a peer's both do.
void FigureTable::Print() const {
  // This order sets the columns and which peer comes first for the ratio.
  const Subject subjects[] = {Subject::Ours,     Subject::Dialog,   Subject::Whiptail, Subject::IdleSdl,
                              Subject::MinimalX, Subject::Terminal, Subject::Before};
  // Indexed by the enum's value, so it follows the order of Subject, not that of the array above.
  const char* names[] = {
      "ours", "dialog", "whiptail", "minimal X program", "ours in a terminal", "before", "SDL window drawing nothing"};
  std::vector<Subject> shown;
  for (const Subject subject : subjects) {
    if (std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) { return row.values.contains(subject); })) {
      shown.push_back(subject);
    }
  }
  const bool withRatio = shown.size() > 1 && shown[0] == Subject::Ours;
  std::string header = "| figure |", rule = "| --- |";
  for (const Subject subject : shown) {
    header += std::string(" ") + names[static_cast<int>(subject)] + " |";
    rule += " ---: |";
  }
  if (withRatio) {
    header += std::string(" ours ÷ ") + names[static_cast<int>(shown[1])] + " |";
    rule += " ---: |";
  }
  std::printf("%s\n%s\n", header.c_str(), rule.c_str());
  for (const Row& row : rows_) {
    std::string line = "| " + row.figure + " |";
    for (const Subject subject : shown) line += " " + Formatted(row, subject) + " |";
    // The peer is the same for every row; a row without its figure gets a dash.
    if (withRatio) line += " " + Ratio(row, shown[1]) + " |";
    std::printf("%s\n", line.c_str());
  }
}
