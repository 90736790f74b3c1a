#include "platform/sdl/sdl_library.h"

#include "platform/shared_library.h"

namespace platform {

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
  library.Find(sdl->CreateRenderer, "SDL_CreateRenderer");
  library.Find(sdl->CreateTexture, "SDL_CreateTexture");
  library.Find(sdl->DestroyRenderer, "SDL_DestroyRenderer");
  library.Find(sdl->DestroyWindow, "SDL_DestroyWindow");
  library.Find(sdl->SetWindowMinimumSize, "SDL_SetWindowMinimumSize");
  library.Find(sdl->CreateRGBSurfaceWithFormatFrom, "SDL_CreateRGBSurfaceWithFormatFrom");
  library.Find(sdl->SetWindowIcon, "SDL_SetWindowIcon");
  library.Find(sdl->FreeSurface, "SDL_FreeSurface");
  library.Find(sdl->ShowWindow, "SDL_ShowWindow");
  library.Find(sdl->SetWindowTitle, "SDL_SetWindowTitle");
  library.Find(sdl->ShowCursor, "SDL_ShowCursor");
  library.Find(sdl->StartTextInput, "SDL_StartTextInput");
  library.Find(sdl->DestroyTexture, "SDL_DestroyTexture");
  library.Find(sdl->GetMouseState, "SDL_GetMouseState");
  library.Find(sdl->GetMouseFocus, "SDL_GetMouseFocus");
  library.Find(sdl->GetRendererOutputSize, "SDL_GetRendererOutputSize");
  library.Find(sdl->GetWindowSize, "SDL_GetWindowSize");
  library.Find(sdl->UpdateTexture, "SDL_UpdateTexture");
  library.Find(sdl->SetRenderDrawColor, "SDL_SetRenderDrawColor");
  library.Find(sdl->RenderClear, "SDL_RenderClear");
  library.Find(sdl->RenderCopy, "SDL_RenderCopy");
  library.Find(sdl->RenderPresent, "SDL_RenderPresent");
  library.Find(sdl->WaitEvent, "SDL_WaitEvent");
  library.Find(sdl->PollEvent, "SDL_PollEvent");
  library.Find(sdl->GetWindowFlags, "SDL_GetWindowFlags");
  library.Find(sdl->SetWindowFullscreen, "SDL_SetWindowFullscreen");
  missing = library.Missing();
  if (!missing.empty()) return nullptr;
  return sdl;
}

}  // namespace platform
