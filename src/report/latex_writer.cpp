#include "report/report_writers.h"

#include <string_view>
#include <vector>

namespace report {
namespace {

// What a character of the screens' texts is in LaTeX with the T2A encoding: LaTeX's own characters escaped,
// and the signs that T2A lacks as mathematics.
struct Replacement {
  std::string_view utf8;
  std::string_view latex;
};
constexpr Replacement kReplacements[] = {
    {"\\", "\\textbackslash{}"},
    {"{", "\\{"},
    {"}", "\\}"},
    {"$", "\\$"},
    {"&", "\\&"},
    {"#", "\\#"},
    {"%", "\\%"},
    {"_", "\\_"},
    {"^", "\\textasciicircum{}"},
    {"~", "\\textasciitilde{}"},
    {"<", "\\ensuremath{<}"},
    {">", "\\ensuremath{>}"},
    {"|", "\\ensuremath{|}"},
    {"√", "\\ensuremath{\\surd}"},
    {"·", "\\ensuremath{\\cdot}"},
    {"∙", "\\ensuremath{\\cdot}"},
    {"×", "\\ensuremath{\\times}"},
    {"−", "\\ensuremath{-}"},
    {"′", "\\ensuremath{'}"},
    {"π", "\\ensuremath{\\pi}"},
    {"Δ", "\\ensuremath{\\Delta}"},
    {"≥", "\\ensuremath{\\geq}"},
    {"≤", "\\ensuremath{\\leq}"},
    {"→", "\\ensuremath{\\rightarrow}"},
    {"←", "\\ensuremath{\\leftarrow}"},
    {"²", "\\ensuremath{^2}"},
    {"₀", "\\ensuremath{_0}"},
    {"₁", "\\ensuremath{_1}"},
    {"₂", "\\ensuremath{_2}"},
    {"₃", "\\ensuremath{_3}"},
    {"₄", "\\ensuremath{_4}"},
    {"ₖ", "\\ensuremath{_k}"},
    {"—", "---"},
    {"─", "---"},
    {"–", "--"},
    {"…", "\\ldots{}"},
};

std::string Escaped(std::string_view text) {
  std::string latex;
  while (!text.empty()) {
    bool replaced = false;
    for (const Replacement& replacement : kReplacements) {
      if (text.substr(0, replacement.utf8.size()) == replacement.utf8) {
        latex += replacement.latex;
        text.remove_prefix(replacement.utf8.size());
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      latex += text.front();
      text.remove_prefix(1);
    }
  }
  return latex;
}

std::string CellText(const Cell& cell) {
  const std::string text = Escaped(cell.text);
  switch (cell.mark) {
    case Mark::None: return text;
    case Mark::Changed: return "\\textbf{" + text + "}";
    case Mark::Zero: return "\\fbox{\\textbf{" + text + "}}";
  }
  return text;
}

std::string TableRow(const std::vector<std::string>& cells) {
  std::string row;
  // An empty first cell, as a row label's heading, still has its column.
  for (std::size_t at = 0; at < cells.size(); ++at) row += (at == 0 ? "" : " & ") + cells[at];
  return row + " \\\\\n";
}

std::string TableText(const Table& table) {
  std::string columns;
  std::vector<std::string> headings;
  for (std::size_t column = 0; column < table.headings.size(); ++column) {
    const bool numbers = !table.rows.empty() && column < table.rows.front().size() && table.rows.front()[column].number;
    columns += numbers ? "r" : "l";
    headings.push_back(Escaped(table.headings[column]));
  }
  std::string text = "\\begin{tabular}{" + columns + "}\n\\hline\n" + TableRow(headings) + "\\hline\n";
  for (const std::vector<Cell>& row : table.rows) {
    std::vector<std::string> cells;
    for (const Cell& cell : row) cells.push_back(CellText(cell));
    text += TableRow(cells);
  }
  return text + "\\hline\n\\end{tabular}\n";
}

}  // namespace

// A whole document for pdflatex, in Russian: the report's title as its section, each screen a subsection with
// its lines as paragraphs, its messages in bold and its tables as tabulars; a changed cell in bold, the zero
// element boxed.
std::string WriteLatex(const Report& report) {
  std::string latex =
      "\\documentclass[a4paper]{article}\n"
      "\\usepackage[T2A]{fontenc}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[russian]{babel}\n"
      "\\usepackage[margin=2cm]{geometry}\n"
      "\\begin{document}\n"
      "\\section*{" +
      Escaped(report.title) + "}\n";
  for (const Screen& screen : report.screens) {
    latex += "\n\\subsection*{" + Escaped(screen.title) + "}\n";
    for (const Block& block : screen.blocks) {
      switch (block.kind) {
        case Block::Kind::Line: latex += "\\noindent " + Escaped(block.text) + "\\par\n"; break;
        case Block::Kind::Message: latex += "\\noindent\\textbf{" + Escaped(block.text) + "}\\par\n"; break;
        case Block::Kind::Table: latex += "\\medskip\\noindent\n" + TableText(block.table) + "\\medskip\n"; break;
      }
    }
  }
  return latex + "\\end{document}\n";
}

}  // namespace report
