#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/front_end.h"
#include "platform/pixels/indexed_image.h"
#include "platform/pixels/pixel_screen.h"
#include "platform/pixels/window_scaling.h"

namespace platform {

// The PC in a web page, built with emscripten: the screen on the page's canvas, the pointer and the
// keyboard from the page, the tones through WebAudio, and a text copy of the screen for screen
// readers. While the program waits for typed numbers, the page focuses a text field of its own, which
// brings up a phone's on-screen keyboard. The page's side lives in web/page.js. Waiting for input and
// the clock's waits suspend the program through Asyncify, so the page stays responsive and nothing runs
// while the program waits.
class WebFrontEnd final : public FrontEnd {
 public:
  WebFrontEnd();

  void Present(const TextScreen& screen, const PointerState& pointer) override;
  std::optional<InputEvent> NextEvent(bool wait) override;
  void WantTextInput(bool wanted) override;

  bool StartGraphics() override;
  void PresentGraphics(const Surface& surface, const PointerState& pointer) override;
  void CloseGraphics() override;
  // Under the canvas, with its English under it, and as the last line of the screen readers' copy.
  void ShowHint(std::string_view text, std::string_view english) override;
  // A button under the canvas for each, which types its letter.
  void ShowScreenKeys(const std::vector<ScreenKeyButton>& keys) override;
  // The screen readers' copy says this in place of the screen's rows, from the next screen shown on.
  void ShowReading(std::string_view text) override;

  void Pause(int milliseconds) override { clock_.SleepMilliseconds(milliseconds); }
  ToneDevice& Tones() override { return tones_; }
  [[noreturn]] void End(const TextScreen& last, int exitCode) override;

 private:
  class PageClock final : public Clock {
   public:
    std::int64_t NowMilliseconds() override;
    void SleepMilliseconds(int milliseconds) override;
  };

  class PageTones final : public ToneDevice {
   public:
    void Start(int frequency) override;
    void Silence() override;
  };

  // A pointer position from the page: CSS pixels from the canvas's top left corner, and the DOM's
  // button number (0 left, 2 right).
  struct PagePointer {
    int x, y, button;
  };

  void FitToPage();
  void ShowImage(const IndexedImage& image);
  void ShowCopy(std::string_view screenText);
  std::optional<InputEvent> TakePageEvent();
  InputEvent PointerEvent(int type, const PagePointer& pointer);

  Viewport viewport_{};
  std::optional<Point> graphicsPointer_;  // the picture pixel the page last reported in graphics mode
  PixelScreen pixels_;                    // what the canvas shows
  std::string shownCopy_;                 // the screen readers' copy of the screen, and the hint as its last line
  std::string hint_;
  std::string reading_;  // what screen readers read in place of the screen's rows, where the screen set one
  std::string shownReading_;
  std::vector<std::uint8_t> rgba_;
  PageClock clock_;
  PageTones tones_;
};

}  // namespace platform
