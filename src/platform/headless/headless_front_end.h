#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/front_end.h"

namespace platform {

// A front end for tests: a scripted queue of input, a clock that advances instantly,
// the tones as they were played and the screens as they were presented.
class HeadlessFrontEnd final : public FrontEnd {
 public:
  struct Tone {
    int frequency;
    std::int64_t milliseconds;
    TextScreen shownAtStart;  // what the user saw while the tone played
  };

  // Thrown when the program waits for input that the script does not hold.
  struct OutOfInput {};

  // Script: a pointer move to a 0-based cell, a click there, keys and typed text.
  void MoveTo(int column, int row);
  void PressLeft();
  void ReleaseLeft();
  void PressRight();
  void ReleaseRight();
  void Click(int column, int row);  // move, press, release
  void Key(KeyCode key);
  void Type(std::string_view utf8);  // characters; '\n' is Enter, '\b' Backspace, '\t' Tab
  void Queue(const InputEvent& event) { script_.push_back({event, scriptingMeanwhile_}); }
  bool ScriptDone() const { return script_.empty(); }
  // What the user does while the program does not read (during its tones, its drawing, the number
  // entry): all of it is there at the program's next read. The rest of the script comes as the
  // program reads it.
  template <typename Actions>
  void Meanwhile(Actions actions) {
    scriptingMeanwhile_ = true;
    actions();
    scriptingMeanwhile_ = false;
  }

  const TextScreen& Shown() const { return shown_; }
  const PointerState& ShownPointer() const { return shownPointer_; }
  const std::vector<Tone>& PlayedTones() const { return tones_; }
  int Presents() const { return presents_; }
  bool TextInputWanted() const { return textInputWanted_; }
  const std::string& Hint() const { return hint_; }
  const std::string& EnglishHint() const { return englishHint_; }
  const std::vector<ScreenKeyButton>& ScreenKeys() const { return screenKeys_; }
  const std::string& Link() const { return link_; }
  const std::string& Reading() const { return reading_; }

  // A front end that cannot show graphics, for the program's failure path.
  void RefuseGraphics() { graphicsRefused_ = true; }
  bool InGraphics() const { return inGraphics_; }
  const Surface& ShownSurface() const { return shownSurface_; }

  void Present(const TextScreen& screen, const PointerState& pointer) override;
  bool StartGraphics() override;
  void PresentGraphics(const Surface& surface, const PointerState& pointer) override;
  void CloseGraphics() override { inGraphics_ = false; }
  std::optional<InputEvent> NextEvent(bool wait) override;
  void WantTextInput(bool wanted) override { textInputWanted_ = wanted; }
  void ShowHint(std::string_view text, std::string_view english) override;
  void ShowScreenKeys(const std::vector<ScreenKeyButton>& keys) override { screenKeys_ = keys; }
  void ShowLink(std::string_view query) override { link_ = query; }
  void ShowReading(std::string_view text) override { reading_ = text; }
  std::deque<InputEvent> TakeArrivedInput() override;
  void Pause(int milliseconds) override { clock_.SleepMilliseconds(milliseconds); }
  ToneDevice& Tones() override { return toneRecorder_; }
  // The last screen is kept as shown; the program then ends by ProgramEnded, which the test catches.
  void End(const TextScreen& last, int) override { shown_ = last; }

 private:
  class SimulatedClock final : public Clock {
   public:
    std::int64_t NowMilliseconds() override { return now_; }
    void SleepMilliseconds(int milliseconds) override { now_ += milliseconds; }

   private:
    std::int64_t now_ = 0;
  };

  class ToneRecorder final : public ToneDevice {
   public:
    explicit ToneRecorder(HeadlessFrontEnd& owner) : owner_(owner) {}
    void Start(int frequency) override;
    void Silence() override;

   private:
    HeadlessFrontEnd& owner_;
    bool sounding_ = false;
    std::int64_t startedAt_ = 0;
  };

  int pointerX_ = kDriverWidth / 2;
  int pointerY_ = kDriverHeight / 2;
  struct Scripted {
    InputEvent event;
    bool meanwhile;
  };
  std::deque<Scripted> script_;
  bool scriptingMeanwhile_ = false;
  TextScreen shown_;
  PointerState shownPointer_;
  int presents_ = 0;
  bool textInputWanted_ = false;
  std::string hint_;
  std::string englishHint_;
  std::vector<ScreenKeyButton> screenKeys_;
  std::string link_;
  std::string reading_;
  bool graphicsRefused_ = false;
  bool inGraphics_ = false;
  Surface shownSurface_;
  SimulatedClock clock_;
  ToneRecorder toneRecorder_{*this};
  std::vector<Tone> tones_;
};

}  // namespace platform
