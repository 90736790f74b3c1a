#pragma once

#include <memory>

#include "platform/tone_device.h"

namespace platform {

// What the device plays: 16-bit mono samples at this rate, generated a buffer at a time, so that a
// new pitch or a silence is heard from the next buffer on.
inline constexpr int kToneSampleRate = 48000;
// 10 ms, a whole number of milliseconds: SDL's disk driver, the tests' sound card, keeps time only then.
inline constexpr int kToneBufferFrames = 480;

// The speaker on the sound card, through SDL's audio subsystem alone, so that a terminal program can
// use it as well as a window. The card is opened at the first tone, keeping start-up fast. Where no
// card can be opened the device stays silent (the waits keep their time), prints nothing, and writes
// why to the debug log if one is asked for (debug_log.h).
[[nodiscard]] std::unique_ptr<ToneDevice> MakeSdlToneDevice();

}  // namespace platform
