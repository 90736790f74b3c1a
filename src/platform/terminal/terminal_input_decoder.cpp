#include "platform/terminal/terminal_input_decoder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/cp866.h"
#include "platform/text_screen.h"

namespace platform {
namespace {

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kBell = 0x07;
constexpr std::uint8_t kCancel = 0x18;
constexpr std::uint8_t kSubstitute = 0x1A;
// Longer than any report, key or device attributes a terminal sends us; a longer sequence is read to
// its end and dropped.
constexpr std::size_t kLongestParameters = 64;
// Numbers in a sequence stop growing here, far beyond any terminal's size.
constexpr int kLargestNumber = 100000;

bool IsParameterOrIntermediate(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }
bool IsFinal(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

// The second byte of ESC ] (OSC), ESC P (DCS), ESC _ (APC) and ESC ^ (PM), with which terminals
// answer queries and report colours: a string follows.
bool StartsControlString(std::uint8_t byte) { return byte == ']' || byte == 'P' || byte == '_' || byte == '^'; }

// The numbers of a parameter text such as "0;41;12"; false unless it holds exactly `count` of them.
bool ParseNumbers(std::string_view text, int* numbers, int count) {
  int index = 0;
  numbers[0] = 0;
  bool digitSeen = false;
  for (const char character : text) {
    if (character == ';') {
      if (!digitSeen || ++index == count) return false;
      numbers[index] = 0;
      digitSeen = false;
    } else if (character >= '0' && character <= '9') {
      numbers[index] = std::min(numbers[index] * 10 + (character - '0'), kLargestNumber);
      digitSeen = true;
    } else {
      return false;
    }
  }
  return digitSeen && index == count - 1;
}

bool OnlyNumbers(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ';' || (c >= '0' && c <= '9'); });
}

// The cursor keys that end in a letter, in CSI and SS3 forms: the arrows, and Home and End.
std::optional<KeyCode> CursorKeyOf(char final) {
  switch (final) {
    case 'A': return KeyCode::Up;
    case 'B': return KeyCode::Down;
    case 'C': return KeyCode::Right;
    case 'D': return KeyCode::Left;
    case 'H': return KeyCode::Home;
    case 'F': return KeyCode::End;
    default: return std::nullopt;
  }
}

// The editing keys of the form CSI n ~ (with modifiers CSI n ; m ~): 1 and 7 are Home in the VT220's
// and rxvt's numbering, 4 and 8 End, 5 and 6 Page Up and Page Down.
std::optional<KeyCode> EditingKeyOf(int number) {
  switch (number) {
    case 1:
    case 7: return KeyCode::Home;
    case 4:
    case 8: return KeyCode::End;
    case 5: return KeyCode::PageUp;
    case 6: return KeyCode::PageDown;
    default: return std::nullopt;
  }
}

// The first number of a parameter text such as "5" or "5;2".
std::optional<int> FirstNumber(std::string_view text) {
  const std::string_view first = text.substr(0, text.find(';'));
  int number;
  if (first.empty() || !ParseNumbers(first, &number, 1)) return std::nullopt;
  return number;
}

}  // namespace

void TerminalInputDecoder::SetScreenOrigin(int column, int row) {
  originColumn_ = column;
  originRow_ = row;
}

void TerminalInputDecoder::UseSingleByteCharset(const std::array<std::uint8_t, 128>& cp866OfHighBytes) {
  singleByteCharset_ = cp866OfHighBytes;
}

std::vector<InputEvent> TerminalInputDecoder::Feed(std::string_view bytes) {
  for (const char byte : bytes) Step(static_cast<std::uint8_t>(byte));
  std::vector<InputEvent> events;
  events.swap(events_);
  return events;
}

std::vector<InputEvent> TerminalInputDecoder::GiveUpPending() {
  if (state_ == State::Escape) Emit(InputEvent::Pressed(KeyCode::Escape));
  state_ = State::Ground;
  return Feed("");
}

int TerminalInputDecoder::PendingPatienceMilliseconds() const {
  constexpr int kEscapePause = 100;
  constexpr int kSequencePatience = 1000;
  switch (state_) {
    case State::ControlSequence:
    case State::LinuxFunctionKey:
    case State::X10Mouse:
    case State::ControlString:
    case State::ControlStringEscape: return kSequencePatience;
    case State::Ground:
    case State::Escape:
    case State::SingleShift:
    case State::Utf8: break;
  }
  return kEscapePause;
}

