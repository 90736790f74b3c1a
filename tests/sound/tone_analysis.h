#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sound {

// What a listener hears in a recording: stretches of one pitch and stretches of silence.
struct Stretch {
  double frequency;  // Hz, from the zero crossings; 0 for silence
  double length;     // in samples; a pitch change is placed inside the pulse that spans it
};

struct Hearing {
  std::vector<Stretch> stretches;
  // Pulses that no continuous wave would make: cut short at a pitch change or where the sound stops.
  std::vector<std::string> faults;
};

// Pulses are the runs of samples of one sign. Consecutive pulses of the same length (give or take the
// rounding to whole samples) make one pitch. Between two pitches the wave may have one pulse of the
// length between theirs: it began at the old pitch and ended at the new one, which places the change
// inside it. Any other pulse that fits no pitch around it is a fault.
Hearing Listen(std::span<const std::int16_t> samples, int sampleRate);

// The recording holds, after silence if any, the click's tones one after the other, 500 ms each
// within `slack` samples, and then silence to its end. The last tone may also run on to the end of its
// pulse, for the sound stops only where a pulse ends.
testing::AssertionResult HearsClick(std::span<const std::int16_t> samples, int sampleRate,
                                    const std::vector<int>& tones, double slack);

}  // namespace sound
