#include "platform/sdl/sdl_library.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/shared_library.h"

namespace platform {
namespace {

// SDL connects to the user's session bus as it starts (for input methods and the screen saver). Where
// there is none, libdbus runs dbus-launch, whose dbus-daemon stays on after the program has ended. libdbus
// looks for the bus in DBUS_SESSION_BUS_ADDRESS, then at $XDG_RUNTIME_DIR/bus, then autolaunches; where
// neither of the first two names one, an address of no kind that libdbus knows makes the connection fail
// at once instead, and SDL goes on without a bus.
void KeepLibdbusFromStartingABus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    struct stat bus;
    if (stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace

std::unique_ptr<const SdlLibrary> LoadSdl(std::string& missing) {
  SharedLibrary library("libSDL2-2.0.so.0");
  auto sdl = std::make_unique<SdlLibrary>();
  library.Find(sdl->SetHint, "SDL_SetHint");
  library.Find(sdl->GetError, "SDL_GetError");
  library.Find(sdl->InitSubSystem, "SDL_InitSubSystem");
  library.Find(sdl->QuitSubSystem, "SDL_QuitSubSystem");
  library.Find(sdl->GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver");
  library.Find(sdl->OpenAudioDevice, "SDL_OpenAudioDevice");
  library.Find(sdl->PauseAudioDevice, "SDL_PauseAudioDevice");
  library.Find(sdl->LockAudioDevice, "SDL_LockAudioDevice");
  library.Find(sdl->UnlockAudioDevice, "SDL_UnlockAudioDevice");
  library.Find(sdl->CloseAudioDevice, "SDL_CloseAudioDevice");
  library.Find(sdl->GetDisplayUsableBounds, "SDL_GetDisplayUsableBounds");
  library.Find(sdl->GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver");
  library.Find(sdl->CreateWindow, "SDL_CreateWindow");
  library.Find(sdl->DestroyWindow, "SDL_DestroyWindow");
  library.Find(sdl->SetWindowMinimumSize, "SDL_SetWindowMinimumSize");
  library.Find(sdl->SetWindowIcon, "SDL_SetWindowIcon");
  library.Find(sdl->ShowWindow, "SDL_ShowWindow");
  library.Find(sdl->SetWindowTitle, "SDL_SetWindowTitle");
  library.Find(sdl->ShowCursor, "SDL_ShowCursor");
  library.Find(sdl->StartTextInput, "SDL_StartTextInput");
  library.Find(sdl->GetMouseState, "SDL_GetMouseState");
  library.Find(sdl->GetMouseFocus, "SDL_GetMouseFocus");
  library.Find(sdl->GetWindowSize, "SDL_GetWindowSize");
  library.Find(sdl->GetWindowSurface, "SDL_GetWindowSurface");
  library.Find(sdl->UpdateWindowSurface, "SDL_UpdateWindowSurface");
  library.Find(sdl->UpdateWindowSurfaceRects, "SDL_UpdateWindowSurfaceRects");
  library.Find(sdl->CreateRGBSurfaceWithFormatFrom, "SDL_CreateRGBSurfaceWithFormatFrom");
  library.Find(sdl->ConvertSurface, "SDL_ConvertSurface");
  library.Find(sdl->SetSurfaceBlendMode, "SDL_SetSurfaceBlendMode");
  library.Find(sdl->UpperBlitScaled, "SDL_UpperBlitScaled");
  library.Find(sdl->FreeSurface, "SDL_FreeSurface");
  library.Find(sdl->FillRect, "SDL_FillRect");
  library.Find(sdl->MapRGB, "SDL_MapRGB");
  library.Find(sdl->WaitEvent, "SDL_WaitEvent");
  library.Find(sdl->WaitEventTimeout, "SDL_WaitEventTimeout");
  library.Find(sdl->PollEvent, "SDL_PollEvent");
  library.Find(sdl->GetWindowFlags, "SDL_GetWindowFlags");
  library.Find(sdl->SetWindowFullscreen, "SDL_SetWindowFullscreen");
  library.Find(sdl->GetWindowWMInfo, "SDL_GetWindowWMInfo");
  library.Find(sdl->GetWindowDisplayIndex, "SDL_GetWindowDisplayIndex");
  library.Find(sdl->GetDisplayBounds, "SDL_GetDisplayBounds");
  library.Find(sdl->GetWindowPosition, "SDL_GetWindowPosition");
  library.Find(sdl->SetWindowPosition, "SDL_SetWindowPosition");
  library.Find(sdl->SetWindowSize, "SDL_SetWindowSize");
  library.Find(sdl->RaiseWindow, "SDL_RaiseWindow");
  missing = library.Missing();
  if (!missing.empty()) return nullptr;
  KeepLibdbusFromStartingABus();
  return sdl;
}

}  // namespace platform