bool TerminalInputDecoder::TakeRedrawRequest() { return std::exchange(redrawRequested_, false); }

void TerminalInputDecoder::Step(std::uint8_t byte) {
  switch (state_) {
    case State::Ground: StepGround(byte); break;
    case State::Utf8: StepUtf8(byte); break;
    case State::Escape:
      if (byte == '[') {
        state_ = State::ControlSequence;
        parameters_.clear();
        overlong_ = false;
      } else if (byte == 'O') {
        state_ = State::SingleShift;
      } else if (byte == kEscape) {  // Escape pressed twice: the second ESC may start a sequence
        Emit(InputEvent::Pressed(KeyCode::Escape));
      } else if (StartsControlString(byte)) {
        state_ = State::ControlString;
      } else {  // typed with Alt, or after Escape: the text counts, the ESC is dropped
        Restart(byte);
      }
      break;
    case State::ControlSequence: StepControlSequence(byte); break;
    case State::LinuxFunctionKey:
      if (IsFinal(byte)) {
        state_ = State::Ground;  // F1 to F5: not the PC's
      } else {
        Restart(byte);
      }
      break;
    case State::ControlString:
    case State::ControlStringEscape: StepControlString(byte); break;
    case State::SingleShift:
      if (!IsFinal(byte)) {
        Restart(byte);
        break;
      }
      state_ = State::Ground;
      if (byte == 'M') {  // the keypad's Enter
        Emit(InputEvent::Pressed(KeyCode::Enter));
      } else if (const auto key = CursorKeyOf(static_cast<char>(byte))) {
        Emit(InputEvent::Pressed(*key));
      }
      break;
    case State::X10Mouse:
      if (byte < 0x20) {
        Restart(byte);
        break;
      }
      x10Bytes_[x10Count_++] = byte;
      if (x10Count_ == 3) {
        state_ = State::Ground;
        DispatchMouse(x10Bytes_[0] - 32, x10Bytes_[1] - 32, x10Bytes_[2] - 32, false);
      }
      break;
  }
}

void TerminalInputDecoder::StepGround(std::uint8_t byte) {
  const bool carriageReturn = byte == '\r';
  const bool lineFeedAfterReturn = byte == '\n' && afterCarriageReturn_;
  afterCarriageReturn_ = carriageReturn;
  if (byte == kEscape) {
    state_ = State::Escape;
  } else if (carriageReturn || byte == '\n') {
    if (!lineFeedAfterReturn) Emit(InputEvent::Pressed(KeyCode::Enter));
  } else if (byte == 0x7F || byte == '\b') {
    Emit(InputEvent::Pressed(KeyCode::Backspace));
  } else if (byte == '\t') {
    Emit(InputEvent::Pressed(KeyCode::Tab));
  } else if (byte == 0x0C) {  // Ctrl+L
    redrawRequested_ = true;
  } else if (byte < 0x7F) {
    Emit(InputEvent::Typed(byte));  // code page 866 agrees with ASCII here, control characters too
  } else if (singleByteCharset_ && byte >= 0x80) {
    if (const std::uint8_t character = (*singleByteCharset_)[byte - 0x80]) Emit(InputEvent::Typed(character));
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    utf8Remaining_ = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    codePoint_ = byte & (0x3F >> utf8Remaining_);
    utf8Smallest_ = utf8Remaining_ == 1 ? 0x80 : utf8Remaining_ == 2 ? 0x800 : 0x10000;
    state_ = State::Utf8;
  }
  // Bytes that start no character are dropped.
}

void TerminalInputDecoder::StepUtf8(std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    Restart(byte);
    return;
  }
  codePoint_ = codePoint_ << 6 | (byte & 0x3F);
  if (--utf8Remaining_ > 0) return;
  state_ = State::Ground;
  const bool surrogate = codePoint_ >= 0xD800 && codePoint_ <= 0xDFFF;
  if (codePoint_ < utf8Smallest_ || surrogate || codePoint_ > 0x10FFFF) return;
  if (const auto character = Cp866OfUnicode(codePoint_)) Emit(InputEvent::Typed(*character));
}

