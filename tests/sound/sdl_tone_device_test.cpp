#include "platform/sdl_tone_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>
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
  // recording keeps for a while before the device is closed.
  static void PlayClick(platform::ToneDevice& device, const std::vector<int>& tones) {
    platform::SteadyClock clock;
    for (const int frequency : tones) {
      device.Start(frequency);
      clock.SleepMilliseconds(500);
    }
    device.Silence();
    clock.SleepMilliseconds(200);
  }

  fs::path directory_;
};

std::vector<std::int16_t> SamplesOf(const std::string& bytes) {
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

// A tone change is heard from the next buffer on, so a tone may come out a buffer shorter or longer.
// The disk driver adds up to one more: it paces itself by sleeping for one buffer's time after
// writing each, and those sleeps drift from the clock the waits are measured on.
constexpr double kSlack = 2 * platform::kToneBufferFrames;

TEST_F(SdlToneDeviceTest, PlaysAClickOnTheCardWithoutPrintingAnything) {
  for (const std::vector<int>& tones : {std::vector{100, 300, 350}, std::vector{350, 300, 50}}) {
    const fs::path recording = Path("click" + std::to_string(tones.front()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    testing::internal::CaptureStderr();
    {
      const std::unique_ptr<platform::ToneDevice> device = platform::MakeSdlToneDevice();
      PlayClick(*device, tones);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(HearsClick(SamplesOf(ReadFile(recording)), platform::kToneSampleRate, tones, kSlack))
        << tones.front();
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
