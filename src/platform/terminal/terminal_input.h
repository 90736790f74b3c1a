#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/clock.h"
#include "platform/input_event.h"
#include "platform/terminal/terminal_input_decoder.h"

namespace platform {

// The terminal's input: its bytes read from a descriptor and decoded into events, which wait in a queue
// until they are read. A lone ESC is the Escape key once nothing has followed it for a moment; a sequence
// that has begun is waited for longer, as the decoder says (PendingPatienceMilliseconds). While the
// screen does not fit the terminal, keys wait and come once it does again, while the pointer's reports
// are dropped, for they point at cells that nobody sees (a button held down as the terminal shrank is let
// go where it was pressed, so that it cannot click where the pointer is next seen).
class TerminalInput {
 public:
  // What the terminal asks of the screen while its input is taken.
  class Screen {
   public:
    virtual ~Screen() = default;
    // The user asked for the whole screen again (Ctrl+L).
    virtual void Redraw() = 0;
    // The wake descriptor became readable: the terminal's size changed, or the program went on after a
    // stop. The screen empties the descriptor.
    virtual void WakeUp() = 0;
  };

  // Reads `input` (the terminal), and watches `wake`, with the clock for the Escape key's moment.
  TerminalInput(int input, int wake, Clock& clock, Screen& screen);
  ~TerminalInput();
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  TerminalInputDecoder& Decoder() { return decoder_; }

  // Whether the screen fits the terminal now; when it stops fitting, held buttons are let go.
  void SetScreenFits(bool fits);

  // The next event, waiting for it where `wait`, without limit: an idle program takes no CPU. Without
  // `wait`, nothing where none has come. QuitRequested once the terminal is gone.
  std::optional<InputEvent> Next(bool wait);
  // Waits this long, taking the terminal's input meanwhile into the queue, so that what the terminal asks
  // to be redrawn is drawn at once.
  void Pause(int milliseconds);
  // Reads input until the terminal's device attributes have come, for a short time at most, and only
  // while nothing else comes: input first means that the terminal has not answered.
  void AwaitDeviceAttributes();

 private:
  bool EventReady() const { return !events_.empty() && screenFits_; }
  bool TakeTerminalInput(int timeoutMilliseconds);
  int PollTimeout(int limit) const;
  bool Read();
  void Queue(const InputEvent& event);
  void LetGoOfButtons();

  int ownInput_;  // the input's non-blocking description, -1 where none could be opened
  int input_;
  int wake_;
  Clock& clock_;
  Screen& screen_;
  TerminalInputDecoder decoder_;
  std::int64_t pendingDeadline_ = 0;  // when a started sequence is given up
  std::deque<InputEvent> events_;
  bool screenFits_ = true;
  // The pointer as the queued events leave it.
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  int pointerX_ = 0;
  int pointerY_ = 0;
};

}  // namespace platform
