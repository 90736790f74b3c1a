/*
 * Turns key presses into pointer moves and clicks for loops that poll the mouse. SetKeyTargets
 * replaces the whole record of lines, Esc line and loop keys; FollowKeyTarget then checks each key
 * against that record and moves the pointer through the mouse driver. Keys the loop reads itself
 * queue up in the record until TakeLoopKey fetches them.
 */
#include "console/key_targets.h"

#include <algorithm>
#include <utility>

#include "console/pc.h"

using platform::KeyCode;

namespace {

// The middle of the columns in which every line is hit (InLineColumns), and the nearest column beside
// them, where no line is hit.
constexpr int kLineMiddleColumn = 40;
constexpr int kBesideLinesColumn = 19;

platform::InputEvent PointerAt(int column, int row) {
  return platform::InputEvent::PointerMoved(column * platform::kDriverUnitsPerCell,
                                            row * platform::kDriverUnitsPerCell);
}

platform::InputEvent PointerOnLine(int lineRow) { return PointerAt(kLineMiddleColumn, lineRow - 1); }

// The line after (or before) the pointer's row; past the last line, the first (and back again).
int NeighbourLine(const std::vector<int>& lineRows, bool forward) {
  const int pointerRow = pc::Mouse().Pointer().row + 1;
  if (forward) {
    const auto next = std::upper_bound(lineRows.begin(), lineRows.end(), pointerRow);
    return next == lineRows.end() ? lineRows.front() : *next;
  }
  const auto previous = std::lower_bound(lineRows.begin(), lineRows.end(), pointerRow);
  return previous == lineRows.begin() ? lineRows.back() : *std::prev(previous);
}

}  // namespace

void SetKeyTargets(std::vector<int> lineRows, int escapeLine, std::vector<KeyCode> loopKeys) {
  // NeighbourLine's binary searches need ascending rows.
  std::sort(lineRows.begin(), lineRows.end());
  pc::Front().ShowActiveLines(lineRows, escapeLine != kNoEscapeLine);
  // The empty last member drops loop keys pressed but not taken before this call.
  pc::Targets() = {std::move(lineRows), escapeLine, std::move(loopKeys), {}};
}

std::optional<KeyCode> TakeLoopKey() {
  std::deque<KeyCode>& pressed = pc::Targets().pressedLoopKeys;
  if (pressed.empty()) return std::nullopt;
  const KeyCode key = pressed.front();
  pressed.pop_front();
  return key;
}

KeyTargetStep FollowKeyTarget(KeyCode key, platform::InputEvent& landing) {
  KeyTargets& targets = pc::Targets();
  // Checked first, so a loop's own key wins even if it is Tab or Esc.
  if (std::find(targets.loopKeys.begin(), targets.loopKeys.end(), key) != targets.loopKeys.end()) {
    targets.pressedLoopKeys.push_back(key);
    return KeyTargetStep::Taken;
  }
  switch (key) {
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Tab:
    case KeyCode::BackTab:
      // NeighbourLine takes front() or back() when it wraps, which needs at least one line.
      if (targets.lineRows.empty()) return KeyTargetStep::NotTaken;
      landing = PointerOnLine(NeighbourLine(targets.lineRows, key == KeyCode::Down || key == KeyCode::Tab));
      // Only the column changes here; the caller applies the landing afterwards.
      pc::Mouse().Apply(PointerAt(kBesideLinesColumn, pc::Mouse().Pointer().row));
      return KeyTargetStep::Jump;
    case KeyCode::Escape:
      if (targets.escapeLine == kNoEscapeLine) return KeyTargetStep::Taken;
      if (targets.escapeLine != kEscapeClicksInPlace) pc::Mouse().Apply(PointerOnLine(targets.escapeLine));
      // The caller presses the button, with the pointer already in place.
      return KeyTargetStep::Click;
    default: return KeyTargetStep::NotTaken;
  }
}
