#pragma once

#include <cstdint>

namespace platform {

enum class MouseButton { Left, Right };

// BackTab is Shift+Tab.
enum class KeyCode {
  Character,
  Enter,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  Tab,
  BackTab,
  Escape,
  PageUp,
  PageDown,
  Home,
  End
};

// One thing that happened at the keyboard or the pointing device. Pointer positions are in the PC
// mouse driver's text-mode coordinates: 640 × 200, 8 units per character cell.
struct InputEvent {
  enum class Kind { PointerMoved, ButtonPressed, ButtonReleased, Key, Quit };

  Kind kind = Kind::Key;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::Left;
  KeyCode key = KeyCode::Character;
  std::uint8_t character = 0;  // code page 866, for KeyCode::Character

  static InputEvent PointerMoved(int x, int y) { return {Kind::PointerMoved, x, y}; }
  static InputEvent Pressed(MouseButton button, int x, int y) { return {Kind::ButtonPressed, x, y, button}; }
  static InputEvent Released(MouseButton button, int x, int y) { return {Kind::ButtonReleased, x, y, button}; }
  static InputEvent Pressed(KeyCode key) { return {Kind::Key, 0, 0, MouseButton::Left, key}; }
  static InputEvent Typed(std::uint8_t character) {
    return {Kind::Key, 0, 0, MouseButton::Left, KeyCode::Character, character};
  }
  static InputEvent QuitRequested() { return {Kind::Quit}; }
};

inline constexpr int kDriverUnitsPerCell = 8;
inline constexpr int kDriverWidth = 640;
inline constexpr int kDriverHeight = 200;

}  // namespace platform
