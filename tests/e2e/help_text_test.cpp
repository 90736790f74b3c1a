// --help and --version as a user's shell prints them: in the language and charset of the user's locale.
#include <iconv.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/help_text.h"
#include "program_on_terminal.h"

namespace {

// What the program writes to standard output, started with the option and the locale's variables
// given (the others unset).
std::string OutputWith(const std::string& option, const std::string& variables) {
  const std::string command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + variables +
                              " LOCPATH=" TEST_LOCALES " " + e2e::ProgramPath() + " " + option;
  FILE* program = popen(command.c_str(), "r");
  if (!program) return "";
  std::string output;
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, program)) > 0;) output.append(buffer, read);
  EXPECT_EQ(pclose(program), 0) << command;
  return output;
}

std::string OutputOf(const std::string& option, const std::string& locale) {
  return OutputWith(option, "LC_ALL=" + locale);
}

std::string InCharset(const std::string& utf8, const char* charset) {
  const iconv_t converter = iconv_open(charset, "UTF-8");
  std::string out(utf8.size() * 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* outPointer = out.data();
  std::size_t outLeft = out.size();
  EXPECT_NE(iconv(converter, &in, &inLeft, &outPointer, &outLeft), static_cast<std::size_t>(-1)) << charset;
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

TEST(HelpText, ComesInTheLocalesCharset) {
  struct Case {
    const char* locale;
    const char* charset;
  };
  for (const Case& c : {Case{"ru_RU.UTF-8", "UTF-8"}, Case{"ru_RU.KOI8-R", "KOI8-R"}, Case{"ru_RU.IBM866", "CP866"}}) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(OutputOf("--help", c.locale), InCharset(HelpText(Language::Russian), c.charset));
    EXPECT_EQ(OutputOf("--version", c.locale), InCharset(VersionText(Language::Russian), c.charset));
  }
  EXPECT_EQ(OutputOf("--help", "C.UTF-8"), HelpText(Language::English));
}

// The language as gettext chooses it: LC_ALL, else LC_MESSAGES, else LANG names the locale; LANGUAGE
// goes before it, but not in the C locale; a locale that is not installed is the C locale.
TEST(HelpText, ComesInTheLanguageThatTheLocalesVariablesChoose) {
  struct Case {
    const char* variables;
    Language language;
  };
  for (const Case& c :
       {Case{"LANG=ru_RU.UTF-8", Language::Russian}, Case{"LC_MESSAGES=ru_RU.UTF-8 LANG=C.UTF-8", Language::Russian},
        Case{"LC_MESSAGES=C.UTF-8 LANG=ru_RU.UTF-8", Language::English},
        Case{"LC_ALL=C.UTF-8 LC_MESSAGES=ru_RU.UTF-8", Language::English},
        Case{"LC_ALL=ru_RU.UTF-8 LANGUAGE=en", Language::English},
        Case{"LANG=ru_RU.UTF-8 LANGUAGE=de:en:ru", Language::English},
        Case{"LC_ALL=C.UTF-8 LANGUAGE=ru", Language::English}, Case{"LC_ALL=ru_RU.NOT-INSTALLED", Language::English}}) {
    SCOPED_TRACE(c.variables);
    const std::string output = OutputWith("--version", c.variables);
    const bool russian = output.find("Лицензия MIT") != std::string::npos;
    const bool english = output.find("License MIT") != std::string::npos;
    EXPECT_TRUE(russian != english) << output;
    EXPECT_EQ(russian, c.language == Language::Russian) << output;
  }
}

// Where the charset has no Cyrillic the name comes in the screen's Latin stand-ins.
TEST(HelpText, WithoutCyrillicInTheCharsetTheNameTakesTheScreensStandIns) {
  EXPECT_NE(OutputOf("--version", "C").find("Copyright (C) 2026 The CISLENNYE METODY authors\n"), std::string::npos);
}

}  // namespace
