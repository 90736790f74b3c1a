/*
 * Measures, pads, capitalizes, cuts and draws the one-line texts of the screens, and plays the
 * click tones. Widths are counted in characters, not bytes, because a Cyrillic letter or a shade
 * takes several bytes in UTF-8 but one cell on the screen.
 */
#include "method_frame/screen_lines.h"

#include <algorithm>

#include "console/console.h"

namespace {

// A character of a UTF-8 text is every byte that does not continue one before it.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

int TextLength(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), StartsCharacter));
}

std::string CentredLine(std::string_view text) {
  const int length = TextLength(text);
  // An odd blank goes to the right: 48 characters in 51 get 1 before and 2 after. A text wider
  // than the line gets none and keeps its full length.
  const int before = std::max(0, (kLineWidth - length) / 2);
  const int after = std::max(0, kLineWidth - length - before);
  return std::string(before, ' ') + std::string(text) + std::string(after, ' ');
}

std::string ShadedMessageLine(std::string_view text) {
  constexpr std::string_view kShades = "░░░░░";
  // The 10 are the two runs of five shades, so a text of up to 41 characters gets them.
  if (TextLength(text) + 10 > kLineWidth) return CentredLine(text);
  return CentredLine(std::string(kShades) + std::string(text) + std::string(kShades));
}

std::string UpperCase(std::string_view utf8) {
  std::string upper(utf8);
  for (std::size_t at = 0; at < upper.size(); ++at) {
    unsigned char& byte = reinterpret_cast<unsigned char&>(upper[at]);
    if (byte >= 'a' && byte <= 'z') byte -= 'a' - 'A';
    if (at + 1 == upper.size()) break;
    unsigned char& next = reinterpret_cast<unsigned char&>(upper[at + 1]);
    // Both cases of these letters take two bytes, so the text is changed in place and keeps its
    // size.
    if (byte == 0xD0 && next >= 0xB0 && next <= 0xBF) {  // а to п
      next -= 0x20;
    } else if (byte == 0xD1 && next >= 0x80 && next <= 0x8F) {  // р to я
      byte = 0xD0;
      next += 0x20;
    } else if (byte == 0xD1 && next == 0x91) {  // ё
      byte = 0xD0;
      next = 0x81;
    }
  }
  return upper;
}

std::string FittedFromColumn(int column, std::string_view utf8) {
  const int room = 80 - column + 1;
  constexpr std::string_view kCut = "...";
  if (TextLength(utf8) <= room) return std::string(utf8);
  std::string fitted;
  int characters = 0;
  for (const char byte : utf8) {
    // At column 71 there is room for 10: the eighth character's first byte ends the copy, so no
    // character is split and "..." fills the rest.
    if (StartsCharacter(byte) && ++characters > room - static_cast<int>(kCut.size())) break;
    fitted += byte;
  }
  return fitted + std::string(kCut);
}

void DrawLine(int row, int colour, std::string_view text) {
  MoveCursor(kLineColumn, row);
  SetTextColour(colour);
  WriteTextLine(text);
}

void PlayClickTones(int first, int second, int third) {
  for (const int frequency : {first, second, third}) {
    StartTone(frequency);
    Wait(500);
  }
  Silence();
}
