#include "console/console.h"

#include <string>
#include <vector>

#include "console/pc.h"
#include "console/real_format.h"
#include "platform/cp866.h"

namespace {

constexpr std::size_t kLongestTypedLine = 255;

void PutCp866(std::string_view cp866) {
  platform::TextScreen& screen = pc::Screen();
  for (const char character : cp866) screen.Put(static_cast<std::uint8_t>(character));
}

bool Printable(std::uint8_t character) { return character >= 0x20 && character != 0x7F; }

// Reads one line from the keyboard, echoing it, into the typed-line buffer.
void ReadTypedLine() {
  platform::TextScreen& screen = pc::Screen();
  pc::TypedLine& typed = pc::Typed();
  typed = {};
  typed.underEcho = screen;
  std::vector<std::pair<int, int>>& echoedAt = typed.echoedAt;
  for (;;) {
    const platform::InputEvent key = pc::NextKey();
    switch (key.key) {
      case platform::KeyCode::Character:
        if (!Printable(key.character) || typed.text.size() == kLongestTypedLine) break;
        echoedAt.emplace_back(screen.CursorColumn(), screen.CursorRow());
        typed.text += static_cast<char>(key.character);
        screen.Put(key.character);
        break;
      case platform::KeyCode::Backspace:
        if (typed.text.empty()) break;
        typed.text.pop_back();
        screen.MoveCursor(echoedAt.back().first, echoedAt.back().second);
        screen.Put(' ');
        screen.MoveCursor(echoedAt.back().first, echoedAt.back().second);
        echoedAt.pop_back();
        break;
      case platform::KeyCode::Enter:
        screen.NewLine();
        return;
      default:
        break;
    }
  }
}

}  // namespace

void ClearScreen() { pc::Screen().Clear(); }
void MoveCursor(int column, int row) { pc::Screen().MoveCursor(column, row); }
void SetTextColour(int colour) { pc::Screen().SetColour(colour); }
void WriteText(std::string_view text) { PutCp866(platform::Cp866OfUtf8(text)); }

void WriteTextLine(std::string_view text) {
  WriteText(text);
  pc::Screen().NewLine();
}

void WriteInteger(long value) { PutCp866(std::to_string(value)); }
void WriteReal(Real value, int width, int decimals) { PutCp866(FormatReal(value, width, decimals)); }

bool ReadReal(Real& value) {
  pc::TypedLine& typed = pc::Typed();
  const auto blank = [&] { return typed.text[typed.next] == ' '; };
  for (;;) {
    while (typed.next < typed.text.size() && blank()) ++typed.next;
    if (typed.next < typed.text.size()) break;
    ReadTypedLine();
  }
  const std::size_t start = typed.next;
  while (typed.next < typed.text.size() && !blank()) ++typed.next;
  if (ParseReal(std::string_view(typed.text).substr(start, typed.next - start), value)) return true;
  typed.refusedFrom = start;
  typed.next = typed.text.size();
  return false;
}

void EraseRefusedEcho() {
  platform::TextScreen& screen = pc::Screen();
  const pc::TypedLine& typed = pc::Typed();
  const int column = screen.CursorColumn();
  const int row = screen.CursorRow();
  const int colour = screen.Colour();
  for (std::size_t at = typed.refusedFrom; at < typed.echoedAt.size(); ++at) {
    const auto [echoColumn, echoRow] = typed.echoedAt[at];
    if (echoColumn > platform::kColumns) break;  // the screen dropped the echo from here on
    const platform::Cell under = typed.underEcho.At(echoColumn, echoRow);
    screen.MoveCursor(echoColumn, echoRow);
    screen.SetColour(under.attribute);
    screen.Put(under.character);
  }
  screen.MoveCursor(column, row);
  screen.SetColour(colour);
}

void DiscardTypedLine() { pc::Typed() = {}; }

void StartTone(int frequency) {
  pc::Present();  // the user sees what the click did while its tones play
  pc::Front().Tones().Start(frequency);
}

void Wait(int milliseconds) {
  pc::Present();
  pc::Pause(milliseconds);
}

void Silence() { pc::Front().Tones().Silence(); }
