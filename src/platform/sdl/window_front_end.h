#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/front_end.h"
#include "platform/pixels/indexed_image.h"
#include "platform/pixels/pixel_screen.h"
#include "platform/pixels/window_scaling.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace platform {

struct SdlLibrary;

// The PC in a window of its own (SDL2): the VGA's text mode and its 640 × 480 graphics mode, each fitted
// into the window at a whole scale, the mouse driver's pointer drawn as the PC draws it (the system's own
// pointer hidden over the window), the window's pixels turned back into the driver's coordinates.
class WindowFrontEnd final : public FrontEnd {
 public:
  // Opens the window titled "ЧИСЛЕННЫЕ МЕТОДЫ"; without a display to open it on, nothing, with the
  // reason in error.
  [[nodiscard]] static std::unique_ptr<WindowFrontEnd> Open(Clock& clock, ToneDevice& tones, std::string& error);
  ~WindowFrontEnd() override;

  void Present(const TextScreen& screen, const PointerState& pointer) override;
  std::optional<InputEvent> NextEvent(bool wait) override;
  bool StartGraphics() override;
  void PresentGraphics(const Surface& surface, const PointerState& pointer) override;
  void CloseGraphics() override;
  // In the title bar, after the program's name.
  void ShowHint(std::string_view text, std::string_view english) override;
  // The window's events are taken meanwhile, for the next read; a close ends the program at once.
  void Pause(int milliseconds) override;
  ToneDevice& Tones() override { return tones_; }
  void End(const TextScreen& last, int exitCode) override;

 private:
  struct WindowPlace {
    int x, y, width, height;
  };

  WindowFrontEnd(std::unique_ptr<const SdlLibrary> sdl, Clock& clock, ToneDevice& tones, SDL_Window* window);
  void Close();
  [[noreturn]] void EndNow(int exitCode);

  Viewport CurrentViewport() const;
  Point DriverPointOfWindow(int windowX, int windowY) const;
  void Show(const IndexedImage& image);
  void Redraw();
  SDL_Rect DrawRows(const IndexedImage& image, int first, int end, SDL_Surface& target);
  void FillRows(const IndexedImage& image, int first, int end, int scale, const SDL_Rect& placed, SDL_Surface& target);
  void BlitRows(const IndexedImage& image, int first, int end, SDL_Rect placed, SDL_Surface& target);
  void Take(const SDL_Event& event);
  void TakeKey(const SDL_Event& event);
  void ToggleFullScreen();
  void EnterMode(bool graphics);

  std::unique_ptr<const SdlLibrary> sdl_;
  Clock& clock_;
  ToneDevice& tones_;
  SDL_Window* window_;
  std::vector<std::uint8_t> rgba_;  // the rows that SDL draws, in red, green, blue and alpha bytes
  PixelScreen pixels_;
  std::vector<std::uint8_t> drawn_;           // the current mode's picture as the window shows it
  Viewport drawnViewport_{};                  // and where it stands there
  std::optional<WindowPlace> windowedPlace_;  // while covering the display without a window manager
  std::optional<Point> reportedPointer_;      // in the current mode's driver coordinates
  std::deque<InputEvent> pending_;
};

}  // namespace platform
