#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/input_event.h"

// Keys that lead the pointer from one active line of the screen to the next, beside the mouse. Each
// screen names, as it draws them, the rows of its active lines (menu items and buttons) and the line
// that Esc clicks. Up and Down, Tab and Shift+Tab then move the pointer to the middle of the previous
// or next of those lines, round from the last to the first; the pointer goes there as if the mouse
// had moved it, so the screen's loop sees what it would see of the mouse: as a hand's mouse leaves a
// line before it reaches another, the pointer stands on no line for one pass of the loop first, which
// lets the line it comes from go idle.

inline constexpr int kNoEscapeLine = 0;          // Esc does nothing
inline constexpr int kEscapeClicksInPlace = -1;  // Esc clicks wherever the pointer is

struct KeyTargets {
  std::vector<int> lineRows;                      // the rows the lines are drawn on (1-based), top to bottom
  int escapeLine = kNoEscapeLine;                 // the row of the line that Esc clicks, or one of the two above
  std::vector<platform::KeyCode> loopKeys;        // keys that the screen's loop takes itself
  std::deque<platform::KeyCode> pressedLoopKeys;  // pressed, not yet taken by the loop
};

// The active lines of the screen that is being drawn and what Esc does on it. A screen of the program's
// own may also name keys that its loop reads itself (TakeLoopKey), in place of what they do above: its
// page keys, say.
void SetKeyTargets(std::vector<int> lineRows, int escapeLine, std::vector<platform::KeyCode> loopKeys = {});

// The next of the loop's own keys that was pressed since the loop last took one, in order.
std::optional<platform::KeyCode> TakeLoopKey();

// What a key did with the pointer: nothing (it is not one of these keys, or the screen has no lines
// for it), moved it or let it be, moved it where the key clicks next, or moved it off the lines on its
// way to another line: `landing` then is the pointer's move onto that line, for the loop's next pass.
enum class KeyTargetStep { NotTaken, Taken, Click, Jump };

KeyTargetStep FollowKeyTarget(platform::KeyCode key, platform::InputEvent& landing);
