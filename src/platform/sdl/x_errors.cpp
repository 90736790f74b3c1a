#include "platform/sdl/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "platform/shared_library.h"

namespace platform {
namespace {

// Xlib calls its handler with no data of the caller's, so the handler that was in force is kept here.
XErrorHandler handlerBefore = nullptr;

int PassOverGoneWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return handlerBefore(display, error);
}

}  // namespace

void PassOverMessagesToGoneWindows() {
  // The Xlib that SDL is linked with; without it SDL uses no X server.
  SharedLibrary xlib("libX11.so.6");
  decltype(&XSetErrorHandler) setErrorHandler;
  xlib.Find(setErrorHandler, "XSetErrorHandler");
  if (!xlib.Missing().empty() || handlerBefore != nullptr) return;
  handlerBefore = setErrorHandler(PassOverGoneWindow);
}

}  // namespace platform
