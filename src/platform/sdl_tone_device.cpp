#include "platform/sdl_tone_device.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/debug_log.h"
#include "platform/square_wave.h"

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

class SdlToneDevice final : public ToneDevice {
 public:
  SdlToneDevice() = default;
  SdlToneDevice(const SdlToneDevice&) = delete;
  SdlToneDevice& operator=(const SdlToneDevice&) = delete;

  ~SdlToneDevice() override {
    if (state_ != State::Open) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(int frequency) override {
    if (state_ == State::NotOpenedYet) Open();
    if (state_ != State::Open) return;
    // The audio callback runs under the same lock, so it never sees the wave half changed.
    SDL_LockAudioDevice(device_);
    wave_.Start(frequency);
    SDL_UnlockAudioDevice(device_);
  }

  void Silence() override {
    if (state_ != State::Open) return;
    SDL_LockAudioDevice(device_);
    wave_.Stop();
    SDL_UnlockAudioDevice(device_);
  }

 private:
  enum class State { NotOpenedYet, Open, Unavailable };

  static void FillBuffer(void* wave, Uint8* stream, int length) {
    static_cast<SquareWave*>(wave)->Fill(
        std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)));
  }

  // One attempt only: a machine without a card does not grow one, and each attempt can take a while.
  void Open() {
    state_ = State::Unavailable;
    // SDL's audio brings up its event subsystem, which would take over Ctrl-C from a terminal program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const StderrToDebugLog quietStderr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      WriteDebugLog(std::string("sound: no audio driver, the tones stay silent: ") + SDL_GetError());
      return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kToneSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kToneBufferFrames;
    wanted.callback = FillBuffer;
    wanted.userdata = &wave_;
    // No changes allowed: SDL converts to whatever the card takes, so the callback always fills this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
      WriteDebugLog(std::string("sound: no audio device, the tones stay silent: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    WriteDebugLog(std::string("sound: playing through SDL's ") + SDL_GetCurrentAudioDriver() + " driver");
    state_ = State::Open;
    SDL_PauseAudioDevice(device_, 0);
  }

  State state_ = State::NotOpenedYet;
  SDL_AudioDeviceID device_ = 0;
  SquareWave wave_{kToneSampleRate, kAmplitude};
};

}  // namespace

std::unique_ptr<ToneDevice> MakeSdlToneDevice() { return std::make_unique<SdlToneDevice>(); }

}  // namespace platform
