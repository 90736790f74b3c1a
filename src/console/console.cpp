#include "console/console.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/pc.h"
#include "console/real_format.h"
#include "console/screen_hint.h"
#include "console/screen_keys.h"
#include "platform/cp866.h"

namespace {

constexpr int kTabWidth = 8;

void PutCp866(std::string_view cp866) { pc::Screen().Write(cp866); }

bool Printable(std::uint8_t character) { return character >= 0x20 && character != 0x7F; }

// Adds a typed character to the line with the place of its echo. A control character has no echo but
// stays in the line: the text it stands in is refused as a whole, never read as a number without it.
void Store(std::uint8_t character) {
  platform::TextScreen& screen = pc::Screen();
  pc::TypedLine& typed = pc::Typed();
  if (typed.text.size() == kLongestTypedLine) return;
  typed.echoedAt.emplace_back(screen.CursorColumn(), screen.CursorRow());
  typed.text += static_cast<char>(character);
  if (Printable(character)) screen.Put(character);
}

// Tab separates numbers as a blank does: it is typed as blanks up to the next tab stop, every eight
// columns, as the PC console echoed it.
void StoreTab() {
  const int blanks = kTabWidth - (pc::Screen().CursorColumn() - 1) % kTabWidth;
  for (int blank = 0; blank < blanks; ++blank) Store(' ');
}

void TakeBackLastCharacter() {
  platform::TextScreen& screen = pc::Screen();
  pc::TypedLine& typed = pc::Typed();
  const auto [column, row] = typed.echoedAt.back();
  if (Printable(static_cast<std::uint8_t>(typed.text.back()))) {
    screen.MoveCursor(column, row);
    screen.Put(' ');
    screen.MoveCursor(column, row);
  }
  typed.text.pop_back();
  typed.echoedAt.pop_back();
}

// Reads one line from the keyboard, echoing it, into the typed-line buffer. Where the screen watches the
// pointer while the line is typed, each pointer event is shown to it with the cursor and colour of the
// echo kept for the typing; when it answers true the line is dropped as for Esc.
void ReadTypedLine(const PointerWatch& watchPointer = nullptr) {
  platform::TextScreen& screen = pc::Screen();
  pc::TypedLine& typed = pc::Typed();
  typed = {};
  typed.underEcho = screen;
  for (;;) {
    const platform::InputEvent key = pc::NextLineInput();
    if (key.kind != platform::InputEvent::Kind::Key) {
      if (!watchPointer) continue;
      const int column = screen.CursorColumn();
      const int row = screen.CursorRow();
      const int colour = screen.Colour();
      const bool leave = watchPointer();
      screen.MoveCursor(column, row);
      screen.SetColour(colour);
      if (!leave) continue;
      typed = {};
      typed.leftWithEscape = true;
      return;
    }
    switch (key.key) {
      case platform::KeyCode::Character: Store(key.character); break;
      case platform::KeyCode::Tab: StoreTab(); break;
      case platform::KeyCode::Backspace:
        if (!typed.text.empty()) TakeBackLastCharacter();
        break;
      case platform::KeyCode::Enter: screen.NewLine(); return;
      case platform::KeyCode::Escape:
        typed = {};
        typed.leftWithEscape = true;
        return;
      default: break;
    }
  }
}

// The text in code page 866. The screens write their constant lines again and again (a hover change
// draws the menu's items anew, and converting them took a fifth of its time), so each text is
// converted once and found again by where it is, once it is seen to hold the same.
const std::string& Cp866OfText(std::string_view utf8) {
  struct Converted {
    std::string utf8;
    std::string cp866;
  };
  // Texts made on the fly come and go at many places; the table is begun anew before it grows large.
  constexpr std::size_t kMostTexts = 256;
  static std::unordered_map<const char*, Converted> converted;
  if (converted.size() >= kMostTexts && !converted.contains(utf8.data())) converted.clear();
  Converted& text = converted[utf8.data()];
  if (text.utf8 != utf8) text = {std::string(utf8), platform::Cp866OfUtf8(utf8)};
  return text.cp866;
}

}  // namespace

// The screen keys and the screen's reading go with what the screen showed.
void ClearScreen() {
  pc::Screen().Clear();
  SetScreenKeys({});
  SetScreenReading("");
}
void MoveCursor(int column, int row) { pc::Screen().MoveCursor(column, row); }
void SetTextColour(int colour) { pc::Screen().SetColour(colour); }
void WriteText(std::string_view text) { PutCp866(Cp866OfText(text)); }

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
    if (typed.leftWithEscape) return false;
  }
  const std::size_t start = typed.next;
  while (typed.next < typed.text.size() && !blank()) ++typed.next;
  if (ParseReal(std::string_view(typed.text).substr(start, typed.next - start), value)) return true;
  typed.refusedFrom = start;
  typed.next = typed.text.size();
  return false;
}

bool ReadTextLine(std::string& text, const PointerWatch& watchPointer) {
  pc::TypedLine& typed = pc::Typed();
  ReadTypedLine(watchPointer);
  if (typed.leftWithEscape) return false;
  typed.refusedFrom = 0;
  typed.next = typed.text.size();
  const bool control = std::any_of(typed.text.begin(), typed.text.end(),
                                   [](char character) { return !Printable(static_cast<std::uint8_t>(character)); });
  text = control ? "" : platform::Utf8OfCp866(typed.text);
  return true;
}

bool NumberEntryLeft() { return pc::Typed().leftWithEscape; }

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
