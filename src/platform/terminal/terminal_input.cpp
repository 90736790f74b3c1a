#include "platform/terminal/terminal_input.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

namespace platform {
namespace {

// A terminal answers the device attributes query at once; a slow line may take a moment more, a terminal
// that does not answer costs the graphics screen's start no more than this.
constexpr int kAnswerTimeoutMilliseconds = 100;

// A description of the input of its own that never blocks a read. The input that poll saw can be gone
// when it is read: Ctrl+Z's handler discards what the terminal sent before it hands it to the shell, and
// a blocking read would then wait for the next key. The flag is not set on the given descriptor, whose
// description the shell shares.
int NonBlockingCopy(int input) {
  const std::string path = "/proc/self/fd/" + std::to_string(input);
  return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

TerminalInput::TerminalInput(int input, int wake, Clock& clock, Screen& screen)
    : ownInput_(NonBlockingCopy(input)),
      input_(ownInput_ >= 0 ? ownInput_ : input),
      wake_(wake),
      clock_(clock),
      screen_(screen) {}

TerminalInput::~TerminalInput() {
  if (ownInput_ >= 0) close(ownInput_);
}

void TerminalInput::SetScreenFits(bool fits) {
  if (screenFits_ && !fits) LetGoOfButtons();
  screenFits_ = fits;
}

std::optional<InputEvent> TerminalInput::Next(bool wait) {
  while (!EventReady()) {
    if (!TakeTerminalInput(PollTimeout(wait ? -1 : 0))) return InputEvent::QuitRequested();
    if (!wait && !EventReady()) return std::nullopt;
  }
  const InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

void TerminalInput::Pause(int milliseconds) {
  const std::int64_t end = clock_.NowMilliseconds() + milliseconds;
  for (std::int64_t now = clock_.NowMilliseconds(); now < end; now = clock_.NowMilliseconds()) {
    if (!TakeTerminalInput(PollTimeout(static_cast<int>(end - now)))) {
      clock_.SleepMilliseconds(static_cast<int>(end - now));  // the terminal is gone: the next read says so
      return;
    }
  }
}

void TerminalInput::AwaitDeviceAttributes() {
  const std::int64_t deadline = clock_.NowMilliseconds() + kAnswerTimeoutMilliseconds;
  const std::size_t eventsBefore = events_.size();
  while (!decoder_.Attributes().answered && events_.size() == eventsBefore) {
    const std::int64_t left = deadline - clock_.NowMilliseconds();
    pollfd source{input_, POLLIN, 0};
    if (left <= 0 || poll(&source, 1, static_cast<int>(left)) <= 0 || !Read()) return;
  }
}

// Waits up to the timeout (-1: without limit) for the terminal, then takes what it sent: its input into
// the queue, and a resize, a stop's end or a request to redraw to the screen. False when it is gone.
bool TerminalInput::TakeTerminalInput(int timeoutMilliseconds) {
  pollfd sources[] = {{input_, POLLIN, 0}, {wake_, POLLIN, 0}};
  if (poll(sources, 2, timeoutMilliseconds) < 0 && errno != EINTR) return false;
  if (sources[1].revents & POLLIN) screen_.WakeUp();
  if ((sources[0].revents & (POLLIN | POLLHUP | POLLERR)) && !Read()) return false;
  if (decoder_.Pending() && clock_.NowMilliseconds() >= pendingDeadline_) {
    for (const InputEvent& event : decoder_.GiveUpPending()) Queue(event);
  }
  return true;
}

// The limit (-1: none), shortened to when a started sequence is given up.
int TerminalInput::PollTimeout(int limit) const {
  if (!decoder_.Pending() || limit == 0) return limit;
  const int untilGivenUp = static_cast<int>(std::max<std::int64_t>(0, pendingDeadline_ - clock_.NowMilliseconds()));
  return limit < 0 ? untilGivenUp : std::min(limit, untilGivenUp);
}

// Reads what the terminal sent; false when the terminal is gone.
bool TerminalInput::Read() {
  char bytes[4096];
  const ssize_t count = read(input_, bytes, sizeof bytes);
  if (count < 0) return errno == EINTR || errno == EAGAIN;
  if (count == 0) return false;
  for (const InputEvent& event : decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)))) Queue(event);
  if (decoder_.Pending()) pendingDeadline_ = clock_.NowMilliseconds() + decoder_.PendingPatienceMilliseconds();
  if (decoder_.TakeRedrawRequest()) screen_.Redraw();
  return true;
}

void TerminalInput::Queue(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Key) {
    events_.push_back(event);
    return;
  }
  if (!screenFits_) return;
  if (event.kind != InputEvent::Kind::PointerMoved) {
    (event.button == MouseButton::Left ? leftHeld_ : rightHeld_) = event.kind == InputEvent::Kind::ButtonPressed;
  }
  pointerX_ = event.x;
  pointerY_ = event.y;
  events_.push_back(event);
}

void TerminalInput::LetGoOfButtons() {
  if (leftHeld_) events_.push_back(InputEvent::Released(MouseButton::Left, pointerX_, pointerY_));
  if (rightHeld_) events_.push_back(InputEvent::Released(MouseButton::Right, pointerX_, pointerY_));
  leftHeld_ = rightHeld_ = false;
}

}  // namespace platform
