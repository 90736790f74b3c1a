#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_event.h"

namespace platform {

// Turns the bytes a terminal sends into the PC's input events. It understands xterm's mouse
// reports (SGR 1006 and the old X10 form, with any-motion reporting; the wheel is ignored), the
// arrow keys, Home and End in their CSI and SS3 forms, Page Up and Down (and Home and End again) as CSI n ~, Enter (CR
// or LF, CR LF once), Backspace (DEL or BS), Tab, Shift+Tab (CSI Z), Escape (an ESC that nothing follows in time, see
// GiveUpPending) and text in UTF-8 or in a single-byte charset, which becomes code page 866 characters (characters that
// code page lacks are dropped). The other control characters, NUL among them, are text too, for the number input to
// judge. Anything else is dropped whole without losing what follows: other keys (the Linux console's F1 to F5 as ESC [
// [ A to E among them), broken or overlong sequences, and the strings that terminals send as answers (OSC, DCS, APC and
// PM, ended by ST or BEL). Bytes may come in any pieces: a sequence split across reads is put together again. The
// terminal's answer to the Primary Device Attributes query (ESC [ ? … c) is never input: it is taken whenever it comes,
// and kept.
class TerminalInputDecoder {
 public:
  // What the terminal said of itself in its device attributes.
  struct DeviceAttributes {
    bool answered = false;
    bool sixels = false;  // attribute 4
  };

  // The terminal cell (0-based) where the PC screen's top-left cell is shown. Mouse reports are
  // made relative to it and clamped to the 80 × 25 screen.
  void SetScreenOrigin(int column, int row);

  // Text comes in a single-byte charset from now on, not in UTF-8: each byte 80h..FFh stands for
  // the code page 866 character given for it here, or for none where that is 0.
  void UseSingleByteCharset(const std::array<std::uint8_t, 128>& cp866OfHighBytes);

  // The events that these bytes complete.
  std::vector<InputEvent> Feed(std::string_view bytes);

  // True while the start of a sequence waits for its rest.
  bool Pending() const { return state_ != State::Ground; }

  // How long after the last byte the rest may be waited for, before GiveUpPending. A lone ESC is the
  // Escape key after a moment too short for a user to notice (100 ms), and so is what waits after ESC O
  // and inside a character. Once a control sequence or a control string has begun (ESC [, ESC ] ...),
  // a terminal sent it, not a hand: its rest is waited for up to a second, which a slow link takes,
  // so that a report split in two is never typed text or an Escape.
  int PendingPatienceMilliseconds() const;

  // The rest did not come: a lone ESC was the Escape key, which is given back, and a sequence cut
  // short is dropped.
  std::vector<InputEvent> GiveUpPending();

  // Ctrl+L asks for the whole screen to be sent again; true once for each request.
  bool TakeRedrawRequest();

  const DeviceAttributes& Attributes() const { return attributes_; }

 private:
  enum class State {
    Ground,
    Escape,
    ControlSequence,
    LinuxFunctionKey,  // after ESC [ [
    SingleShift,
    X10Mouse,
    Utf8,
    ControlString,        // up to its ST (ESC \) or BEL
    ControlStringEscape,  // an ESC in a control string: ST, or a new sequence that cuts the string short
  };

  void Step(std::uint8_t byte);
  void StepGround(std::uint8_t byte);
  void StepUtf8(std::uint8_t byte);
  void StepControlSequence(std::uint8_t byte);
  void StepControlString(std::uint8_t byte);
  void DispatchControlSequence(char final);
  void DispatchSgrMouse(char final);
  void TakeDeviceAttributes();
  void DispatchMouse(int buttonCode, int column, int row, bool released);
  void Restart(std::uint8_t byte);  // the byte ends a broken sequence and is decoded afresh
  void Emit(const InputEvent& event) { events_.push_back(event); }

  State state_ = State::Ground;
  std::string parameters_;  // of the control sequence being read
  bool overlong_ = false;
  std::uint8_t x10Bytes_[3] = {};
  int x10Count_ = 0;
  char32_t codePoint_ = 0;
  int utf8Remaining_ = 0;
  char32_t utf8Smallest_ = 0;  // a shorter encoding would do below this: an overlong form
  std::optional<std::array<std::uint8_t, 128>> singleByteCharset_;
  bool afterCarriageReturn_ = false;
  bool leftDown_ = false;  // for X10 releases, which do not say which button went up
  bool rightDown_ = false;
  int originColumn_ = 0;
  int originRow_ = 0;
  bool redrawRequested_ = false;
  DeviceAttributes attributes_;
  std::vector<InputEvent> events_;
};

}  // namespace platform
