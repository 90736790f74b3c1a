#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_event.h"
#include "platform/surface.h"
#include "platform/text_screen.h"
#include "platform/tone_device.h"

namespace platform {

// Where the mouse driver's pointer is and whether it is drawn.
struct PointerState {
  bool visible = false;
  int column = 0;  // 0-based cell
  int row = 0;
  bool operator==(const PointerState&) const = default;
};

// A letter key that opens a screen of the program's own from the screen shown, for a front end that
// offers a button that types it (touch screens have no keys).
struct ScreenKeyButton {
  char letter = 0;  // the Latin capital letter the button types
  std::string label;
  std::string englishLabel;
  bool operator==(const ScreenKeyButton&) const = default;
};

// Thrown to end the program once the display is left as the user had it: it unwinds the program to the
// process's entry, which ends the process with the exit code, so that every destructor on the way runs.
struct ProgramEnded {
  int exitCode;
};

// One way of showing the PC to a user: a terminal, a window, a web page, or a test script.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Shows the screen with the pointer drawn on top; sends only what changed since the last call.
  virtual void Present(const TextScreen& screen, const PointerState& pointer) = 0;

  // The next input event; with wait false, only one that is already there.
  virtual std::optional<InputEvent> NextEvent(bool wait) = 0;

  // The program waits for typed text (the number entry), or, once false, for the pointer again. A
  // front end whose keyboard shows only on request, as a phone's does, brings it up meanwhile; where
  // the keyboard is always at hand there is nothing to do.
  virtual void WantTextInput(bool /*wanted*/) {}

  // Every input event that is already there, in order, without waiting: after the program has done
  // something else than reading, what came in meanwhile.
  virtual std::deque<InputEvent> TakeArrivedInput() {
    std::deque<InputEvent> arrived;
    while (std::optional<InputEvent> event = NextEvent(false)) arrived.push_back(*event);
    return arrived;
  }

  // The graphics screen. StartGraphics is false where this front end cannot show pixels at all; while
  // graphics are on, PresentGraphics takes the place of Present; CloseGraphics goes back to the text
  // screen, which the caller then draws anew.
  virtual bool StartGraphics() = 0;
  virtual void PresentGraphics(const Surface& surface, const PointerState& pointer) = 0;
  virtual void CloseGraphics() = 0;

  // A line that says what the screen wants (UTF-8, in the screen's language, and in English), shown
  // where this front end has room for it beside the PC's screen, from now until the next one.
  virtual void ShowHint(std::string_view text, std::string_view english) = 0;

  // The letter keys that open a screen from the screen shown, from now until the next call (the hint
  // names them too). A front end with room for buttons beside the screen shows one for each.
  virtual void ShowScreenKeys(const std::vector<ScreenKeyButton>& /*keys*/) {}

  // A link that opens again what the screen shows: the query of the page's address (UTF-8, without its
  // "?"), or "" for none, from now until the next call. A web page offers it beside the screen.
  virtual void ShowLink(std::string_view /*query*/) {}

  // What the screen says when read aloud (UTF-8): its words and numbers without box lines or shades, for
  // a front end that gives screen readers a copy of the screen, in place of the screen's rows; empty for
  // the rows. From now until the next call.
  virtual void ShowReading(std::string_view /*text*/) {}

  // What a front end may say of the screen beyond its cells, for users who do not see them or who have
  // no keyboard at hand (the web page's screen reader copy, its title and its keys): the screen's name
  // (UTF-8, empty on the title screen), its active lines (menu items and buttons, 1-based rows) and
  // whether Esc does something there, and the graphics screen in words.
  virtual void ShowScreenName(std::string_view /*name*/) {}
  virtual void ShowActiveLines(const std::vector<int>& /*lineRows*/, bool /*escapeTakes*/) {}
  virtual void DescribeGraphics(std::string_view /*text*/) {}

  // Lets the time pass while the program reads nothing (its tones). Input that comes meanwhile waits
  // for the next read; the display is kept up meanwhile where it needs it.
  virtual void Pause(int milliseconds) = 0;
  virtual ToneDevice& Tones() = 0;

  // The program ends with this exit code: leaves the display as the user had it and shows the last
  // screen's text where the user goes on. The process then ends at its entry.
  virtual void End(const TextScreen& last, int exitCode) = 0;
};

}  // namespace platform
