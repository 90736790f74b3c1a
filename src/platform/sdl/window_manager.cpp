#include "platform/sdl/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/sdl/sdl_library.h"
#include "platform/shared_library.h"

namespace platform {

// An X11 window manager names a window of its own on the root window (_NET_SUPPORTING_WM_CHECK). Xlib is
// the one SDL has loaded already.
bool WindowManagerRuns(const SdlLibrary& sdl, SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!sdl.GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;
  SharedLibrary xlib("libX11.so.6");
  decltype(&XInternAtom) internAtom;
  decltype(&XGetWindowProperty) getWindowProperty;
  decltype(&XFree) free;
  xlib.Find(internAtom, "XInternAtom");
  xlib.Find(getWindowProperty, "XGetWindowProperty");
  xlib.Find(free, "XFree");
  if (!xlib.Missing().empty()) return true;
  Display* display = system.info.x11.display;
  const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* value = nullptr;
  const bool named = getWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                       &format, &items, &after, &value) == Success &&
                     value && items == 1;
  if (value) free(value);
  return named;
}

}  // namespace platform
