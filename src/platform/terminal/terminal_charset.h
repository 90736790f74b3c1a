#pragma once

#include <iconv.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The characters of the terminal, which are those of the user's locale (LC_CTYPE, set by the
// program before this is made): UTF-8, or another charset that iconv knows, such as KOI8-R or CP866.
// The PC screen's characters are shown as themselves where the terminal has them in one cell, and as
// plain ASCII stand-ins where it has not, so that the screen keeps its grid and never shows mojibake.
class TerminalCharset {
 public:
  TerminalCharset();
  ~TerminalCharset();
  TerminalCharset(const TerminalCharset&) = delete;
  TerminalCharset& operator=(const TerminalCharset&) = delete;

  bool IsUtf8() const { return utf8_; }

  // True when the terminal shows the character, in a single cell.
  static bool Shows(char32_t character);

  // What the terminal shows for a code page 866 character: itself or its stand-in; a blank for the
  // control characters, which would move the terminal's cursor.
  wchar_t GlyphOf(std::uint8_t character) const { return glyphs_[character]; }

  // UTF-8 text as the terminal shows it, one cell a character: the character itself where it shows,
  // otherwise a stand-in (the dash and the arrows in ASCII, code page 866 characters as GlyphOf has
  // them, '?' for the rest).
  std::wstring GlyphsOf(std::string_view utf8) const;

  // Code page 866 text as the terminal's bytes, each character as GlyphOf shows it.
  std::string EncodeCp866(std::string_view cp866) const;

  // UTF-8 text as the terminal's bytes; a character the terminal lacks becomes '?'.
  std::string Encode(std::string_view utf8) const;

  // What the program writes beside its screens (help, printouts, messages) as the terminal's bytes: each
  // character as GlyphsOf shows it, so that Russian comes out in Latin letters where the charset has no
  // Cyrillic; ASCII, line ends and tabs included, as it is.
  std::string EncodeText(std::string_view utf8) const;

  // The code page 866 character of each byte 80h..FFh that the terminal sends, 0 where there is none:
  // in a charset other than UTF-8 such a byte is a character of its own.
  std::array<std::uint8_t, 128> Cp866OfHighBytes() const;

 private:
  std::string codeset_;
  bool utf8_;
  iconv_t fromUtf8_;  // to the terminal's charset; not opened for UTF-8
  std::array<wchar_t, 256> glyphs_{};
};

}  // namespace platform
