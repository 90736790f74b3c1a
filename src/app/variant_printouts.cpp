#include "app/variant_printouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line_variants.h"
#include "app/print_results.h"
#include "formula/formula.h"
#include "platform/cp866.h"
#include "variant/current_variant.h"

namespace {

constexpr std::string_view kProgramName = "numerical-methods: ";

// A variant's system typed into the Gauss entry as it would be typed by hand, each number in a text
// that reads back as the same number.
std::vector<std::string> TypedNumbers(const GaussVariant& gauss) {
  std::vector<std::string> numbers;
  for (const Real number : gauss.numbers) numbers.push_back(FormulaNumberText(number));
  return numbers;
}

Printed PrintVariant(const CommandLine& commandLine, const Variant& variant) {
  CurrentVariant = variant;
  Printed printed =
      commandLine.printout == Printout::Gauss && !commandLine.variantFile.empty()
          ? PrintGauss(TypedNumbers(*variant.gauss), variant.gauss->pivot || commandLine.pivot, commandLine.steps)
          : PrintAsAsked(commandLine, nullptr);
  CurrentVariant = Variant();
  return printed;
}

std::string WhyNotPrinted(const CommandLine& commandLine, const std::vector<Variant>& variants) {
  const std::string method(VariantMethodKey(MethodOf(commandLine.printout)));
  if (variants.empty() && commandLine.variantFile.empty()) return "--print: the options give no " + method + " variant";
  if (variants.empty()) return commandLine.variantFile + ": ни в одном варианте нет " + method;
  if (commandLine.printout == Printout::Plot && variants.size() > 1) {
    return "--print plot: one picture, of one variant: name it with --name";
  }
  return "";
}

}  // namespace

int RunVariantPrintouts(const CommandLine& commandLine, std::FILE* output, std::FILE* errors) {
  std::vector<Variant> variants;
  std::string error;
  if (!ReadCommandLineVariants(commandLine, variants, error)) {
    WriteVariantError(errors, error);
    return kUsageExitCode;
  }
  variants.erase(
      std::remove_if(variants.begin(), variants.end(),
                     [&](const Variant& variant) { return !Holds(variant, MethodOf(commandLine.printout)); }),
      variants.end());
  if (const std::string why = WhyNotPrinted(commandLine, variants); !why.empty()) {
    WriteVariantError(errors, std::string(kProgramName) + why);
    return kUsageExitCode;
  }
  int exitCode = kPrintedRootsExitCode;
  for (const Variant& variant : variants) {
    Printed printed = PrintVariant(commandLine, variant);
    // A file's variants each under their name; the one --name names alone, as the options' variant. The
    // text names it on a row of its own, the other formats in the report's title.
    if (commandLine.variantName.empty() && !variant.name.empty() && printed.error.empty() &&
        !printed.report.screens.empty()) {
      std::vector<std::string>& first = printed.report.screens.front().rows;
      first.insert(first.begin(), "[" + variant.name + "]");
      if (&variant != &variants.back()) printed.report.screens.back().rows.emplace_back();
      printed.report.title += " [" + variant.name + "]";
    }
    const int written = WritePrinted(printed, commandLine.format, output, errors);
    if (written != kPrintedRootsExitCode && written != kPrintedMessageExitCode) return written;
    exitCode = std::max(exitCode, written);
  }
  return exitCode;
}
