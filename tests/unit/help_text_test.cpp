/*
 * Checks how a locale and a LANGUAGE list choose the language, and what the help and version texts
 * say in English and Russian. Both text tests cut a text into lines with a shared helper, which
 * itself fails the running test when the final line break is absent. They look at line widths, at
 * words that must occur and at a few lines word for word, so a change of options or wording in the
 * texts may need a change here.
 */
#include "app/help_text.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/cp866.h"

namespace {

// The language as gettext would choose it, from the locale of LC_MESSAGES and LANGUAGE.
TEST(HelpText, TheLanguageIsTheLocalesUnlessLanguageNamesAnother) {
  struct Case {
    const char* locale;
    const char* languageList;
    Language language;
  };
  // Entries match by their language part: in fr:ru_RU:en, fr is passed over and ru_RU gives
  // Russian, and the empty entry in fr::en is passed over too. A list that names neither language,
  // as de:fr, gives English even under a Russian locale, so the locale is not gone back to.
  for (const Case& c :
       {Case{"ru_RU.UTF-8", "", Language::Russian}, Case{"ru_RU.KOI8-R", "", Language::Russian},
        Case{"ru_UA@latin", "", Language::Russian}, Case{"ru", "", Language::Russian},
        Case{"en_GB.UTF-8", "", Language::English}, Case{"de_DE.UTF-8", "", Language::English},
        // LANGUAGE goes first: its first entry of the two languages there are.
        Case{"ru_RU.UTF-8", "en_GB:ru", Language::English}, Case{"en_US.UTF-8", "ru", Language::Russian},
        Case{"de_DE.UTF-8", "fr:ru_RU:en", Language::Russian}, Case{"de_DE.UTF-8", "fr::en", Language::English},
        Case{"ru_RU.UTF-8", "de:fr", Language::English},
        // In the C locale LANGUAGE is not read.
        Case{"C", "ru", Language::English}, Case{"POSIX", "ru", Language::English},
        Case{"C.UTF-8", "ru", Language::English}}) {
    SCOPED_TRACE(std::string(c.locale) + " LANGUAGE=" + c.languageList);
    EXPECT_EQ(MessagesLanguage(c.locale, c.languageList), c.language);
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The condition sets end before the step reads it. For "a\nb\n" start goes 0, 2, 4, and 4 is the
  // text's size; without the last break it would stop at 2 and "b" would be left out of the
  // result.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // Not fatal, so the caller still gets the lines found. An empty text passes and gives no lines.
  EXPECT_EQ(start, text.size()) << "the last line ends with a line break";
  return lines;
}

// Both texts in both languages fit an 80-column terminal, name every option and the keys that work
// without a mouse.
TEST(HelpText, EachLanguageFitsEightyColumnsAndNamesEveryOptionAndKey) {
  for (const Language language : {Language::English, Language::Russian}) {
    SCOPED_TRACE(language == Language::Russian ? "Russian" : "English");
    const std::string help = HelpText(language);
    for (const std::string& text : {help, VersionText(language)}) {
      // The width is counted in characters, not bytes: a Cyrillic letter takes two bytes in UTF-8,
      // so 50 of them make a size() of 100 and still fit.
      for (const std::string& line : Lines(text)) EXPECT_LE(platform::UnicodeOfUtf8(line).size(), 80u) << line;
    }
    for (const char* word : {"--terminal",
                             "--window",
                             "--sound",
                             "--mute",
                             "--help",
                             "--version",
                             "--print",
                             "gauss",
                             "--pivot",
                             "newton",
                             "runge-kutta",
                             "plot",
                             ".png",
                             "--variant",
                             "--name",
                             "--newton",
                             "--x0",
                             "--eps",
                             "--from",
                             "--to",
                             "--runge-kutta",
                             "--y0",
                             "--h",
                             "--count",
                             "--exact",
                             "SSH_CONNECTION",
                             "numerical-methods(1)",
                             "Tab",
                             "Shift+Tab",
                             "Enter",
                             "Esc",
                             "Backspace",
                             "Alt+Enter",
                             "Ctrl+L",
                             // A letter key with the letter on the same key of the Russian layout.
                             "S (Ы) ",
                             "P (З) ",
                             "V (М) "}) {
      // Searched in the help text alone, and not fatal, so one run reports all the words that are
      // absent.
      EXPECT_NE(help.find(word), std::string::npos) << word;
    }
  }
  EXPECT_NE(HelpText(Language::Russian).find("Использование: numerical-methods"), std::string::npos);
  EXPECT_NE(HelpText(Language::English).find("Usage: numerical-methods"), std::string::npos);
}

TEST(HelpText, VersionTellsTheReleaseAndTheLicenceInEachLanguage) {
  const std::vector<std::string> english = Lines(VersionText(Language::English));
  // Fatal, because the lines are indexed below.
  ASSERT_EQ(english.size(), 5u);
  // regex_match has to cover the whole line, so anything after the third number fails.
  EXPECT_TRUE(std::regex_match(english[0], std::regex("numerical-methods [0-9]+\\.[0-9]+\\.[0-9]+"))) << english[0];
  EXPECT_EQ(english[1], "Copyright (C) 2026 The ЧИСЛЕННЫЕ МЕТОДЫ authors");
  EXPECT_EQ(english[2], "License MIT <https://opensource.org/licenses/MIT>.");
  const std::vector<std::string> russian = Lines(VersionText(Language::Russian));
  ASSERT_EQ(russian.size(), 5u);
  EXPECT_EQ(russian[0], english[0]);
  EXPECT_EQ(russian[1], "Copyright (C) 2026 авторы программы ЧИСЛЕННЫЕ МЕТОДЫ");
  EXPECT_EQ(russian[2], "Лицензия MIT <https://opensource.org/licenses/MIT>.");
}

}  // namespace
