// Any bytes from the terminal, in any pieces, with the screen anywhere in it: the decoder keeps
// every position on the PC screen, lets no byte of a key or a sequence through as text, and a click
// that follows whatever came before still arrives as a press and a release where it was made.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal/terminal_input_decoder.h"
#include "platform/text_screen.h"
#include "require.h"

using platform::InputEvent;

namespace {

bool OnTheScreen(const InputEvent& event) {
  constexpr int kUnits = platform::kDriverUnitsPerCell;
  return event.x >= 0 && event.x < platform::kColumns * kUnits && event.x % kUnits == 0 && event.y >= 0 &&
         event.y < platform::kRows * kUnits && event.y % kUnits == 0;
}

// Enter, Backspace, ESC and Ctrl+L are keys of their own; other control characters are text.
bool IsKeyByte(std::uint8_t character) {
  return character == '\r' || character == '\n' || character == '\b' || character == 0x7F || character == 0x1B ||
         character == 0x0C;
}

void CheckEvents(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    if (event.kind == InputEvent::Kind::Key) {
      if (event.key == platform::KeyCode::Character) REQUIRE(!IsKeyByte(event.character));
    } else {
      REQUIRE(OnTheScreen(event));
    }
  }
}

// The driver position of a report's 1-based terminal cell.
int DriverUnits(int reported, int origin, int cells) {
  return std::clamp(reported - 1 - origin, 0, cells - 1) * platform::kDriverUnitsPerCell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const int originColumn = data.ConsumeIntegralInRange(0, 200);
  const int originRow = data.ConsumeIntegralInRange(0, 100);
  const int clickColumn = data.ConsumeIntegralInRange(1, 400);
  const int clickRow = data.ConsumeIntegralInRange(1, 200);

  platform::TerminalInputDecoder decoder;
  decoder.SetScreenOrigin(originColumn, originRow);
  while (data.remaining_bytes() > 0) {
    const std::string piece = data.ConsumeBytesAsString(data.ConsumeIntegralInRange<std::size_t>(1, 64));
    CheckEvents(decoder.Feed(piece));
    decoder.TakeRedrawRequest();
    // The front end gives up a sequence whose rest is late; here lateness is up to the input.
    if (decoder.Pending() && data.ConsumeBool()) CheckEvents(decoder.GiveUpPending());
  }

  const std::string cell = std::to_string(clickColumn) + ";" + std::to_string(clickRow);
  std::vector<InputEvent> click = decoder.Feed("\033[<0;" + cell + "M\033[<0;" + cell + "m");
  // An ESC that ended the bytes before was the Escape key, as the click's own ESC shows.
  const auto escapeKey = [](const InputEvent& event) {
    return event.kind == InputEvent::Kind::Key && event.key == platform::KeyCode::Escape;
  };
  if (!click.empty() && escapeKey(click.front())) click.erase(click.begin());
  const int x = DriverUnits(clickColumn, originColumn, platform::kColumns);
  const int y = DriverUnits(clickRow, originRow, platform::kRows);
  REQUIRE(click.size() == 2);
  REQUIRE(click[0].kind == InputEvent::Kind::ButtonPressed && click[0].button == platform::MouseButton::Left);
  REQUIRE(click[1].kind == InputEvent::Kind::ButtonReleased && click[1].button == platform::MouseButton::Left);
  for (const InputEvent& event : click) REQUIRE(event.x == x && event.y == y);
  REQUIRE(!decoder.Pending());
  return 0;
}
