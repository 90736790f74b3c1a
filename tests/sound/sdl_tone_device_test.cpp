#include "platform/sdl/sdl_tone_device.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/debug_log.h"
#include "tone_analysis.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::int16_t> SamplesOf(const std::string& bytes) {
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

// SDL's disk driver stands in for the sound card: it writes what the card would play to a file.
class SdlToneDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    directory_ = fs::temp_directory_path() / ("sdl_tone_device_test." + std::to_string(getpid()));
    fs::create_directories(directory_);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    unsetenv(platform::kDebugLogVariable);
  }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path Path(const std::string& name) const { return directory_ / name; }

  // The program's click: each tone for 500 ms on the monotonic clock, then silence, which the
  // recording keeps for a while before the device is closed. Gives the seconds it took.
  static double PlayClick(platform::ToneDevice& device, const std::vector<int>& tones) {
    platform::SteadyClock clock;
    const auto started = std::chrono::steady_clock::now();
    for (const int frequency : tones) {
      device.Start(frequency);
      clock.SleepMilliseconds(500);
    }
    device.Silence();
    clock.SleepMilliseconds(200);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }

  // The recording holds the click. The disk driver writes a buffer, then sleeps for a buffer's time;
  // when it wakes up late (on a busy machine) the recording falls behind the clock the waits are
  // measured on, and a tone comes out shorter. That lag, measured on this run, is allowed for on top
  // of the buffer a tone change may wait for.
  static testing::AssertionResult Recorded(const fs::path& recording, const std::vector<int>& tones,
                                           double secondsPlayed) {
    const std::vector<std::int16_t> samples = SamplesOf(ReadFile(recording));
    const double lag = std::max(0.0, secondsPlayed * platform::kToneSampleRate - static_cast<double>(samples.size()));
    testing::AssertionResult heard =
        HearsClick(samples, platform::kToneSampleRate, tones, platform::kToneBufferFrames + lag);
    if (!heard) heard << tones.front() << " Hz first, the recording " << lag << " samples behind the clock";
    return heard;
  }

  static std::size_t Threads() {
    const fs::directory_iterator threads("/proc/self/task");
    return static_cast<std::size_t>(std::distance(fs::begin(threads), fs::end(threads)));
  }

  fs::path directory_;
};

TEST_F(SdlToneDeviceTest, PlaysAClickOnTheCardWithoutPrintingAnything) {
  for (const std::vector<int>& tones : {std::vector{100, 300, 350}, std::vector{350, 300, 50}}) {
    const fs::path recording = Path("click" + std::to_string(tones.front()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    testing::internal::CaptureStderr();
    std::unique_ptr<platform::ToneDevice> device = platform::MakeSdlToneDevice();
    const double played = PlayClick(*device, tones);
    device.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Recorded(recording, tones, played));
  }
}

// An open card keeps SDL's audio thread waking; after a click nothing of it may stay.
TEST_F(SdlToneDeviceTest, ClosesTheCardAfterAClickAndOpensItAgainForTheNext) {
  const std::unique_ptr<platform::ToneDevice> device = platform::MakeSdlToneDevice();
  const auto threadsBefore = Threads();
  for (const std::vector<int>& tones : {std::vector{100, 300, 350}, std::vector{350, 300, 50}}) {
    const fs::path recording = Path("again" + std::to_string(tones.front()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const double played = PlayClick(*device, tones);
    EXPECT_EQ(Threads(), threadsBefore);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(Recorded(recording, tones, played));
  }
}

TEST_F(SdlToneDeviceTest, OpensTheCardOnlyAtTheFirstTone) {
  setenv("SDL_DISKAUDIOFILE", Path("first.raw").c_str(), 1);
  const std::unique_ptr<platform::ToneDevice> device = platform::MakeSdlToneDevice();
  device->Silence();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_FALSE(fs::exists(Path("first.raw")));
  device->Start(100);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_TRUE(fs::exists(Path("first.raw")));
}

TEST_F(SdlToneDeviceTest, WithoutACardStaysSilentAndTellsWhyOnlyInTheDebugLog) {
  const fs::path log = Path("debug.log");
  setenv("SDL_DISKAUDIOFILE", Path("no such directory/click.raw").c_str(), 1);
  for (const bool logAskedFor : {false, true}) {
    if (logAskedFor) setenv(platform::kDebugLogVariable, log.c_str(), 1);
    testing::internal::CaptureStderr();
    {
      const std::unique_ptr<platform::ToneDevice> device = platform::MakeSdlToneDevice();
      device->Start(100);
      device->Start(300);
      device->Silence();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(fs::exists(log), logAskedFor);
  }
  EXPECT_NE(ReadFile(log).find("sound: no audio device, the tones stay silent: "), std::string::npos) << ReadFile(log);
}

}  // namespace
}  // namespace sound
