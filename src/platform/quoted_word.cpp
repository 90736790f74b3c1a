#include "platform/quoted_word.h"

#include <climits>
#include <cwchar>
#include <cwctype>

namespace platform {

namespace {

void AppendOctal(std::string& text, unsigned char byte) {
  text += '\\';
  text += static_cast<char>('0' + (byte >> 6));
  text += static_cast<char>('0' + ((byte >> 3) & 7));
  text += static_cast<char>('0' + (byte & 7));
}

// The length of the character at the start of text, and whether the locale prints it; a byte that
// begins no character of the locale's charset is a character of its own that is not printed.
struct Character {
  std::size_t length = 1;
  bool printed = false;
};

// The C library counts the invisible format characters as printed; shown in a message they would hide
// themselves, or turn the text after them round (the bidirectional controls).
bool Invisible(wchar_t wide) {
  return wide == 0x061C || (wide >= 0x200B && wide <= 0x200F) || (wide >= 0x202A && wide <= 0x202E) ||
         (wide >= 0x2060 && wide <= 0x206F) || wide == 0xFEFF;
}

Character CharacterAt(std::string_view text) {
  std::mbstate_t state{};
  wchar_t wide = 0;
  const std::size_t length = std::mbrtowc(&wide, text.data(), text.size(), &state);
  if (length == 0 || length > text.size()) return {};  // NUL, an invalid or an unfinished sequence
  // ASCII is judged here, the same in every locale: its controls and DEL are not printed.
  if (wide < 0x80) return {length, wide >= 0x20 && wide < 0x7F};
  return {length, std::iswprint(static_cast<wint_t>(wide)) != 0 && !Invisible(wide)};
}

// The characters of text, shown or escaped, up to `characters` of them; sets `cut` when text goes on.
// Inside quotes a backslash and a double quote are escaped too.
std::string Escaped(std::string_view text, std::size_t characters, bool& cut, bool quoted = true) {
  std::string escaped;
  std::size_t count = 0;
  while (!text.empty() && count < characters) {
    const Character character = CharacterAt(text);
    const std::string_view bytes = text.substr(0, character.length);
    if (!character.printed) {
      for (const char byte : bytes) AppendOctal(escaped, static_cast<unsigned char>(byte));
    } else {
      if (quoted && (bytes == "\\" || bytes == "\"")) escaped += '\\';
      escaped += bytes;
    }
    text.remove_prefix(character.length);
    ++count;
  }
  cut = !text.empty();
  return escaped;
}

// "…" in the locale's charset, or three full stops where it has none.
std::string Ellipsis() {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, L'\u2026', &state);
  if (length == static_cast<std::size_t>(-1)) return "...";
  return std::string(bytes, length);
}

}  // namespace

std::string Quoted(std::string_view word) {
  bool cut = false;
  return '"' + Escaped(word, word.size(), cut) + '"';
}

std::string QuotedHead(std::string_view word, std::size_t characters) {
  bool cut = false;
  std::string quoted = '"' + Escaped(word, characters, cut);
  if (cut) quoted += Ellipsis();
  return quoted + '"';
}

std::string Printable(std::string_view message) {
  bool cut = false;
  return Escaped(message, message.size(), cut, false);
}

}  // namespace platform
