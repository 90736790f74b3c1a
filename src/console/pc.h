#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/key_targets.h"
#include "console/mouse_driver.h"
#include "console/screen_keys.h"
#include "platform/front_end.h"
#include "platform/text_screen.h"

// The PC the program runs on: the front end installed at start-up, its text screen, its graphics
// screen, the mouse driver and the keyboard's typed line. The console, graphics and mouse procedures
// reach the outside only through here.
namespace pc {

// A freshly started PC on this front end (tests install a new one for every case).
void Install(platform::FrontEnd& frontEnd);

platform::FrontEnd& Front();
platform::TextScreen& Screen();
MouseDriver& Mouse();
KeyTargets& Targets();
std::vector<ScreenKey>& ScreenKeys();
// A key's screen asked that the screen under it be left when it is over.
bool& LeaveAfterKeyScreen();

// Esc as a loop reads it: the pointer to the line that Esc clicks, and the click, which the loop sees
// at once.
void ClickEscapeLine();

// The hint that the screen set, before the screen keys are named after it.
struct ScreenHint {
  std::string text;
  std::string english;
};
ScreenHint& Hint();
// What the screen says read aloud, where its rows would not (console/screen_hint.h); empty for its rows.
std::string& Reading();

// What the screen that a loop reads shows, to be put back after a screen key's screen ran inside that
// read: the cells, the pointer, the hint, the key targets and the screen keys.
struct SavedScreen {
  platform::TextScreen screen;
  MouseDriver mouse;
  KeyTargets targets;
  ScreenHint hint;
  std::string reading;
  std::vector<ScreenKey> screenKeys;
};
SavedScreen SaveScreen();
// Puts it back; the front end is shown it whole at the next read, and what came in meanwhile collapses
// to the state at that read, as after any other screen.
void RestoreScreen(const SavedScreen& saved);

// The display's graphics mode (640 × 480, 16 colours), in which the front end shows the graphics
// surface in place of the text screen. Entering clears the surface; it fails, leaving the PC in text
// mode, where the front end cannot show graphics. Leaving goes back to the text mode, whose screen
// the mode switch leaves blank in light grey with the cursor shown at the top left.
bool EnterGraphicsMode();
void LeaveGraphicsMode();
bool InGraphicsMode();
platform::Surface& GraphicsSurface();

// What the keyboard has handed over but the number input has not read yet.
struct TypedLine {
  std::string text;  // code page 866
  std::size_t next = 0;
  std::vector<std::pair<int, int>> echoedAt;    // (column, row) of each character's echo
  platform::TextScreen underEcho;               // the screen as it was before the line was echoed
  std::size_t refusedFrom = std::string::npos;  // where the text that the last read refused begins
  bool leftWithEscape = false;                  // Esc was pressed in place of a line
};
TypedLine& Typed();

// Shows the screen (the graphics surface while in graphics mode) and the pointer as they are now.
void Present();

// One step of input for a loop that polls the mouse: applies the next waiting event to the mouse
// driver, or, when nothing waits and nothing changed since the previous step, sleeps until input
// comes. The keys of the screen's key targets move the pointer to its lines; arrow keys that are not
// theirs move it a cell; Enter and Space click (release at the next step); other keys are dropped.
//
// The loops read without pause, so a step that follows another sees what the user did in between
// event by event: a quick click counts. The first step after the program did something else (its
// tones, a mode switch, the number entry) sees the driver as the user left it meanwhile: the latest
// position and the buttons as they are now. A press and its release that both came meanwhile are no
// click, a button still held is down, and a key typed meanwhile clicks nothing.
void TakePointerInput();

// The next key, for line input; pointer events that come first go to the mouse driver. Keys typed
// while the program did something else wait here in order, as in the PC's keyboard buffer. From the
// first such wait until the next step of pointer input the front end knows that typed text is wanted.
platform::InputEvent NextKey();

// Lets the time pass without reading (a tone's wait).
void Pause(int milliseconds);

// Ends the program, from wherever it runs: the display is left as the user had it, then
// platform::ProgramEnded unwinds the program to the process's entry.
[[noreturn]] void EndProgram(int exitCode);

}  // namespace pc
