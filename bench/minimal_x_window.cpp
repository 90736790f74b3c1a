// The least a program can do to show a window: one Xlib window of the window's size (1280 × 960), mapped,
// cleared to black on every exposure, closed by the window manager's close or any key. The window
// benchmark's limit for start-up, memory, threads and idle cost.

#include <X11/Xlib.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 1280, 960, 0,
                                            BlackPixel(display, screen), BlackPixel(display, screen));
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  XStoreName(display, window, "minimal");
  XSelectInput(display, window, ExposureMask | KeyPressMask | PointerMotionMask);
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose && event.xexpose.count == 0) XClearWindow(display, window);
    if (event.type == KeyPress) break;
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) break;
  }
  XCloseDisplay(display);
}
