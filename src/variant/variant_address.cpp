/*
 * Converts between a variant and the query of an address. Reading splits the query at "&", decodes
 * keys and values and returns plain settings, without asking whether a key is known or a value
 * makes sense. Writing goes through the methods the variant holds, and QueryWriter joins their
 * keys and encoded values.
 */
#include "variant/variant_address.h"

#include <cstdio>

#include "formula/formula.h"

namespace {

// Becomes the origin of each setting, so that errors found later still name the address.
constexpr std::string_view kOrigin = "адрес";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%5E" gives 5 * 16 + 14 = 94, which is "^"; "%5" at the end or "%G1" fails.
bool Decoded(std::string_view text, std::string& decoded) {
  decoded.clear();
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      decoded += text[at];
      continue;
    }
    const int high = at + 1 < text.size() ? HexDigit(text[at + 1]) : -1;
    const int low = at + 2 < text.size() ? HexDigit(text[at + 2]) : -1;
    if (high < 0 || low < 0) return false;
    decoded += static_cast<char>(high * 16 + low);
    at += 2;
  }
  return true;
}

// Letters, digits and the signs of formulas that an address carries as they are; "+" too, which the
// page reads back as a plus.
bool Plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.~*()+,/!").find(c) != std::string_view::npos;
}

std::string Encoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (Plain(c)) {
      encoded += c;
    } else {
      // Room for "%", two digits and the closing zero. The cast keeps bytes above 127 from turning
      // into negative numbers with more digits.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
      encoded += escape;
    }
  }
  return encoded;
}

class QueryWriter {
 public:
  // With Newton and Gauss set the sum is 2, so keys are written as "newton.x0"; with one method
  // "x0" is enough.
  explicit QueryWriter(const Variant& variant)
      : qualified_(variant.newton.has_value() + variant.rungeKutta.has_value() + variant.gauss.has_value() > 1) {}

  // Must come before the method's other keys, since Key takes its prefix from method_.
  void Method(VariantMethod method, std::string_view value) {
    method_ = method;
    Add(VariantMethodKey(method), value);
  }
  void Key(std::string_view key, std::string_view value) {
    Add(qualified_ ? std::string(VariantMethodKey(method_)) + "." + std::string(key) : std::string(key), value);
  }
  void Number(std::string_view key, Real value) { Key(key, FormulaNumberText(value)); }

  const std::string& Query() const { return query_; }

 private:
  // Only the value is encoded, so an "&" or "=" inside it cannot be taken for a separator.
  void Add(std::string_view key, std::string_view value) {
    if (!query_.empty()) query_ += '&';
    query_ += std::string(key) + "=" + Encoded(value);
  }

  bool qualified_;
  VariantMethod method_ = VariantMethod::kNewton;
  std::string query_;
};

}  // namespace

bool ReadAddressQuery(std::string_view query, std::vector<VariantSetting>& settings, std::string& error) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  // Collected apart, so that settings stays as it was when a later part is refused.
  std::vector<VariantSetting> read;
  while (!query.empty()) {
    const std::string_view part = query.substr(0, query.find('&'));
    // Drops the part with its "&"; the minimum covers the last part, which has none after it.
    query.remove_prefix(std::min(query.size(), part.size() + 1));
    if (part.empty()) continue;
    // The first "=" divides, so any further one belongs to the value.
    const std::size_t equals = part.find('=');
    VariantSetting setting{"", "", std::string(kOrigin)};
    if (equals == std::string_view::npos || !Decoded(part.substr(0, equals), setting.key) ||
        !Decoded(part.substr(equals + 1), setting.value)) {
      error = std::string(kOrigin) + ": не прочесть " + std::string(part);
      return false;
    }
    read.push_back(std::move(setting));
  }
  settings = std::move(read);
  return true;
}

std::string VariantQuery(const Variant& variant) {
  QueryWriter writer(variant);
  if (const auto& newton = variant.newton) {
    writer.Method(VariantMethod::kNewton, newton->formula);
    writer.Number("x0", newton->x0);
    writer.Number("eps", newton->eps);
    if (newton->from) writer.Number("from", *newton->from);
    if (newton->to) writer.Number("to", *newton->to);
  }
  if (const auto& rungeKutta = variant.rungeKutta) {
    writer.Method(VariantMethod::kRungeKutta, rungeKutta->formula);
    writer.Number("x0", rungeKutta->x0);
    writer.Number("y0", rungeKutta->y0);
    writer.Number("h", rungeKutta->h);
    if (rungeKutta->to) writer.Number("to", *rungeKutta->to);
    if (rungeKutta->count) writer.Key("count", std::to_string(*rungeKutta->count));
    // An exact left out reads back as none, because reading the formula clears the PC's own
    // solution.
    if (!rungeKutta->exact.empty()) writer.Key("exact", rungeKutta->exact);
  }
  if (const auto& gauss = variant.gauss) {
    std::string numbers;
    for (const Real number : gauss->numbers) numbers += (numbers.empty() ? "" : " ") + FormulaNumberText(number);
    writer.Method(VariantMethod::kGauss, numbers);
    // Without the key, pivot reads back as its default, false.
    if (gauss->pivot) writer.Key("pivot", "yes");
  }
  return writer.Query();
}
