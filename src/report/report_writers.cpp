/*
 * Turns a format's name into a Format and passes a report to the one writer that handles it, so
 * callers need none of the writers directly.
 */
#include "report/report_writers.h"

namespace report {

// Names match exactly, case included: "csv" is found, "CSV" gives nullopt.
std::optional<Format> FormatNamed(std::string_view name) {
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "markdown") return Format::Markdown;
  if (name == "latex") return Format::Latex;
  if (name == "json") return Format::Json;
  return std::nullopt;
}

std::string Write(const Report& report, Format format) {
  switch (format) {
    case Format::Text: return WriteText(report);
    case Format::Csv: return WriteCsv(report);
    case Format::Markdown: return WriteMarkdown(report);
    case Format::Latex: return WriteLatex(report);
    case Format::Json: return WriteJson(report);
  }
  return "";
}

}  // namespace report
