#include "platform/sdl/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/sdl_tone_device.h"
#include "tone_analysis.h"

namespace sound {
namespace {

using platform::kToneBufferFrames;
using platform::kToneSampleRate;
using platform::SquareWave;

constexpr std::int16_t kAmplitude = 8000;

std::size_t SamplesIn(double milliseconds) { return static_cast<std::size_t>(milliseconds * kToneSampleRate / 1000); }

// A click as the audio callback plays it: the wave is filled a buffer at a time, and each tone and the
// silence after them are heard from the first buffer filled after they were asked for. The click
// begins 3 ms into a buffer, as it may at any moment.
std::vector<std::int16_t> PlayClick(const std::vector<int>& tones) {
  constexpr double kClickStart = 3;
  const double silenceAt = kClickStart + 500.0 * static_cast<double>(tones.size());
  SquareWave wave(kToneSampleRate, kAmplitude);
  std::vector<std::int16_t> samples(SamplesIn(silenceAt + 200));
  std::size_t nextTone = 0;
  bool silenced = false;
  for (std::size_t first = 0; first < samples.size(); first += kToneBufferFrames) {
    const double now = 1000.0 * static_cast<double>(first) / kToneSampleRate;
    if (nextTone < tones.size() && kClickStart + 500.0 * static_cast<double>(nextTone) <= now) {
      wave.Start(tones[nextTone++]);
    }
    if (!silenced && silenceAt <= now) {
      wave.Stop();
      silenced = true;
    }
    wave.Fill(std::span(samples).subspan(first, std::min<std::size_t>(kToneBufferFrames, samples.size() - first)));
  }
  return samples;
}

TEST(SquareWaveTest, AClickSoundsEachToneForItsTimeWithoutGapsAndThenFallsSilent) {
  for (const std::vector<int>& tones : {std::vector{100, 300, 350}, std::vector{350, 300, 50}}) {
    EXPECT_TRUE(HearsClick(PlayClick(tones), kToneSampleRate, tones, kToneBufferFrames)) << tones.front();
  }
}

TEST(SquareWaveTest, TheWaveIsSquareAtItsAmplitude) {
  std::vector<std::int16_t> samples(SamplesIn(100));
  SquareWave wave(kToneSampleRate, kAmplitude);
  wave.Start(300);
  wave.Fill(samples);
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(),
                          [](std::int16_t sample) { return sample == kAmplitude || sample == -kAmplitude; }));
}

TEST(SquareWaveTest, APitchChangeInsideAPulseKeepsThePhase) {
  struct Change {
    int from, to;
    std::size_t at;  // samples into the first pitch
  };
  for (const Change change : {Change{100, 300, 1000}, Change{300, 350, 1017}, Change{350, 300, 1100},
                              Change{300, 50, 1050}, Change{50, 100, 1200}}) {
    std::vector<std::int16_t> samples(SamplesIn(200));
    const std::size_t stopAt = SamplesIn(150);
    SquareWave wave(kToneSampleRate, kAmplitude);
    wave.Start(change.from);
    wave.Fill(std::span(samples).first(change.at));
    wave.Start(change.to);
    wave.Fill(std::span(samples).subspan(change.at, stopAt - change.at));
    wave.Stop();
    wave.Fill(std::span(samples).subspan(stopAt));
    const Hearing hearing = Listen(samples, kToneSampleRate);
    EXPECT_TRUE(hearing.faults.empty()) << change.from << " to " << change.to;
    ASSERT_EQ(hearing.stretches.size(), 3u) << change.from << " to " << change.to;
    // The change is placed from the whole samples of the pulse that spans it: to a few samples only,
    // between near pitches.
    EXPECT_NEAR(hearing.stretches[0].length, change.at, 8) << change.from << " to " << change.to;
    EXPECT_NEAR(hearing.stretches[1].frequency, change.to, 0.01 * change.to) << change.from << " to " << change.to;
  }
}

// A 50 Hz pulse lasts 480 samples: the stop comes 40 samples into the third.
constexpr std::size_t kStopAt = 1000;

TEST(SquareWaveTest, ATailEndsWhereItsPulseEnds) {
  std::vector<std::int16_t> samples(SamplesIn(100));
  SquareWave wave(kToneSampleRate, kAmplitude);
  wave.Start(50);
  wave.Fill(std::span(samples).first(kStopAt));
  wave.Stop();
  wave.Fill(std::span(samples).subspan(kStopAt));
  const Hearing hearing = Listen(samples, kToneSampleRate);
  EXPECT_TRUE(hearing.faults.empty());
  ASSERT_EQ(hearing.stretches.size(), 2u);
  EXPECT_EQ(hearing.stretches[0].length, 3 * 480);
  EXPECT_EQ(hearing.stretches[1].frequency, 0);
}

TEST(SquareWaveTest, ANewToneDuringATailCarriesOnWithoutAGap) {
  std::vector<std::int16_t> samples(SamplesIn(200));
  const std::size_t secondStopAt = SamplesIn(150);
  SquareWave wave(kToneSampleRate, kAmplitude);
  wave.Start(50);
  wave.Fill(std::span(samples).first(kStopAt));
  wave.Stop();
  wave.Fill(std::span(samples).subspan(kStopAt, 100));
  wave.Start(300);
  wave.Fill(std::span(samples).subspan(kStopAt + 100, secondStopAt - kStopAt - 100));
  wave.Stop();
  wave.Fill(std::span(samples).subspan(secondStopAt));
  const Hearing hearing = Listen(samples, kToneSampleRate);
  EXPECT_TRUE(hearing.faults.empty());
  ASSERT_EQ(hearing.stretches.size(), 3u);
  EXPECT_NEAR(hearing.stretches[0].length, kStopAt + 100, 2);
  EXPECT_NEAR(hearing.stretches[1].frequency, 300, 3);
  EXPECT_EQ(hearing.stretches[2].frequency, 0);
}

}  // namespace
}  // namespace sound
