#include "console/pc.h"

#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>

#include "platform/shown_text.h"

using platform::InputEvent;
using platform::KeyCode;

namespace pc {
namespace {

// What a front end shows: when none of it changed between two steps of pointer input, the program has
// nothing new to show and may sleep until input comes.
struct Shown {
  platform::ShownText text;
  std::uint64_t surfaceRevision;
  // On the graphics screen the driver's arrow points at a pixel, not at a cell: while it shows there,
  // every move of a pixel is shown.
  std::optional<std::pair<int, int>> arrowAt;
  bool operator==(const Shown&) const = default;
};

struct Machine {
  platform::FrontEnd* frontEnd = nullptr;
  platform::TextScreen screen;
  platform::Surface surface;
  bool graphicsMode = false;
  MouseDriver mouse;
  KeyTargets keyTargets;
  std::vector<ScreenKey> screenKeys;
  bool leaveAfterKeyScreen = false;
  ScreenHint hint;
  std::string reading;
  TypedLine typed;
  std::optional<InputEvent> held;  // taken from the front end, not applied yet
  bool keyClickReleasePending = false;
  std::optional<Shown> lastPresented;
  std::optional<Shown> lastRead;  // what the user saw at the previous step of pointer input
  bool lastReadTookEvent = false;
  bool textInputWanted = false;  // as the front end was last told
  // The program did something else than polling the mouse since the previous step, or has just started.
  bool readingInterrupted = true;
};

Machine& TheMachine() {
  static Machine machine;
  return machine;
}

Shown ShownNow() {
  const Machine& machine = TheMachine();
  const platform::PointerState pointer = machine.mouse.Pointer();
  std::optional<std::pair<int, int>> arrowAt;
  if (machine.graphicsMode && pointer.visible) arrowAt = machine.mouse.Position();
  return {platform::ShownTextOf(machine.screen, pointer), machine.surface.Revision(), arrowAt};
}

std::optional<InputEvent> Next(bool wait) {
  Machine& machine = TheMachine();
  if (machine.held) {
    const InputEvent event = *machine.held;
    machine.held.reset();
    return event;
  }
  return machine.frontEnd->NextEvent(wait);
}

// A key click presses the left button for one step of input and releases it at the next.
bool ReleaseKeyClick() {
  Machine& machine = TheMachine();
  if (!machine.keyClickReleasePending) return false;
  machine.mouse.SetButton(platform::MouseButton::Left, false);
  machine.keyClickReleasePending = false;
  return true;
}

void PressKeyClick() {
  Machine& machine = TheMachine();
  machine.mouse.SetButton(platform::MouseButton::Left, true);
  machine.keyClickReleasePending = true;
}

// A key while a loop reads. Keys that came while the program did not read open no screens, as they
// click nothing, and their jumps land at once: the loop sees only where they left the pointer, as it
// sees only where the mouse went meanwhile.
void ApplyPointerKey(const InputEvent& event, bool whileReading) {
  Machine& machine = TheMachine();
  const bool letter = event.key == KeyCode::Character && event.character != ' ';
  if (letter && whileReading && OpenScreenOfKey(event.character)) return;
  InputEvent landing;
  switch (FollowKeyTarget(event.key, landing)) {
    case KeyTargetStep::Taken: return;
    case KeyTargetStep::Click: PressKeyClick(); return;
    case KeyTargetStep::Jump:
      if (whileReading) {
        machine.held = landing;
      } else {
        machine.mouse.Apply(landing);
      }
      return;
    case KeyTargetStep::NotTaken: break;
  }
  switch (event.key) {
    case KeyCode::Up: machine.mouse.MoveByCells(0, -1); break;
    case KeyCode::Down: machine.mouse.MoveByCells(0, 1); break;
    case KeyCode::Left: machine.mouse.MoveByCells(-1, 0); break;
    case KeyCode::Right: machine.mouse.MoveByCells(1, 0); break;
    case KeyCode::Enter: PressKeyClick(); break;
    case KeyCode::Character:
      if (event.character == ' ') PressKeyClick();
      break;
    default: break;
  }
}

// Tells the front end when the program goes from reading the pointer to reading keys, and back.
void WantTextInput(bool wanted) {
  Machine& machine = TheMachine();
  if (machine.textInputWanted == wanted) return;
  machine.textInputWanted = wanted;
  machine.frontEnd->WantTextInput(wanted);
}

// Enter, Space and Esc, which click in a loop that reads.
bool IsClickKey(const InputEvent& event) {
  return event.key == KeyCode::Enter || event.key == KeyCode::Escape ||
         (event.key == KeyCode::Character && event.character == ' ');
}

// Applies what came in while the program was not reading, as one step: the state it leaves is what
// the driver reports now. Keys typed meanwhile click nothing: arrow keys still move the pointer.
bool CatchUpWithArrivedInput() {
  Machine& machine = TheMachine();
  bool changed = ReleaseKeyClick();
  std::deque<InputEvent> arrived = machine.frontEnd->TakeArrivedInput();
  if (machine.held) {
    arrived.push_front(*machine.held);
    machine.held.reset();
  }
  for (const InputEvent& event : arrived) {
    switch (event.kind) {
      case InputEvent::Kind::Quit: EndProgram(0);
      case InputEvent::Kind::Key:
        if (!IsClickKey(event)) ApplyPointerKey(event, false);
        break;
      default: machine.mouse.Apply(event);
    }
    changed = true;
  }
  return changed;
}

}  // namespace

void Install(platform::FrontEnd& frontEnd) {
  TheMachine() = Machine{};
  TheMachine().frontEnd = &frontEnd;
}

platform::FrontEnd& Front() { return *TheMachine().frontEnd; }
platform::TextScreen& Screen() { return TheMachine().screen; }
MouseDriver& Mouse() { return TheMachine().mouse; }
KeyTargets& Targets() { return TheMachine().keyTargets; }
std::vector<ScreenKey>& ScreenKeys() { return TheMachine().screenKeys; }
bool& LeaveAfterKeyScreen() { return TheMachine().leaveAfterKeyScreen; }

void ClickEscapeLine() {
  InputEvent landing;
  if (FollowKeyTarget(KeyCode::Escape, landing) == KeyTargetStep::Click) PressKeyClick();
}
ScreenHint& Hint() { return TheMachine().hint; }
std::string& Reading() { return TheMachine().reading; }

SavedScreen SaveScreen() {
  const Machine& machine = TheMachine();
  return {machine.screen, machine.mouse, machine.keyTargets, machine.hint, machine.reading, machine.screenKeys};
}

void RestoreScreen(const SavedScreen& saved) {
  Machine& machine = TheMachine();
  machine.screen = saved.screen;
  machine.mouse = saved.mouse;
  machine.keyTargets = saved.targets;
  machine.hint = saved.hint;
  machine.reading = saved.reading;
  machine.frontEnd->ShowReading(machine.reading);
  machine.screenKeys = saved.screenKeys;
  machine.keyClickReleasePending = false;  // a key click of the other screen is over with it
  machine.lastPresented.reset();
  machine.readingInterrupted = true;
}
TypedLine& Typed() { return TheMachine().typed; }

bool EnterGraphicsMode() {
  Machine& machine = TheMachine();
  if (!machine.frontEnd->StartGraphics()) return false;
  machine.readingInterrupted = true;
  machine.lastPresented.reset();
  machine.surface.Clear();
  machine.graphicsMode = true;
  SetScreenKeys({});  // they belong to the text screen that the graphics screen covers
  return true;
}

void LeaveGraphicsMode() {
  Machine& machine = TheMachine();
  machine.frontEnd->CloseGraphics();
  machine.readingInterrupted = true;
  machine.lastPresented.reset();  // the text screen is shown whole again
  machine.graphicsMode = false;
  // Setting the text mode blanks the screen in the PC's default attribute; the program's own text
  // colour is the console's and stays.
  constexpr int kModeSwitchColour = 7;
  const int colour = machine.screen.Colour();
  machine.screen.SetColour(kModeSwitchColour);
  machine.screen.Clear();
  machine.screen.SetColour(colour);
  machine.screen.SetCursorShown(true);
}

bool InGraphicsMode() { return TheMachine().graphicsMode; }
platform::Surface& GraphicsSurface() { return TheMachine().surface; }

void Present() {
  Machine& machine = TheMachine();
  const Shown shown = ShownNow();
  if (shown == machine.lastPresented) return;
  machine.lastPresented = shown;
  if (machine.graphicsMode) {
    machine.frontEnd->PresentGraphics(machine.surface, machine.mouse.Pointer());
  } else {
    machine.frontEnd->Present(machine.screen, machine.mouse.Pointer());
  }
}

void TakePointerInput() {
  Machine& machine = TheMachine();
  // Input that came while the program did not read is taken before the screen is shown, so that all
  // that comes after it answers what the user sees.
  const bool caughtUp = std::exchange(machine.readingInterrupted, false) && CatchUpWithArrivedInput();
  Present();
  WantTextInput(false);
  const Shown shown = ShownNow();
  // A loop's pass after a step that brought nothing and changed nothing would do what the previous
  // pass did; only then is it safe to sleep. The pass right after input always runs, for the input
  // may have ended one loop and the next loop must see it. While the pointer is on its way back after
  // a hover (the driver counts one hide for every pass over an item), the passes run on without input
  // until it shows again, as the PC's never-pausing passes brought it back.
  const bool quiet = shown == machine.lastRead && !machine.lastReadTookEvent && !machine.mouse.Reappearing();
  machine.lastRead = shown;
  machine.lastReadTookEvent = true;
  if (caughtUp || ReleaseKeyClick()) return;

  const std::optional<InputEvent> event = Next(quiet);
  machine.lastReadTookEvent = event.has_value();
  if (!event) return;
  switch (event->kind) {
    case InputEvent::Kind::PointerMoved:
      machine.mouse.Apply(*event);
      // Moves that queued up behind this one go in the same step; a button change waits for the next.
      while (std::optional<InputEvent> following = Next(false)) {
        if (following->kind != InputEvent::Kind::PointerMoved) {
          machine.held = following;
          break;
        }
        machine.mouse.Apply(*following);
      }
      break;
    case InputEvent::Kind::ButtonPressed:
    case InputEvent::Kind::ButtonReleased: machine.mouse.Apply(*event); break;
    case InputEvent::Kind::Key: ApplyPointerKey(*event, true); break;
    case InputEvent::Kind::Quit: EndProgram(0);
  }
}

InputEvent NextKey() {
  Machine& machine = TheMachine();
  machine.readingInterrupted = true;
  ReleaseKeyClick();
  for (;;) {
    Present();
    WantTextInput(true);
    const InputEvent event = *Next(true);
    if (event.kind == InputEvent::Kind::Key) return event;
    if (event.kind == InputEvent::Kind::Quit) EndProgram(0);
    machine.mouse.Apply(event);
  }
}

void Pause(int milliseconds) {
  TheMachine().readingInterrupted = true;
  TheMachine().frontEnd->Pause(milliseconds);
}

void EndProgram(int exitCode) {
  Machine& machine = TheMachine();
  machine.frontEnd->End(machine.screen, exitCode);
  throw platform::ProgramEnded{exitCode};
}

}  // namespace pc
