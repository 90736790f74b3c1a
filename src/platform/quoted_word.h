#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A word the user gave (an option, a number, a file's name, TERM ...) in double quotes, fit to repeat in
// a message on their terminal: a byte that would act on the terminal or show as something it is not
// (C0 and C1 controls, DEL, bytes that are no character of the locale's charset, characters the locale
// does not print) stands there as a backslash and three octal digits, "\033" for ESC; a backslash and
// a double quote are doubled by a backslash. The locale is LC_CTYPE's, set before.
std::string Quoted(std::string_view word);

// The same for the word's first `characters` characters, with "…" (or "..." where the locale's charset
// lacks it) after them when the word is longer: a word too long to repeat in a message of one line.
std::string QuotedHead(std::string_view word, std::size_t characters);

// A whole message that repeats the user's words as they were, fit for their terminal the same way: as
// Quoted without the quotes, a backslash or a double quote left as it is.
std::string Printable(std::string_view message);

}  // namespace platform
