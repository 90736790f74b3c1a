#include "platform/cp866.h"

#include <array>
#include <cstdint>

#include "platform/cp866_table.h"

namespace platform {
namespace {

// The code of each code point below kDirectCodePoints, or kNoCode: every Cyrillic letter, box line, block
// and shade is among them. Text is converted on every draw of a line, and a hash lookup a character cost
// a hover change a fifth of its time.
constexpr char32_t kDirectCodePoints = 0x2600;
constexpr std::int16_t kNoCode = -1;

const std::array<std::int16_t, kDirectCodePoints>& DirectCodes() {
  static const auto codes = [] {
    std::array<std::int16_t, kDirectCodePoints> codes;
    codes.fill(kNoCode);
    // Downwards: where two codes show one code point, the first is its code.
    for (int code = 255; code >= 0; --code) {
      if (kCp866CodePoints[code] < kDirectCodePoints) codes[kCp866CodePoints[code]] = static_cast<std::int16_t>(code);
    }
    return codes;
  }();
  return codes;
}

// Decodes one UTF-8 sequence at text[at]; a broken one stands for U+FFFD and takes one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  int length = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (length == 0) return lead;
  if (length < 0 || at + length > text.size()) return 0xFFFD;
  char32_t codePoint = lead & (0x3F >> length);
  for (int i = 0; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  at += length;
  return codePoint;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | codePoint >> 6);
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | codePoint >> 12);
    out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | codePoint >> 18);
    out += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

char32_t UnicodeOfCp866(std::uint8_t character) { return kCp866CodePoints[character]; }

std::optional<std::uint8_t> Cp866OfUnicode(char32_t codePoint) {
  if (codePoint < kDirectCodePoints) {
    const std::int16_t code = DirectCodes()[codePoint];
    if (code == kNoCode) return std::nullopt;
    return static_cast<std::uint8_t>(code);
  }
  for (int code = 0; code < 256; ++code) {  // the few symbols beyond: smileys, suits, arrows
    if (kCp866CodePoints[code] == codePoint) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

std::string Cp866OfUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    out += static_cast<char>(Cp866OfUnicode(DecodeUtf8(utf8, at)).value_or('?'));
  }
  return out;
}

std::u32string UnicodeOfUtf8(std::string_view utf8) {
  std::u32string out;
  for (std::size_t at = 0; at < utf8.size();) out += DecodeUtf8(utf8, at);
  return out;
}

std::string Utf8OfCp866(std::string_view cp866) {
  std::string out;
  for (const char character : cp866) AppendUtf8(out, UnicodeOfCp866(static_cast<std::uint8_t>(character)));
  return out;
}

}  // namespace platform
