/*
 * Turns the variant options of the command line into a list of Variant objects.
 * ReadCommandLineVariants chooses the source, a file ahead of keys, and ReadFileVariants narrows a
 * file's list to the name asked for. Failures travel back as text in the error argument, get the
 * program's name in one place, and can then go to WriteVariantError for output.
 */
#include "app/command_line_variants.h"

#include <optional>

#include "platform/quoted_word.h"
#include "platform/terminal/terminal_charset.h"
#include "variant/variant_file.h"

namespace {

constexpr std::string_view kProgramName = "numerical-methods: ";

bool ReadFileVariants(const CommandLine& commandLine, std::vector<Variant>& variants, std::string& error) {
  // Read into a local list first, so a file that fails to read or lacks the name leaves the
  // caller's list as it was.
  std::vector<Variant> read;
  if (!ReadVariantFile(commandLine.variantFile, read, error)) return false;
  if (commandLine.variantName.empty()) {
    variants = std::move(read);
    return true;
  }
  // The first match ends the search: of two variants with the same name, the earlier one is taken.
  for (Variant& variant : read) {
    if (variant.name != commandLine.variantName) continue;
    variants = {std::move(variant)};
    return true;
  }
  error = commandLine.variantFile + ": нет варианта " + commandLine.variantName;
  return false;
}

}  // namespace

VariantMethod MethodOf(Printout printout) {
  switch (printout) {
    case Printout::Gauss: return VariantMethod::kGauss;
    case Printout::Newton:
    case Printout::Plot: return VariantMethod::kNewton;
    case Printout::RungeKutta: return VariantMethod::kRungeKutta;
  }
  return VariantMethod::kNewton;
}

bool Holds(const Variant& variant, VariantMethod method) {
  switch (method) {
    case VariantMethod::kGauss: return variant.gauss.has_value();
    case VariantMethod::kNewton: return variant.newton.has_value();
    case VariantMethod::kRungeKutta: return variant.rungeKutta.has_value();
  }
  return false;
}

bool GivesVariant(const CommandLine& commandLine) {
  return !commandLine.variantFile.empty() || !commandLine.variantSettings.empty();
}

bool ReadCommandLineVariants(const CommandLine& commandLine, std::vector<Variant>& variants, std::string& error) {
  variants.clear();
  bool read = true;
  if (!commandLine.variantFile.empty()) {
    read = ReadFileVariants(commandLine, variants, error);
  } else if (!commandLine.variantSettings.empty()) {
    // The keys belong to the method printed where they name none.
    std::optional<VariantMethod> method;
    // Only a printout fixes the method; with Run it stays empty, and ReadVariant gets no default.
    if (commandLine.action == CommandLine::Action::Print) method = MethodOf(commandLine.printout);
    // The element is added before its keys are read and stays on failure, so the list counts only
    // when true is returned.
    read = ReadVariant(commandLine.variantSettings, method, variants.emplace_back(), error);
  }
  if (!read) error = std::string(kProgramName) + error;
  return read;
}

void WriteVariantError(std::FILE* errors, const std::string& error) {
  const platform::TerminalCharset charset;
  std::fprintf(errors, "%s\n", platform::Printable(charset.EncodeText(error)).c_str());
}
