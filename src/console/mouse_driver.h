#pragma once

#include <cstdint>
#include <utility>

#include "platform/front_end.h"
#include "platform/input_event.h"

// The register record of the PC's software-interrupt call: ten 16-bit registers, in this order.
struct Registers {
  std::uint16_t AX = 0, BX = 0, CX = 0, DX = 0, BP = 0, SI = 0, DI = 0, DS = 0, ES = 0, Flags = 0;
};

// Our stand-in for the PC mouse driver behind interrupt 33h: position in text-mode driver
// coordinates (640 × 200, 8 per cell), the buttons held down, and the visibility counter.
class MouseDriver {
 public:
  MouseDriver() { Reset(); }

  // Functions 0 (reset), 1 (show), 2 (hide) and 3 (position and buttons), chosen by AX.
  void Interrupt(Registers& registers);

  void Apply(const platform::InputEvent& event);  // a pointer move or a button change
  void MoveByCells(int columns, int rows);
  void SetButton(platform::MouseButton button, bool down);
  platform::PointerState Pointer() const;
  // The position in driver coordinates: on the graphics screen, the pixel the arrow points at.
  std::pair<int, int> Position() const { return {x_, y_}; }
  // Shown since the last hide, but not yet as often as it was hidden before.
  bool Reappearing() const { return lastCallShowed_ && counter_ < 0; }

 private:
  void Reset();

  int x_ = 0;
  int y_ = 0;
  std::uint16_t buttons_ = 0;
  int counter_ = -1;  // the pointer is drawn while this is 0
  bool lastCallShowed_ = false;
};
