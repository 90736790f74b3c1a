#pragma once

#include <string>
#include <string_view>

// What --help and --version print, in Russian or in English, in UTF-8, each line at most 80 columns
// wide: the caller writes them in the locale's charset.

enum class Language { English, Russian };

// The language as gettext chooses it for a program's messages: the locale of LC_MESSAGES names it,
// unless LANGUAGE, a list of languages by priority (ru:en), names Russian or English first; in the C
// locale (C, POSIX, C.UTF-8) always English. English where neither names one of the two.
Language MessagesLanguage(std::string_view messagesLocale, std::string_view languageList);
// The same for this process: sets LC_MESSAGES from LC_ALL, LC_MESSAGES or LANG, and reads LANGUAGE.
Language MessagesLanguage();

std::string HelpText(Language language);
std::string VersionText(Language language);
