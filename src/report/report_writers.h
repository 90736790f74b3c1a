#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "report/screen_report.h"

// The report's formats, each written by a writer of its own, as UTF-8. The text is the screens' rows, one
// screen after another; the others carry the report's structure, with numbers as the screen prints them.
namespace report {

enum class Format { Text, Csv, Markdown, Latex, Json };

std::optional<Format> FormatNamed(std::string_view name);

std::string WriteText(const Report& report);
std::string WriteCsv(const Report& report);
std::string WriteMarkdown(const Report& report);
std::string WriteLatex(const Report& report);
std::string WriteJson(const Report& report);

std::string Write(const Report& report, Format format);

// One screen as a screen reader should say it: words and numbers, no box lines.
std::string ReadAloud(const Screen& screen);

}  // namespace report
