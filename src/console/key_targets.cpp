#include "console/key_targets.h"

#include <algorithm>
#include <utility>

#include "console/pc.h"

using platform::KeyCode;

namespace {

// The middle of the columns in which every line is hit (InLineColumns).
constexpr int kLineMiddleColumn = 40;

void MovePointerToLine(int lineRow) {
  pc::Mouse().Apply(platform::InputEvent::PointerMoved(kLineMiddleColumn * platform::kDriverUnitsPerCell,
                                                       (lineRow - 1) * platform::kDriverUnitsPerCell));
}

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
  std::sort(lineRows.begin(), lineRows.end());
  pc::Targets() = {std::move(lineRows), escapeLine, std::move(loopKeys), {}};
}

std::optional<KeyCode> TakeLoopKey() {
  std::deque<KeyCode>& pressed = pc::Targets().pressedLoopKeys;
  if (pressed.empty()) return std::nullopt;
  const KeyCode key = pressed.front();
  pressed.pop_front();
  return key;
}

KeyTargetStep FollowKeyTarget(KeyCode key) {
  KeyTargets& targets = pc::Targets();
  if (std::find(targets.loopKeys.begin(), targets.loopKeys.end(), key) != targets.loopKeys.end()) {
    targets.pressedLoopKeys.push_back(key);
    return KeyTargetStep::Taken;
  }
  switch (key) {
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Tab:
    case KeyCode::BackTab:
      if (targets.lineRows.empty()) return KeyTargetStep::NotTaken;
      MovePointerToLine(NeighbourLine(targets.lineRows, key == KeyCode::Down || key == KeyCode::Tab));
      return KeyTargetStep::Taken;
    case KeyCode::Escape:
      if (targets.escapeLine == kNoEscapeLine) return KeyTargetStep::Taken;
      if (targets.escapeLine != kEscapeClicksInPlace) MovePointerToLine(targets.escapeLine);
      return KeyTargetStep::Click;
    default: return KeyTargetStep::NotTaken;
  }
}
