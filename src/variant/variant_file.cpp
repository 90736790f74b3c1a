/*
 * Reads the text of a variant file in two passes. The first takes it line by line and gathers the
 * settings under their [name]; the second has ReadVariant turn each section into a variant. The
 * first refusal stops the reading with its message in error_, and the caller's variants are
 * replaced only once all sections have been read.
 */
#include "variant/variant_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "variant/variant_settings.h"

namespace {

// The "\r" is cut as a blank, so lines ending in "\r\n" read like those ending in "\n".
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A variant's [name] and its settings, as the lines give them.
struct Section {
  std::string name;
  std::string origin;  // the line of its [name], "" for the file without one
  std::vector<VariantSetting> settings;
};

class VariantFileReader {
 public:
  explicit VariantFileReader(std::string_view fileName) : fileName_(fileName) {}

  bool Read(std::string_view text, std::vector<Variant>& variants) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark some editors write
    // Blank and comment lines are counted too, so the number in an error is the line an editor
    // shows.
    for (int number = 1; !text.empty(); ++number) {
      const std::size_t end = text.find('\n');
      if (!ReadLine(text.substr(0, end), number)) return false;
      // Without a closing newline the rest of the text is the last line.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (sections_.empty()) return Refuse(std::string(fileName_), "нет ни одного варианта");
    std::vector<Variant> read;
    for (const Section& section : sections_) {
      Variant variant;
      variant.name = section.name;
      // Only a named section can be empty: the one without a name is made together with its first
      // setting.
      if (section.settings.empty())
        return Refuse(section.origin, "в варианте " + section.name + " нет ни одного ключа");
      // No method is passed as a fallback, so each section must give at least one method's own
      // key.
      if (!ReadVariant(section.settings, std::nullopt, variant, error_)) return false;
      read.push_back(std::move(variant));
    }
    variants = std::move(read);
    return true;
  }

  const std::string& Error() const { return error_; }

 private:
  bool ReadLine(std::string_view line, int number) {
    const std::string origin = std::string(fileName_) + ", строка " + std::to_string(number);
    // The comment goes first, so "#" cannot be part of a name or a value.
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) return true;
    if (line.front() == '[') return ReadName(line, origin);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Refuse(origin, "нет знака = между ключом и значением");
    const std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty()) return Refuse(origin, "нет ключа перед =");
    // A key before any [name] opens the section without a name; its empty origin is how ReadName
    // recognises it.
    if (sections_.empty()) sections_.push_back({"", "", {}});
    sections_.back().settings.push_back({std::string(key), std::string(line.substr(equals + 1)), origin});
    return true;
  }

  bool ReadName(std::string_view line, const std::string& origin) {
    // A lone "[" is refused here too, so the line has at least two characters when size() - 2 is
    // taken below.
    if (line.back() != ']') return Refuse(origin, "нет закрывающей ] после имени варианта");
    const std::string name(Trimmed(line.substr(1, line.size() - 2)));
    if (name.empty()) return Refuse(origin, "нет имени варианта между [ и ]");
    // Keys before the first [name] made the file one variant without a name.
    if (!sections_.empty() && sections_.front().origin.empty()) {
      return Refuse(sections_.front().settings.front().origin, "ключ до первого [имени] варианта");
    }
    for (const Section& section : sections_) {
      if (section.name == name) return Refuse(origin, "вариант " + name + " уже есть: " + section.origin);
    }
    sections_.push_back({name, origin, {}});
    return true;
  }

  bool Refuse(const std::string& origin, const std::string& what) {
    error_ = origin + ": " + what;
    return false;
  }

  // A view, so the name passed in must outlive the reader.
  std::string_view fileName_;
  std::vector<Section> sections_;
  std::string error_;
};

}  // namespace

bool ReadVariantText(std::string_view text, std::string_view fileName, std::vector<Variant>& variants,
                     std::string& error) {
  VariantFileReader reader(fileName);
  if (!reader.Read(text, variants)) {
    error = reader.Error();
    return false;
  }
  return true;
}

bool ReadVariantFile(const std::string& path, std::vector<Variant>& variants, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    error = path + ": не читается: " + std::strerror(errno);
    return false;
  }
  return ReadVariantText(text.str(), path, variants, error);
}
