#pragma once

namespace platform {

// The PC speaker: a continuous tone until the next tone or silence.
class ToneDevice {
 public:
  virtual ~ToneDevice() = default;
  virtual void Start(int frequency) = 0;
  virtual void Silence() = 0;
};

// Where no tones may sound (the user muted them, or the sound card is far away): the waits between
// tones still take their time.
class SilentToneDevice final : public ToneDevice {
 public:
  void Start(int) override {}
  void Silence() override {}
};

}  // namespace platform
