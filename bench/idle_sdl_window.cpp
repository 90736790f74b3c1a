// An SDL window that draws nothing: one window of the program's size (1280 × 960) on SDL's window surface
// in X11 shared memory, as the program's window is, cleared and shown once, then events read until it is
// closed. The window benchmark's measure of what SDL itself costs a pointer move, beside which the
// program's hover change is drawn.

#include <SDL.h>

#include <cstdlib>

int main(int, char**) {
  // As the program does without a session bus: libdbus would start one, which stays after the end.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the program: no GL texture under the surface
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("idle", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 960, 0);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) return 1;
  SDL_FillRect(surface, nullptr, 0);
  SDL_UpdateWindowSurface(window);
  for (SDL_Event event; SDL_WaitEvent(&event);) {
    if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
  }
  SDL_Quit();
  return 0;
}
