// Shows a known picture on the window's graphics screen with the driver's pointer over it, and writes
// where the first left click lands in the driver's coordinates; then leaves graphics and ends.
//
// The picture: 16 bands of 40 columns in the colours 0 to 15, crossed at row 240 by a line of single
// pixels that alternate between white and black.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/sdl/window_front_end.h"

int main() {
  using platform::InputEvent;
  std::string error;
  platform::SteadyClock clock;
  platform::SilentToneDevice tones;
  const std::unique_ptr<platform::WindowFrontEnd> window = platform::WindowFrontEnd::Open(clock, tones, error);
  if (!window) {
    std::fprintf(stderr, "graphics_probe: %s\n", error.c_str());
    return 1;
  }
  if (!window->StartGraphics()) return 1;
  platform::Surface surface;
  for (int y = 0; y < platform::kSurfaceHeight; ++y) {
    for (int x = 0; x < platform::kSurfaceWidth; ++x) surface.Set(x, y, y == 240 ? (x % 2 ? 0 : 15) : x / 40);
  }
  const platform::PointerState pointer{true, 0, 0};
  for (;;) {
    window->PresentGraphics(surface, pointer);
    const InputEvent event = *window->NextEvent(true);
    if (event.kind == InputEvent::Kind::Quit) break;
    if (event.kind == InputEvent::Kind::ButtonPressed && event.button == platform::MouseButton::Left) {
      std::printf("clicked at %d %d\n", event.x, event.y);
      std::fflush(stdout);
      break;
    }
  }
  window->CloseGraphics();
  window->End(platform::TextScreen(), 0);
}
