#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Code page 866, the PC's character set, against Unicode.
namespace platform {

char32_t UnicodeOfCp866(std::uint8_t character);
std::optional<std::uint8_t> Cp866OfUnicode(char32_t codePoint);

// A UTF-8 text in code page 866; characters that code page lacks become '?'.
std::string Cp866OfUtf8(std::string_view utf8);
std::string Utf8OfCp866(std::string_view cp866);

// The code points of a UTF-8 text; a broken sequence stands for U+FFFD.
std::u32string UnicodeOfUtf8(std::string_view utf8);

}  // namespace platform
