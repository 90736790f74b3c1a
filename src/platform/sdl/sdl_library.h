#pragma once

#include <SDL.h>

#include <memory>
#include <string>

struct SDL_SysWMinfo;  // in SDL_syswm.h, which brings in the window systems' own headers

namespace platform {

// SDL 2's functions that the sound card and the window call, named as in SDL without its prefix. SDL
// is loaded when a tone or the window first needs it rather than at the program's start: the library
// and the dozens it brings in (X11, Wayland, PulseAudio, codecs) took more than half of the start-up
// time and of the memory of a program in a terminal, which mostly never plays a tone.
struct SdlLibrary {
  // The sound card and the window
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  // The sound card
  decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_LockAudioDevice) LockAudioDevice;
  decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  // The window
  decltype(&SDL_GetDisplayUsableBounds) GetDisplayUsableBounds;
  decltype(&SDL_GetCurrentVideoDriver) GetCurrentVideoDriver;
  decltype(&SDL_CreateWindow) CreateWindow;
  decltype(&SDL_DestroyWindow) DestroyWindow;
  decltype(&SDL_SetWindowMinimumSize) SetWindowMinimumSize;
  decltype(&SDL_SetWindowIcon) SetWindowIcon;
  decltype(&SDL_ShowWindow) ShowWindow;
  decltype(&SDL_SetWindowTitle) SetWindowTitle;
  decltype(&SDL_ShowCursor) ShowCursor;
  decltype(&SDL_StartTextInput) StartTextInput;
  decltype(&SDL_GetMouseState) GetMouseState;
  decltype(&SDL_GetMouseFocus) GetMouseFocus;
  decltype(&SDL_GetWindowSize) GetWindowSize;
  decltype(&SDL_GetWindowSurface) GetWindowSurface;
  decltype(&SDL_UpdateWindowSurface) UpdateWindowSurface;
  decltype(&SDL_UpdateWindowSurfaceRects) UpdateWindowSurfaceRects;
  decltype(&SDL_CreateRGBSurfaceWithFormatFrom) CreateRGBSurfaceWithFormatFrom;
  decltype(&SDL_ConvertSurface) ConvertSurface;
  decltype(&SDL_SetSurfaceBlendMode) SetSurfaceBlendMode;
  decltype(&SDL_UpperBlitScaled) UpperBlitScaled;
  decltype(&SDL_FreeSurface) FreeSurface;
  decltype(&SDL_FillRect) FillRect;
  decltype(&SDL_MapRGB) MapRGB;
  decltype(&SDL_WaitEvent) WaitEvent;
  decltype(&SDL_WaitEventTimeout) WaitEventTimeout;
  decltype(&SDL_PollEvent) PollEvent;
  decltype(&SDL_GetWindowFlags) GetWindowFlags;
  decltype(&SDL_SetWindowFullscreen) SetWindowFullscreen;
  SDL_bool(SDLCALL* GetWindowWMInfo)(SDL_Window* window, SDL_SysWMinfo* info);
  decltype(&SDL_GetWindowDisplayIndex) GetWindowDisplayIndex;
  decltype(&SDL_GetDisplayBounds) GetDisplayBounds;
  decltype(&SDL_GetWindowPosition) GetWindowPosition;
  decltype(&SDL_SetWindowPosition) SetWindowPosition;
  decltype(&SDL_SetWindowSize) SetWindowSize;
  decltype(&SDL_RaiseWindow) RaiseWindow;
};

// SDL's functions; nothing where SDL 2 is not installed, with why in `missing`.
[[nodiscard]] std::unique_ptr<const SdlLibrary> LoadSdl(std::string& missing);

}  // namespace platform
