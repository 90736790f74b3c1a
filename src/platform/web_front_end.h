#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/front_end.h"

namespace platform {

// The PC in a web page, built with emscripten: the screen on the page's canvas, the pointer and the
// keyboard from the page, the tones through WebAudio, and a text copy of the screen for screen
// readers. The page's side lives in web/page.js. Waiting for input and the clock's waits suspend the
// program through Asyncify, so the page stays responsive and nothing runs while the program waits.
class WebFrontEnd final : public FrontEnd {
 public:
  void Present(const TextScreen& screen, const PointerState& pointer) override;
  std::optional<InputEvent> NextEvent(bool wait) override;

  bool StartGraphics() override;
  void PresentGraphics(const Surface& surface, const PointerState& pointer) override;
  void CloseGraphics() override;

  Clock& GetClock() override { return clock_; }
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

  // What the canvas shows, so that an unchanged screen is not drawn again.
  struct Shown {
    bool graphics;
    std::uint64_t revision;
    int cursorColumn, cursorRow;  // only while the cursor is shown
    PointerState pointer;
    bool operator==(const Shown&) const = default;
  };

  void ShowPixels(const std::vector<std::uint8_t>& indexed, int width, int height);
  void ShowText(const TextScreen& screen);
  std::optional<InputEvent> TakePageEvent();

  bool graphics_ = false;
  std::optional<Shown> shown_;
  std::string shownText_;
  std::vector<std::uint8_t> rgba_;
  PageClock clock_;
  PageTones tones_;
};

}  // namespace platform
