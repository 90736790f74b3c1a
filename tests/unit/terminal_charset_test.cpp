#include "platform/terminal/terminal_charset.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/cp866.h"

using platform::TerminalCharset;

namespace {

// Code page 866 characters: Ж, ж, ░, ▓, ─, │, ┼, √, №.
constexpr std::uint8_t kZhe = 0x86, kSmallZhe = 0xA6, kLightShade = 0xB0, kDarkShade = 0xB2, kHorizontal = 0xC4,
                       kVertical = 0xB3, kCross = 0xC5, kSquareRoot = 0xFB, kNumero = 0xFC;

// The charset of one locale for the length of a test; the locales other than C and C.UTF-8 are the
// ones the build makes for the tests.
class InLocale {
 public:
  explicit InLocale(const char* locale) {
    setenv("LOCPATH", TEST_LOCALES, 1);
    ok_ = std::setlocale(LC_CTYPE, locale) != nullptr;
  }
  ~InLocale() {
    std::setlocale(LC_CTYPE, "C");
    unsetenv("LOCPATH");
  }
  bool Ok() const { return ok_; }

 private:
  bool ok_;
};

std::string Cp866(std::initializer_list<std::uint8_t> characters) {
  return std::string(characters.begin(), characters.end());
}

TEST(TerminalCharset, Utf8ShowsEveryCharacterAsItself) {
  const InLocale locale("C.UTF-8");
  ASSERT_TRUE(locale.Ok());
  const TerminalCharset charset;
  EXPECT_TRUE(charset.IsUtf8());
  for (int character = 0x20; character < 0x100; ++character) {
    if (character == 0x7F) continue;
    EXPECT_EQ(static_cast<char32_t>(charset.GlyphOf(character)), platform::UnicodeOfCp866(character)) << character;
  }
  EXPECT_EQ(charset.GlyphOf(0x07), L' ');  // a control character would act on the terminal
  EXPECT_EQ(charset.EncodeCp866(Cp866({kZhe, kLightShade})), "Ж░");
}

// KOI8-R has the Cyrillic, the shades and the box lines, but no №; ISO-8859-5 has the Cyrillic and
// № but neither shades nor box lines.
TEST(TerminalCharset, ASingleByteCharsetShowsWhatItHasAndStandInsForTheRest) {
  {
    const InLocale locale("ru_RU.KOI8-R");
    ASSERT_TRUE(locale.Ok());
    const TerminalCharset charset;
    EXPECT_FALSE(charset.IsUtf8());
    EXPECT_EQ(charset.GlyphOf(kZhe), L'Ж');
    EXPECT_EQ(charset.GlyphOf(kLightShade), L'░');
    EXPECT_EQ(charset.GlyphOf(kCross), L'┼');
    EXPECT_EQ(charset.GlyphOf(kSquareRoot), L'√');
    EXPECT_EQ(charset.GlyphOf(kNumero), L'N');
    EXPECT_EQ(charset.EncodeCp866(Cp866({kZhe, kSmallZhe, kLightShade, kNumero, '1'})), "\xF6\xD6\x90N1");
    EXPECT_EQ(charset.Encode("Ж×"), "\xF6?");
    const auto fromTerminal = charset.Cp866OfHighBytes();
    EXPECT_EQ(fromTerminal[0xF6 - 0x80], kZhe);
    EXPECT_EQ(fromTerminal[0xD6 - 0x80], kSmallZhe);
    EXPECT_EQ(fromTerminal[0x90 - 0x80], kLightShade);
  }
  {
    const InLocale locale("ru_RU.ISO-8859-5");
    ASSERT_TRUE(locale.Ok());
    const TerminalCharset charset;
    EXPECT_EQ(charset.GlyphOf(kZhe), L'Ж');
    EXPECT_EQ(charset.GlyphOf(kNumero), L'№');
    EXPECT_EQ(charset.GlyphOf(kLightShade), L'.');
    EXPECT_EQ(charset.GlyphOf(kVertical), L'|');
    EXPECT_EQ(charset.EncodeCp866(Cp866({kZhe, kDarkShade, kHorizontal})), "\xB6#-");
    EXPECT_EQ(charset.Cp866OfHighBytes()[0xB6 - 0x80], kZhe);
    EXPECT_EQ(charset.Cp866OfHighBytes()[0x85 - 0x80], 0);  // a C1 control: no character
  }
}

// ASCII has stand-ins only: one printable character a cell, Cyrillic letter for letter.
TEST(TerminalCharset, AsciiHasAStandInForEveryCharacter) {
  const InLocale locale("C");
  ASSERT_TRUE(locale.Ok());
  const TerminalCharset charset;
  for (int character = 0x20; character < 0x100; ++character) {
    const wchar_t glyph = charset.GlyphOf(character);
    EXPECT_TRUE(glyph >= 0x20 && glyph < 0x7F) << character;
  }
  const std::string menuItem = platform::Cp866OfUtf8("░▒▓ ЧИСЛЕННЫЕ МЕТОДЫ ┌─┐│└┘ Ёж");
  EXPECT_EQ(charset.EncodeCp866(menuItem), ".:# CISLENNYE METODY +-+|++ Ez");
  EXPECT_EQ(charset.Encode("Ж-1"), "?-1");
  for (const std::uint8_t character : charset.Cp866OfHighBytes()) EXPECT_EQ(character, 0);
}

// The hint's dash and arrows, which only UTF-8 has of these charsets, stand in as ASCII; its letters
// as the screen's do.
TEST(TerminalCharset, TextBesideTheScreenKeepsOneCellACharacter) {
  constexpr const char* kHint = "Мышь или ↑↓ и Enter — выбрать";
  struct Case {
    const char* locale;
    const wchar_t* glyphs;
  };
  for (const Case c :
       {Case{"C.UTF-8", L"Мышь или ↑↓ и Enter — выбрать"}, Case{"ru_RU.KOI8-R", L"Мышь или ^v и Enter - выбрать"},
        Case{"C", L"Mys' ili ^v i Enter - vybrat'"}}) {
    const InLocale locale(c.locale);
    ASSERT_TRUE(locale.Ok()) << c.locale;
    const TerminalCharset charset;
    EXPECT_EQ(charset.GlyphsOf(kHint), c.glyphs) << c.locale;
  }
}

// The program's messages and printouts as bytes: each character as the screen would show it, the
// user's own words with them; line ends, tabs and broken UTF-8 as they were or as '?'.
TEST(TerminalCharset, TextBesideTheScreensComesInLettersTheCharsetHas) {
  constexpr const char* kMessage = "задания.txt, строка 5: x0: не число: 1½ — \"два\"\t\n\xFF";
  struct Case {
    const char* locale;
    const char* bytes;
  };
  for (const Case c : {Case{"C.UTF-8", kMessage},
                       Case{"ru_RU.KOI8-R",
                            "\xDA\xC1\xC4\xC1\xCE\xC9\xD1.txt, \xD3\xD4\xD2\xCF\xCB\xC1 5: x0: "
                            "\xCE\xC5 \xDE\xC9\xD3\xCC\xCF: 1? - \"\xC4\xD7\xC1\"\t\n?"},
                       Case{"C", "zadania.txt, stroka 5: x0: ne cislo: 1? - \"dva\"\t\n?"}}) {
    const InLocale locale(c.locale);
    ASSERT_TRUE(locale.Ok()) << c.locale;
    const TerminalCharset charset;
    EXPECT_EQ(charset.EncodeText(kMessage), c.bytes) << c.locale;
  }
}

}  // namespace
