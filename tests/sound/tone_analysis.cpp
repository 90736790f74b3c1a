#include "tone_analysis.h"

#include <algorithm>
#include <cstdlib>

namespace sound {
namespace {

// A pitch whose half period is no whole number of samples has pulses a sample longer or shorter.
constexpr double kRoundingSlack = 2;

// Consecutive runs of one sign (0 for silence) of equal length: one pitch, or one silence.
struct Group {
  std::size_t start;
  std::size_t length;
  std::size_t pulses;
  bool silent;
  double PulseLength() const { return static_cast<double>(length) / static_cast<double>(pulses); }
};

int SignOf(std::int16_t sample) { return (sample > 0) - (sample < 0); }

std::vector<Group> GroupsOf(std::span<const std::int16_t> samples) {
  std::vector<Group> groups;
  std::size_t runStart = 0;
  for (std::size_t i = 1; i <= samples.size(); ++i) {
    if (i < samples.size() && SignOf(samples[i]) == SignOf(samples[runStart])) continue;
    const std::size_t runLength = i - runStart;
    const bool silent = SignOf(samples[runStart]) == 0;
    Group* last = groups.empty() ? nullptr : &groups.back();
    const bool samePitch = last != nullptr && !silent && !last->silent &&
                           std::abs(static_cast<double>(runLength) - last->PulseLength()) <= kRoundingSlack;
    if (samePitch) {
      last->length += runLength;
      ++last->pulses;
    } else {
      groups.push_back({runStart, runLength, 1, silent});
    }
    runStart = i;
  }
  return groups;
}

bool IsPitch(const std::vector<Group>& groups, std::size_t index) {
  return index < groups.size() && !groups[index].silent && groups[index].pulses > 1;
}

// The samples of a pulse that still sound at the old pitch, when the wave changed from a pulse length
// of `before` to `after` inside it and kept its phase: the two parts add up to half a period.
double PartAtOldPitch(double pulse, double before, double after) {
  const double part = (1 - pulse / after) / (1 / before - 1 / after);
  return std::clamp(part, 0.0, pulse);
}

}  // namespace

Hearing Listen(std::span<const std::int16_t> samples, int sampleRate) {
  Hearing hearing;
  const std::vector<Group> groups = GroupsOf(samples);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& group = groups[i];
    const double length = static_cast<double>(group.length);
    if (group.silent || group.pulses > 1) {
      const double frequency = group.silent ? 0 : sampleRate / (2 * group.PulseLength());
      hearing.stretches.push_back({frequency, length});
      continue;
    }
    // A lone pulse: the one that spans a pitch change, or a fault.
    const bool betweenPitches = i > 0 && IsPitch(groups, i - 1) && IsPitch(groups, i + 1);
    const double before = betweenPitches ? groups[i - 1].PulseLength() : 0;
    const double after = betweenPitches ? groups[i + 1].PulseLength() : 0;
    if (!betweenPitches || length < std::min(before, after) - kRoundingSlack ||
        length > std::max(before, after) + kRoundingSlack) {
      hearing.faults.push_back("a pulse of " + std::to_string(group.length) + " samples at sample " +
                               std::to_string(group.start) + " belongs to no pitch around it");
      hearing.stretches.push_back({sampleRate / (2 * length), length});
      continue;
    }
    const double oldPart = PartAtOldPitch(length, before, after);
    hearing.stretches.back().length += oldPart;
    const Group& next = groups[++i];
    hearing.stretches.push_back(
        {sampleRate / (2 * next.PulseLength()), length - oldPart + static_cast<double>(next.length)});
  }
  return hearing;
}

testing::AssertionResult HearsClick(std::span<const std::int16_t> samples, int sampleRate,
                                    const std::vector<int>& tones, double slack) {
  const Hearing hearing = Listen(samples, sampleRate);
  std::vector<Stretch> heard = hearing.stretches;
  if (!heard.empty() && heard.front().frequency == 0) heard.erase(heard.begin());
  testing::AssertionResult result = testing::AssertionFailure();
  for (const std::string& fault : hearing.faults) result << fault << "; ";
  for (const Stretch& stretch : heard) result << stretch.frequency << " Hz for " << stretch.length << " samples; ";
  if (!hearing.faults.empty() || heard.size() != tones.size() + 1 || heard.back().frequency != 0) return result;

  const double toneSamples = sampleRate * 0.5;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const double pulse = sampleRate / (2.0 * tones[i]);
    const double runOn = i + 1 == tones.size() ? pulse : 0;
    const bool rightPitch = std::abs(heard[i].frequency - tones[i]) <= 0.01 * tones[i];
    const bool rightLength = heard[i].length >= toneSamples - slack && heard[i].length <= toneSamples + slack + runOn;
    if (!rightPitch || !rightLength) return result << "tone " << i + 1 << " is not " << tones[i] << " Hz for 500 ms";
  }
  return testing::AssertionSuccess();
}

}  // namespace sound
