/*
 * Plays a scripted user and records what the program shows and sounds. Script calls append events
 * to one queue, which NextEvent and TakeArrivedInput consume from the front. Tones are timed by
 * the simulated clock, so their length is the sum of the pauses made while they sound.
 */
#include "platform/headless/headless_front_end.h"

#include "platform/cp866.h"

namespace platform {

void HeadlessFrontEnd::MoveTo(int column, int row) {
  // Kept in driver units for the presses and releases that follow.
  pointerX_ = column * kDriverUnitsPerCell;
  pointerY_ = row * kDriverUnitsPerCell;
  Queue(InputEvent::PointerMoved(pointerX_, pointerY_));
}

void HeadlessFrontEnd::PressLeft() { Queue(InputEvent::Pressed(MouseButton::Left, pointerX_, pointerY_)); }
void HeadlessFrontEnd::ReleaseLeft() { Queue(InputEvent::Released(MouseButton::Left, pointerX_, pointerY_)); }
void HeadlessFrontEnd::PressRight() { Queue(InputEvent::Pressed(MouseButton::Right, pointerX_, pointerY_)); }
void HeadlessFrontEnd::ReleaseRight() { Queue(InputEvent::Released(MouseButton::Right, pointerX_, pointerY_)); }

void HeadlessFrontEnd::Click(int column, int row) {
  MoveTo(column, row);
  PressLeft();
  ReleaseLeft();
}

void HeadlessFrontEnd::Key(KeyCode key) { Queue(InputEvent::Pressed(key)); }

void HeadlessFrontEnd::Type(std::string_view utf8) {
  // Converted first, so a Cyrillic letter of two UTF-8 bytes is typed as one event.
  for (const char character : Cp866OfUtf8(utf8)) {
    if (character == '\n') {
      Key(KeyCode::Enter);
    } else if (character == '\b') {
      Key(KeyCode::Backspace);
    } else if (character == '\t') {
      Key(KeyCode::Tab);
    } else {
      Queue(InputEvent::Typed(static_cast<std::uint8_t>(character)));
    }
  }
}

void HeadlessFrontEnd::Present(const TextScreen& screen, const PointerState& pointer) {
  shown_ = screen;
  shownPointer_ = pointer;
  ++presents_;
}

bool HeadlessFrontEnd::StartGraphics() {
  inGraphics_ = !graphicsRefused_;
  return inGraphics_;
}

void HeadlessFrontEnd::PresentGraphics(const Surface& surface, const PointerState& pointer) {
  shownSurface_ = surface;
  shownPointer_ = pointer;
  ++presents_;
}

std::optional<InputEvent> HeadlessFrontEnd::NextEvent(bool wait) {
  if (script_.empty()) {
    // Nothing more can arrive, so a waiting read would never end.
    if (wait) throw OutOfInput{};
    return std::nullopt;
  }
  const InputEvent event = script_.front().event;
  script_.pop_front();
  return event;
}

void HeadlessFrontEnd::ShowHint(std::string_view text, std::string_view english) {
  hint_ = text;
  englishHint_ = english;
}

std::deque<InputEvent> HeadlessFrontEnd::TakeArrivedInput() {
  std::deque<InputEvent> arrived;
  // Stops at the first event queued outside Meanwhile, even if marked ones follow, which keeps the
  // script's order.
  while (!script_.empty() && script_.front().meanwhile) {
    arrived.push_back(script_.front().event);
    script_.pop_front();
  }
  return arrived;
}

void HeadlessFrontEnd::ToneRecorder::Start(int frequency) {
  // Ends a tone still sounding before the new entry is added, since Silence writes the length into
  // the last one.
  Silence();
  owner_.tones_.push_back({frequency, 0, owner_.shown_});
  sounding_ = true;
  startedAt_ = owner_.clock_.NowMilliseconds();
}

void HeadlessFrontEnd::ToneRecorder::Silence() {
  if (!sounding_) return;
  // Started at 100 and silenced at 150, the tone gets 50 in place of its initial 0.
  owner_.tones_.back().milliseconds = owner_.clock_.NowMilliseconds() - startedAt_;
  sounding_ = false;
}

}  // namespace platform
