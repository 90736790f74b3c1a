#include "platform/sdl/sdl_tone_device.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/debug_log.h"
#include "platform/sdl/sdl_library.h"
#include "platform/sdl/square_wave.h"

namespace platform {
namespace {

// A fifth of full scale: a square wave is at full power all the time, so this is loud enough to hear
// and well short of harsh.
constexpr std::int16_t kAmplitude = 32767 / 5;

// Sound libraries report every failed attempt on stderr (ALSA does so for each missing card), and
// stderr is the user's terminal. While SDL looks for a card, stderr goes to the debug log instead.
class StderrToDebugLog {
 public:
  StderrToDebugLog() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int log = OpenDebugLog();
    dup2(log, STDERR_FILENO);
    close(log);
  }
  ~StderrToDebugLog() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  StderrToDebugLog(const StderrToDebugLog&) = delete;
  StderrToDebugLog& operator=(const StderrToDebugLog&) = delete;

 private:
  const int saved_;
};

// Buffers the card is given after a silence starts before it is closed: the first ends the pulse under
// way, the second is silent throughout. SDL then lets what it handed over drain before closing.
constexpr int kTailBuffers = 2;
// A card that takes no buffers for this long is closed anyway.
constexpr auto kLongestTail = std::chrono::milliseconds(200);

class SdlToneDevice final : public ToneDevice {
 public:
  SdlToneDevice() = default;
  SdlToneDevice(const SdlToneDevice&) = delete;
  SdlToneDevice& operator=(const SdlToneDevice&) = delete;

  ~SdlToneDevice() override { Close(); }

  void Start(int frequency) override {
    if (state_ == State::NotLoaded) Load();
    if (state_ == State::Closed) Open();
    if (state_ != State::Open) return;
    // The audio callback runs under the same lock, so it never sees the wave half changed.
    sdl_->LockAudioDevice(device_);
    wave_.Start(frequency);
    sdl_->UnlockAudioDevice(device_);
  }

  // An open card keeps SDL's audio thread waking a hundred times a second even while it plays
  // nothing, so once the silence has reached it the card is closed; the next tone opens it again.
  void Silence() override {
    if (state_ != State::Open) return;
    sdl_->LockAudioDevice(device_);
    wave_.Stop();
    sdl_->UnlockAudioDevice(device_);
    WaitForBuffers(kTailBuffers);
    Close();
  }

 private:
  enum class State { NotLoaded, Closed, Open, Unavailable };

  static void FillBuffer(void* device, Uint8* stream, int length) {
    static_cast<SdlToneDevice*>(device)->Fill(
        std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)));
  }

  void Fill(std::span<std::int16_t> samples) {
    wave_.Fill(samples);
    {
      const std::lock_guard lock(filledMutex_);
      ++buffersFilled_;
    }
    bufferFilled_.notify_one();
  }

  void WaitForBuffers(int buffers) {
    std::unique_lock lock(filledMutex_);
    const long target = buffersFilled_ + buffers;
    bufferFilled_.wait_for(lock, kLongestTail, [&] { return buffersFilled_ >= target; });
  }

  void Load() {
    std::string missing;
    sdl_ = LoadSdl(missing);
    state_ = sdl_ ? State::Closed : State::Unavailable;
    if (!sdl_) WriteDebugLog("sound: no SDL 2, the tones stay silent: " + missing);
  }

  // A card that does not open stays unavailable: a machine without one does not grow one, and each
  // attempt can take a while.
  void Open() {
    state_ = State::Unavailable;
    // SDL's audio brings up its event subsystem, which would take over Ctrl-C from a terminal program.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const StderrToDebugLog quietStderr;
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
      WriteDebugLog(std::string("sound: no audio driver, the tones stay silent: ") + sdl_->GetError());
      return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kToneSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kToneBufferFrames;
    wanted.callback = FillBuffer;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the card takes, so the callback always fills this format.
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
      WriteDebugLog(std::string("sound: no audio device, the tones stay silent: ") + sdl_->GetError());
      sdl_->QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    WriteDebugLog(std::string("sound: playing through SDL's ") + sdl_->GetCurrentAudioDriver() + " driver");
    state_ = State::Open;
    sdl_->PauseAudioDevice(device_, 0);
  }

  // The audio subsystem goes too: with some drivers it keeps a thread of its own that watches for cards.
  void Close() {
    if (state_ != State::Open) return;
    const StderrToDebugLog quietStderr;
    sdl_->CloseAudioDevice(device_);
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::Closed;
  }

  State state_ = State::NotLoaded;
  std::unique_ptr<const SdlLibrary> sdl_;
  SDL_AudioDeviceID device_ = 0;
  SquareWave wave_{kToneSampleRate, kAmplitude};
  std::mutex filledMutex_;
  std::condition_variable bufferFilled_;
  long buffersFilled_ = 0;  // by the audio callback
};

}  // namespace

std::unique_ptr<ToneDevice> MakeSdlToneDevice() { return std::make_unique<SdlToneDevice>(); }

}  // namespace platform
