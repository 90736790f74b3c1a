// --help and --version as a user's shell prints them: in the charset of the user's locale.
#include <iconv.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "program_on_terminal.h"

namespace {

// What the program writes to standard output, started with the option in the locale.
std::string OutputOf(const std::string& option, const std::string& locale) {
  const std::string command = "env LC_ALL=" + locale + " LOCPATH=" TEST_LOCALES " " + e2e::ProgramPath() + " " + option;
  FILE* program = popen(command.c_str(), "r");
  if (!program) return "";
  std::string output;
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, program)) > 0;) output.append(buffer, read);
  EXPECT_EQ(pclose(program), 0) << command;
  return output;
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
  for (const Case& c : {Case{"C.UTF-8", "UTF-8"}, Case{"ru_RU.KOI8-R", "KOI8-R"}, Case{"ru_RU.IBM866", "CP866"}}) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(OutputOf("--help", c.locale), InCharset(HelpText(), c.charset));
    EXPECT_EQ(OutputOf("--version", c.locale), InCharset(VersionText(), c.charset));
  }
}

// Where the charset has no Cyrillic the name comes in the screen's Latin stand-ins.
TEST(HelpText, WithoutCyrillicInTheCharsetTheNameTakesTheScreensStandIns) {
  EXPECT_NE(OutputOf("--version", "C").find("Copyright (C) 2026 The CISLENNYE METODY authors\n"), std::string::npos);
}

}  // namespace
