#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/real.h"

// The PC text console: an 80 × 25 colour text screen addressed by 1-based (column, row), keyboard
// number input and the speaker. Texts are given in UTF-8 and shown in code page 866.

void ClearScreen();
void MoveCursor(int column, int row);
void SetTextColour(int colour);
void WriteText(std::string_view text);
void WriteTextLine(std::string_view text);
void WriteInteger(long value);
void WriteReal(Real value, int width, int decimals);

// The characters that one typed line holds; the keyboard takes no more until Enter or Backspace.
inline constexpr std::size_t kLongestTypedLine = 255;

// Reads the next number typed at the keyboard. The typed line is edited with Backspace and handed
// over with Enter; Tab types blanks up to the next tab stop; other control characters are kept in the
// line unechoed. Blanks and empty lines before a number are skipped, and what follows a number on its
// line serves the next reads. False for a text that is not a number (one holding a control character
// among them) or lies beyond the real type: nothing is taken and the rest of that typed line is dropped.
// False too when Esc is pressed while a line is typed, which drops that line: NumberEntryLeft() tells
// this from a refused text.
bool ReadReal(Real& value);

// Reads the next typed line whole, as ReadReal's lines are typed and edited, into text (UTF-8); a line
// that holds a control character is no text, and comes back empty. False when Esc is pressed while it
// is typed. EraseRefusedEcho then wipes the whole line's echo.
bool ReadTextLine(std::string& text);

// The last ReadReal came back for Esc: the user leaves the number entry.
bool NumberEntryLeft();

// Puts back what the screen showed under the echo of the text that the last ReadReal refused and of
// the rest of its line, which that read dropped; the echo of the numbers before it stays. Cursor and
// colour stay as they are.
void EraseRefusedEcho();

// Drops what is left of the typed line: the next read asks for a new one.
void DiscardTypedLine();

void StartTone(int frequency);
void Wait(int milliseconds);
void Silence();

// Colours of the PC console used by the program.
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kLightGrey = 7;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;
