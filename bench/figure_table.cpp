#include "figure_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void FigureTable::Record(const std::string& figure, int decimals, Subject subject, double value) {
  auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& each) { return each.figure == figure; });
  if (row == rows_.end()) row = rows_.insert(rows_.end(), Row{figure, decimals, {}});
  row->values[subject].push_back(value);
}

void FigureTable::Print() const {
  std::printf("| figure | ours | dialog | whiptail | ours ÷ dialog |\n");
  std::printf("| --- | ---: | ---: | ---: | ---: |\n");
  for (const Row& row : rows_) {
    const auto cell = [&](Subject subject) -> std::string {
      const auto values = row.values.find(subject);
      if (values == row.values.end()) return "—";
      char text[32];
      std::snprintf(text, sizeof text, "%.*f", row.decimals, Median(values->second));
      return text;
    };
    std::string ratio = "—";
    if (row.values.contains(Subject::Ours) && row.values.contains(Subject::Dialog)) {
      const double ours = Median(row.values.at(Subject::Ours));
      const double dialog = Median(row.values.at(Subject::Dialog));
      char text[32];
      if (dialog != 0) {
        std::snprintf(text, sizeof text, "%.2f", ours / dialog);
        ratio = text;
      }
    }
    std::printf("| %s | %s | %s | %s | %s |\n", row.figure.c_str(), cell(Subject::Ours).c_str(),
                cell(Subject::Dialog).c_str(), cell(Subject::Whiptail).c_str(), ratio.c_str());
  }
}
