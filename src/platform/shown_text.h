#pragma once

#include <cstdint>

#include "platform/front_end.h"
#include "platform/text_screen.h"

namespace platform {

// What the user sees of the text screen with the mouse driver's pointer on it: where two are equal,
// showing the screen again would change nothing. The cursor counts only while it is shown, and the
// pointer only while it is visible: a hidden pointer shows nowhere, so it compares equal wherever
// it is (its moves along a hovered line change nothing on the screen).
struct ShownText {
  std::uint64_t revision;
  int cursorColumn, cursorRow;  // 0 while the cursor is hidden
  PointerState pointer;
  bool operator==(const ShownText&) const = default;
};

inline ShownText ShownTextOf(const TextScreen& screen, const PointerState& pointer) {
  const bool cursor = screen.CursorShown();
  return {screen.Revision(), cursor ? screen.CursorColumn() : 0, cursor ? screen.CursorRow() : 0,
          pointer.visible ? pointer : PointerState{}};
}

}  // namespace platform
