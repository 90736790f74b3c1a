#pragma once

struct SDL_Window;

namespace platform {

struct SdlLibrary;

// Whether a window manager looks after the window and so can grant it full screen. A bare X server, as in
// some kiosks, has none; elsewhere than on X11 the desktop always has one.
bool WindowManagerRuns(const SdlLibrary& sdl, SDL_Window* window);

}  // namespace platform