void TerminalInputDecoder::StepControlSequence(std::uint8_t byte) {
  if (byte == '[' && parameters_.empty()) {
    state_ = State::LinuxFunctionKey;
  } else if (IsParameterOrIntermediate(byte)) {
    if (parameters_.size() < kLongestParameters) {
      parameters_ += static_cast<char>(byte);
    } else {
      overlong_ = true;
    }
  } else if (IsFinal(byte)) {
    state_ = State::Ground;
    if (!overlong_) DispatchControlSequence(static_cast<char>(byte));
  } else {
    Restart(byte);
  }
}

// A control string's bytes are dropped, however many come. CAN and SUB cancel it, as they cancel any
// sequence.
void TerminalInputDecoder::StepControlString(std::uint8_t byte) {
  if (state_ == State::ControlStringEscape) {
    if (byte == '\\') {  // ST
      state_ = State::Ground;
    } else {
      state_ = State::Escape;
      Step(byte);
    }
  } else if (byte == kEscape) {
    state_ = State::ControlStringEscape;
  } else if (byte == kBell || byte == kCancel || byte == kSubstitute) {
    state_ = State::Ground;
  }
}

void TerminalInputDecoder::DispatchControlSequence(char final) {
  if (final == 'M' && parameters_.empty()) {  // X10 mouse report: three raw bytes follow
    state_ = State::X10Mouse;
    x10Count_ = 0;
  } else if ((final == 'M' || final == 'm') && parameters_.starts_with('<')) {
    DispatchSgrMouse(final);
  } else if (final == 'Z' && parameters_.empty()) {
    Emit(InputEvent::Pressed(KeyCode::BackTab));
  } else if (final == 'c' && parameters_.starts_with('?')) {
    TakeDeviceAttributes();
  } else if (const auto key = CursorKeyOf(final); key && OnlyNumbers(parameters_)) {
    Emit(InputEvent::Pressed(*key));  // with or without modifiers
  } else if (final == '~' && OnlyNumbers(parameters_)) {
    const std::optional<int> number = FirstNumber(parameters_);
    if (const auto key = number ? EditingKeyOf(*number) : std::nullopt) Emit(InputEvent::Pressed(*key));
  }
}

void TerminalInputDecoder::DispatchSgrMouse(char final) {
  int numbers[3];
  if (!ParseNumbers(std::string_view(parameters_).substr(1), numbers, 3)) return;
  DispatchMouse(numbers[0], numbers[1], numbers[2], final == 'm');
}

// The attributes are numbers after the '?', the first the terminal's class: "?62;4;22" is a VT220
// with sixels (4) and colour (22).
void TerminalInputDecoder::TakeDeviceAttributes() {
  attributes_.answered = true;
  std::string_view rest = std::string_view(parameters_).substr(1);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    if (rest.substr(0, end) == "4") attributes_.sixels = true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
}

void TerminalInputDecoder::DispatchMouse(int buttonCode, int column, int row, bool released) {
  constexpr int kMotion = 32, kWheel = 64, kExtraButtons = 128;
  if (buttonCode & (kWheel | kExtraButtons)) return;
  // Reports count cells from 1; the driver counts 8 units a cell from the screen's corner.
  const int x = std::clamp(column - 1 - originColumn_, 0, kColumns - 1) * kDriverUnitsPerCell;
  const int y = std::clamp(row - 1 - originRow_, 0, kRows - 1) * kDriverUnitsPerCell;
  const int button = buttonCode & 3;
  if (buttonCode & kMotion) {
    Emit(InputEvent::PointerMoved(x, y));
  } else if (button == 3) {  // an X10 release: every button held goes up
    if (leftDown_) Emit(InputEvent::Released(MouseButton::Left, x, y));
    if (rightDown_) Emit(InputEvent::Released(MouseButton::Right, x, y));
    if (!leftDown_ && !rightDown_) Emit(InputEvent::PointerMoved(x, y));
    leftDown_ = rightDown_ = false;
  } else if (button != 1) {  // the middle button is not the PC's
    const MouseButton which = button == 0 ? MouseButton::Left : MouseButton::Right;
    (which == MouseButton::Left ? leftDown_ : rightDown_) = !released;
    Emit(released ? InputEvent::Released(which, x, y) : InputEvent::Pressed(which, x, y));
  }
}

void TerminalInputDecoder::Restart(std::uint8_t byte) {
  state_ = State::Ground;
  Step(byte);
}

}  // namespace platform
