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
// brings up a phone's on-screen keyboard. The page's side lives in web/page.js, which also fits the
// canvas into the page and reports the pointer in the picture's pixels. Waiting for input and the
// clock's waits suspend the program through Asyncify, so the page stays responsive and nothing runs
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
  // Under the canvas, with its English under it, and in the screen readers' copy.
  void ShowHint(std::string_view text, std::string_view english) override;
  // A button under the canvas for each, which types its letter.
  void ShowScreenKeys(const std::vector<ScreenKeyButton>& keys) override;
  // The screen readers' copy says this in place of the screen's rows, from the next screen shown on.
  void ShowReading(std::string_view text) override;
  // The page's title; the chosen line and the graphics screen in the screen readers' copy; a back key
  // on a touch screen where Esc does something.
  void ShowScreenName(std::string_view name) override;
  void ShowLink(std::string_view query) override;
  void ShowActiveLines(const std::vector<int>& lineRows, bool escapeTakes) override;
  void DescribeGraphics(std::string_view text) override { graphicsWords_ = text; }

  void Pause(int milliseconds) override;
  ToneDevice& Tones() override { return tones_; }
  // The page keeps the last screen with a notice of the end under it, and the program waits there for
  // good: End never returns.
  void End(const TextScreen& last, int exitCode) override;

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

  // A pointer report from the page: the picture pixel under it, the DOM's button number (0 left,
  // 2 right), and whether a finger made it.
  struct PagePointer {
    int x, y, button;
    bool touch;
  };

  PointerState Shown(const PointerState& pointer) const;
  // Draws what was presented last, if it has not been drawn.
  void DrawPresented();
  void DrawText(const TextScreen& screen, const PointerState& pointer);
  void DrawGraphics(const Surface& surface, const PointerState& pointer);
  void ShowImage(const IndexedImage& image);
  void ShowCopy(std::string_view screenText, std::string_view chosen);
  std::string ChosenLine(const TextScreen& screen) const;
  std::string GraphicsCopy(const Surface& surface) const;
  std::optional<InputEvent> TakePageEvent();
  InputEvent PointerEvent(int type, const PagePointer& pointer);

  PixelScreen pixels_;
  // On a touch screen the pointer shows only while a finger is down: a lifted finger leaves no pointer.
  bool fingerLifted_;
  // What was presented last, drawn when the program waits, and again without the pointer when the
  // finger is lifted (or with it when one comes down): the program presents only what it changed.
  const TextScreen* presentedScreen_ = nullptr;
  const Surface* presentedSurface_ = nullptr;
  PointerState presentedPointer_;
  bool drawPending_ = false;
  std::optional<Point> graphicsPointer_;  // the picture pixel the page last reported in graphics mode
  std::string shownCopy_;                 // the screen readers' copy of the screen and its chosen line, as last sent
  std::vector<int> activeLines_;
  std::string graphicsWords_;
  std::string reading_;  // what screen readers read in place of the screen's rows, where the screen set one
  std::vector<std::uint8_t> rgba_;
  PageClock clock_;
  PageTones tones_;
};

}  // namespace platform
