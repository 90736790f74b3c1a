/*
 * Answers mouse calls from a small state: position, held buttons and a show counter. Apply,
 * MoveByCells and SetButton change it as input comes in; Interrupt reports it through the
 * registers, and Pointer as a text cell.
 */
#include "console/mouse_driver.h"

#include <algorithm>

using platform::InputEvent;
using platform::kDriverHeight;
using platform::kDriverUnitsPerCell;
using platform::kDriverWidth;

void MouseDriver::Interrupt(Registers& registers) {
  switch (registers.AX) {
    case 0:
      Reset();
      registers.AX = 0xFFFF;  // installed
      registers.BX = 2;       // buttons
      break;
    case 1:
      // Capped at 0, so surplus shows do not add up: from -2 it takes two shows to reappear, and
      // after a third one hide still hides it.
      counter_ = std::min(counter_ + 1, 0);
      lastCallShowed_ = true;
      break;
    case 2:
      --counter_;
      lastCallShowed_ = false;
      break;
    case 3:
      registers.BX = buttons_;
      registers.CX = static_cast<std::uint16_t>(x_);
      registers.DX = static_cast<std::uint16_t>(y_);
      break;
    default: break;
  }
}

void MouseDriver::Reset() {
  x_ = kDriverWidth / 2;
  y_ = kDriverHeight / 2;
  buttons_ = 0;
  // One show after a reset makes the pointer visible.
  counter_ = -1;
  lastCallShowed_ = false;
}

void MouseDriver::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerMoved:
    case InputEvent::Kind::ButtonPressed:
    case InputEvent::Kind::ButtonReleased:
      x_ = std::clamp(event.x, 0, kDriverWidth - 1);
      y_ = std::clamp(event.y, 0, kDriverHeight - 1);
      break;
    default: return;
  }
  if (event.kind == InputEvent::Kind::ButtonPressed) SetButton(event.button, true);
  if (event.kind == InputEvent::Kind::ButtonReleased) SetButton(event.button, false);
}

void MouseDriver::MoveByCells(int columns, int rows) {
  // Arrow keys move from cell to cell, keeping to the cell's top-left corner.
  const int column = std::clamp(x_ / kDriverUnitsPerCell + columns, 0, platform::kColumns - 1);
  const int row = std::clamp(y_ / kDriverUnitsPerCell + rows, 0, platform::kRows - 1);
  // From x = 325, cell 40, one step right gives cell 41 and x = 328; the offset within the cell is
  // lost.
  x_ = column * kDriverUnitsPerCell;
  y_ = row * kDriverUnitsPerCell;
}

void MouseDriver::SetButton(platform::MouseButton button, bool down) {
  // The same bits that ReadMouse tests in BX; any button but the left counts as the right.
  const std::uint16_t bit = button == platform::MouseButton::Left ? 1 : 2;
  buttons_ = down ? buttons_ | bit : buttons_ & ~bit;
}

platform::PointerState MouseDriver::Pointer() const {
  return {counter_ == 0, x_ / kDriverUnitsPerCell, y_ / kDriverUnitsPerCell};
}
