#include "platform/terminal/terminal_charset.h"

#include <langinfo.h>
#include <wchar.h>

#include <cerrno>
#include <string_view>

#include "platform/cp866.h"

namespace platform {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The ASCII stand-in of each character of code page 866's upper half, 80h..FFh in order, one cell
// each: Cyrillic as ISO 9 transliterates it with the diacritics dropped (Ж Z, Ч C, Ш S, Я A,
// Ъ ", Ь '), shades as . : #, box lines as - | and + where they meet, blocks as #.
constexpr std::string_view kAsciiStandIns =
    "ABVGDEZZIJKLMNOP"   // 80h  А..П
    "RSTUFHCCSS\"Y'EUA"  // 90h  Р..Я
    "abvgdezzijklmnop"   // A0h  а..п
    ".:#|++++++|+++++"   // B0h  ░▒▓ │┤╡╢╖╕╣║╗╝╜╛┐
    "++++-++++++++-++"   // C0h  └┴┬├─┼╞╟╚╔╩╦╠═╬╧
    "+++++++++++#####"   // D0h  ╨╤╥╙╘╒╓╫╪┘┌ █▄▌▐▀
    "rstufhccss\"y'eua"  // E0h  р..я
    "EeEeIiUuo..VN*# ";  // F0h  ЁёЄєЇїЎў°∙·√№¤■ and the no-break space
static_assert(kAsciiStandIns.size() == 128);

wchar_t GlyphFor(std::uint8_t character) {
  const char32_t unicode = UnicodeOfCp866(character);
  if (unicode < 0x20 || unicode == 0x7F) return L' ';
  if (TerminalCharset::Shows(unicode)) return static_cast<wchar_t>(unicode);
  return static_cast<wchar_t>(character >= 0x80 ? kAsciiStandIns[character - 0x80] : '?');
}

// Converts all of `in`; where a character has no form in the target, `substitute` stands for it and
// the input goes on after one byte (after one whole UTF-8 character when `in` is UTF-8).
std::string Convert(iconv_t converter, std::string_view in, bool inIsUtf8, std::string_view substitute) {
  std::string out;
  char buffer[256];
  char* inPointer = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    char* outPointer = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    out += substitute;  // EILSEQ, or EINVAL for a character cut short at the end
    do {
      ++inPointer;
      --inLeft;
    } while (inIsUtf8 && inLeft > 0 && (static_cast<unsigned char>(*inPointer) & 0xC0) == 0x80);
  }
  return out;
}

// A charset that iconv does not know (every charset of the C library's locales it does) is taken for ASCII.
iconv_t OpenFromUtf8(const std::string& codeset) {
  const iconv_t converter = iconv_open(codeset.c_str(), "UTF-8");
  return converter != kNoConverter ? converter : iconv_open("ASCII", "UTF-8");
}

}  // namespace

TerminalCharset::TerminalCharset()
    : codeset_(nl_langinfo(CODESET)),
      utf8_(codeset_ == "UTF-8"),
      fromUtf8_(utf8_ ? kNoConverter : OpenFromUtf8(codeset_)) {
  for (int character = 0; character < 256; ++character) {
    glyphs_[character] = GlyphFor(static_cast<std::uint8_t>(character));
  }
}

TerminalCharset::~TerminalCharset() {
  if (fromUtf8_ != kNoConverter) iconv_close(fromUtf8_);
}

bool TerminalCharset::Shows(char32_t character) {
  // The C library knows a width only for the characters of the locale's charset.
  return wcwidth(static_cast<wchar_t>(character)) == 1;
}

std::wstring TerminalCharset::GlyphsOf(std::string_view utf8) const {
  std::wstring glyphs;
  for (const char32_t character : UnicodeOfUtf8(utf8)) {
    if (Shows(character)) {
      glyphs += static_cast<wchar_t>(character);
    } else if (character == U'—') {
      glyphs += L'-';
    } else if (character == U'↑' || character == U'↓') {
      glyphs += character == U'↑' ? L'^' : L'v';
    } else if (const std::optional<std::uint8_t> cp866 = Cp866OfUnicode(character)) {
      glyphs += GlyphOf(*cp866);
    } else {
      glyphs += L'?';
    }
  }
  return glyphs;
}

std::string TerminalCharset::EncodeCp866(std::string_view cp866) const {
  std::string utf8;
  for (const char character : cp866) {
    const wchar_t glyph = GlyphOf(static_cast<std::uint8_t>(character));
    // A glyph beyond ASCII is the character itself.
    utf8 += glyph < 0x80 ? std::string(1, static_cast<char>(glyph)) : Utf8OfCp866(std::string_view(&character, 1));
  }
  return Encode(utf8);
}

std::string TerminalCharset::Encode(std::string_view utf8) const {
  if (utf8_) return std::string(utf8);
  return Convert(fromUtf8_, utf8, true, "?");
}

std::string TerminalCharset::EncodeText(std::string_view utf8) const {
  if (utf8_) return std::string(utf8);
  std::string shown;
  for (std::size_t start = 0, end; start < utf8.size(); start = end) {
    end = start + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    const std::string_view character = utf8.substr(start, end - start);
    if (static_cast<unsigned char>(character.front()) < 0x80) {
      shown += character;
      continue;
    }
    // A glyph is the character itself or an ASCII stand-in.
    const wchar_t glyph = GlyphsOf(character).front();
    shown += glyph < 0x80 ? std::string(1, static_cast<char>(glyph)) : std::string(character);
  }
  return Encode(shown);
}

std::array<std::uint8_t, 128> TerminalCharset::Cp866OfHighBytes() const {
  std::array<std::uint8_t, 128> cp866{};
  const iconv_t toUtf32 = iconv_open("UTF-32LE", codeset_.c_str());
  if (toUtf32 == kNoConverter) return cp866;
  for (int byte = 0x80; byte < 0x100; ++byte) {
    const char in = static_cast<char>(byte);
    const std::string out = Convert(toUtf32, std::string_view(&in, 1), false, "");
    if (out.size() != 4) continue;
    const auto unit = [&](int at) { return static_cast<char32_t>(static_cast<unsigned char>(out[at])); };
    const char32_t codePoint = unit(0) | unit(1) << 8 | unit(2) << 16 | unit(3) << 24;
    cp866[byte - 0x80] = Cp866OfUnicode(codePoint).value_or(0);
  }
  iconv_close(toUtf32);
  return cp866;
}

}  // namespace platform
