#pragma once

#include <cstdint>
#include <span>

namespace platform {

// The PC speaker's sound as samples: a square wave of pulses alternating between +amplitude and
// −amplitude. A new pitch carries on from the phase the wave has reached, so the change has no gap;
// a stop lets the pulse under way finish, so the wave ends where it would have changed sign anyway.
class SquareWave {
 public:
  SquareWave(int sampleRate, std::int16_t amplitude);

  // Frequency in Hz, from 1 up to half the sample rate. A silent wave starts with a positive pulse.
  void Start(int frequency);
  void Stop();

  void Fill(std::span<std::int16_t> samples);

 private:
  std::int16_t NextSample();

  const double sampleRate_;
  const std::int16_t amplitude_;
  double cyclesPerSample_ = 0;  // 0 while silent
  double phase_ = 0;            // [0, 1): the first half of a period is the positive pulse
  bool stopping_ = false;
};

}  // namespace platform
