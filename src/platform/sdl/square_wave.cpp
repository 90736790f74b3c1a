/*
 * Generates a square wave sample by sample from a phase kept between buffers; Start and Stop only
 * set state that the next samples follow.
 */
#include "platform/sdl/square_wave.h"

namespace platform {

SquareWave::SquareWave(int sampleRate, std::int16_t amplitude) : sampleRate_(sampleRate), amplitude_(amplitude) {}

void SquareWave::Start(int frequency) {
  cyclesPerSample_ = frequency / sampleRate_;
  // Also cancels a stop whose pulse has not ended yet.
  stopping_ = false;
}

void SquareWave::Stop() { stopping_ = true; }

void SquareWave::Fill(std::span<std::int16_t> samples) {
  for (std::int16_t& sample : samples) sample = NextSample();
}

std::int16_t SquareWave::NextSample() {
  if (cyclesPerSample_ == 0) return 0;
  const bool positive = phase_ < 0.5;
  double next = phase_ + cyclesPerSample_;
  // With a step of 0.25, phase 0.25 gives the positive pulse's last sample, since next reaches
  // 0.5.
  const bool pulseEnds = positive ? next >= 0.5 : next >= 1;
  if (next >= 1) next -= 1;
  if (stopping_ && pulseEnds) {
    // The next silent start begins a fresh wave.
    cyclesPerSample_ = 0;
    next = 0;
    stopping_ = false;
  }
  phase_ = next;
  return positive ? amplitude_ : static_cast<std::int16_t>(-amplitude_);
}

}  // namespace platform
