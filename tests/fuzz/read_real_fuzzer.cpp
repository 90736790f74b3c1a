// Any keys typed at number input, each byte a key: the line editor keeps the typed line to 255
// characters and every control character off the screen, and a number it hands over lies within
// the real type (0, never -0, below its smallest magnitude), while a refused text leaves the value as
// it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>

#include "console/console.h"
#include "console/pc.h"
#include "platform/headless/headless_front_end.h"
#include "platform/text_screen.h"
#include "require.h"

using platform::InputEvent;
using platform::KeyCode;

namespace {

constexpr Real kUntouched = -12345.678;

InputEvent KeyOf(std::uint8_t byte) {
  switch (byte) {
    case '\r':
    case '\n': return InputEvent::Pressed(KeyCode::Enter);
    case '\b': return InputEvent::Pressed(KeyCode::Backspace);
    case 0x1B: return InputEvent::Pressed(KeyCode::Up);  // a key that is no text
    default: return InputEvent::Typed(byte);
  }
}

bool IsControl(std::uint8_t character) { return character < 0x20 || character == 0x7F; }

bool NoControlCharacterShown(const platform::TextScreen& screen) {
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      if (IsControl(screen.At(column, row).character)) return false;
    }
  }
  return true;
}

// After each read: the typed line and the cells of its echo that the screen kept.
void CheckTypedLine() {
  const pc::TypedLine& typed = pc::Typed();
  REQUIRE(typed.text.size() <= 255);
  for (const auto& [column, row] : typed.echoedAt) {
    if (column <= platform::kColumns) REQUIRE(!IsControl(pc::Screen().At(column, row).character));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  platform::HeadlessFrontEnd frontEnd;
  pc::Install(frontEnd);
  SetTextColour(data.ConsumeIntegralInRange(0, 15));
  MoveCursor(data.ConsumeIntegralInRange(1, platform::kColumns), data.ConsumeIntegralInRange(1, platform::kRows));
  // As the Gauss entry does, a refused text's echo is wiped, or not.
  const bool eraseRefusedEcho = data.ConsumeBool();
  for (const std::uint8_t byte : data.ConsumeRemainingBytes<std::uint8_t>()) frontEnd.Queue(KeyOf(byte));

  for (;;) {
    Real value = kUntouched;
    bool taken = false;
    try {
      taken = ReadReal(value);
    } catch (const platform::HeadlessFrontEnd::OutOfInput&) {
      break;
    }
    if (taken) {
      REQUIRE(WithinRealType(value));
      REQUIRE(value == 0 || std::fabs(value) >= kRealMin);
      REQUIRE(!std::signbit(value) || value != 0);
    } else {
      REQUIRE(value == kUntouched);
      if (eraseRefusedEcho) EraseRefusedEcho();
    }
    CheckTypedLine();
  }
  CheckTypedLine();
  REQUIRE(NoControlCharacterShown(pc::Screen()));
  REQUIRE(NoControlCharacterShown(frontEnd.Shown()));
  return 0;
}
