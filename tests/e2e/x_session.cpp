/*
 * Starts a program, finds its window on the X server and drives that window with synthetic input.
 * Program owns the child process and the read end of its output pipe; the pid it yields goes to
 * XSession::WindowOf, and the window found there goes to the calls that read, resize or close it.
 * The XSession methods share one display connection, and an error handler lets failed requests
 * show up as return values. Some calls depend on order: ExitCode before Output, MovePointer before
 * Click, and WatchTopLevelWindows before TopLevelWindowsCreated.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

bool Within(std::chrono::steady_clock::time_point deadline) { return std::chrono::steady_clock::now() < deadline; }

void Pause() { std::this_thread::sleep_for(kPollInterval); }

// Windows of other programs come and go while the tree is read; a request about one that has just gone
// fails, and that is no fault of the test.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

Program::Program(const std::string& path, const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  // With O_CLOEXEC neither original end survives into the started program. The copy that dup2
  // makes on its standard output does not inherit the flag, so that one stays open there.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // posix_spawn finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  const int failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its own write end, or the read loop in Output would never see end of
  // file and would block for good.
  close(pipeEnds[1]);
  output_ = pipeEnds[0];
  if (failed) throw std::runtime_error("cannot start " + path);
}

Program::~Program() {
  // Once ExitCode has reaped the child, its pid may belong to another process, so it must not be
  // signalled again.
  if (!exitCode_) {
    kill(pid_, SIGKILL);
    // Reaps the killed child, which would otherwise stay behind as a zombie.
    waitpid(pid_, nullptr, 0);
  }
  close(output_);
}

// Polls without blocking and checks the child before the deadline, so even a patience of zero
// looks once. The result is kept because a child can be reaped only once; later calls return it at
// once.
std::optional<int> Program::ExitCode(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!exitCode_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // A program ended by a signal is reported the way a shell does it: SIGKILL, number 9, gives
      // 137.
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (!Within(deadline)) {
      return std::nullopt;
    } else {
      Pause();
    }
  }
  return exitCode_;
}

// Read once the program has ended, when the pipe holds all it wrote.
std::string Program::Output() {
  std::string output;
  char buffer[4096];
  ssize_t read;
  while ((read = ::read(output_, buffer, sizeof buffer)) > 0) output.append(buffer, read);
  return output;
}

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
  if (!display_) throw std::runtime_error("no X display");
  // Xlib's default handler ends the whole process on a protocol error. This one is set for the
  // process, not just for this connection.
  XSetErrorHandler(IgnoreError);
}

XSession::~XSession() { XCloseDisplay(display_); }

// The window of the process among these and their children: a window manager puts each program's window
// into a frame of its own.
std::optional<Window> XSession::WindowAmong(Window parent, pid_t pid) {
  const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
  Window root, grandparent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, parent, &root, &grandparent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* value = nullptr;
    XWindowAttributes attributes;
    // Format 32 properties arrive as longs whatever the width of a long, hence the cast of the
    // value. IsViewable also requires that the ancestors are mapped, so a window inside a hidden
    // frame is passed over.
    if (XGetWindowProperty(display_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &value) == Success &&
        value && items == 1 && *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(pid) &&
        XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable) {
      found = children[i];
    }
    // Xlib allocates the value on each request, so it is released whether or not the window
    // matched.
    if (value) XFree(value);
    if (!found) found = WindowAmong(children[i], pid);
  }
  if (children) XFree(children);
  return found;
}

std::optional<Window> XSession::WindowOf(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (Within(deadline)) {
    if (const std::optional<Window> window = WindowAmong(DefaultRootWindow(display_), pid)) return window;
    Pause();
  }
  return std::nullopt;
}

// Polls for the property that a window manager sets on the root window, and returns false when
// kPatience runs out.
bool XSession::WaitForWindowManager() {
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (Within(deadline)) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* value = nullptr;
    const bool there = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &after, &value) == Success &&
                       value && items == 1;
    if (value) XFree(value);
    if (there) return true;
    Pause();
  }
  return false;
}

std::string XSession::TitleOf(Window window) {
  const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* value = nullptr;
  std::string title;
  // The length counts 32-bit units, so at most 4096 bytes of title are read. A property of another
  // type yields no items, which leaves the title empty.
  if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &items, &after, &value) ==
          Success &&
      value) {
    title.assign(reinterpret_cast<char*>(value), items);
  }
  if (value) XFree(value);
  return title;
}

std::vector<std::uint32_t> XSession::IconOf(Window window) {
  const Atom icon = XInternAtom(display_, "_NET_WM_ICON", False);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* value = nullptr;
  std::vector<std::uint32_t> cardinals;
  if (XGetWindowProperty(display_, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &items, &after,
                         &value) == Success &&
      value && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const long* longs = reinterpret_cast<const long*>(value);
    // The cast keeps the low 32 bits, so a pixel that was sign-extended in a 64-bit long comes out
    // right.
    for (unsigned long item = 0; item < items; ++item) cardinals.push_back(static_cast<std::uint32_t>(longs[item]));
  }
  if (value) XFree(value);
  return cardinals;
}

void XSession::SizeOf(Window window, int& width, int& height) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, window, &attributes);
  width = attributes.width;
  height = attributes.height;
}

bool XSession::Resize(Window window, int width, int height) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (Within(deadline)) {
    // Asked again until it holds: a window that has just come up may still set its own size once more.
    XMoveResizeWindow(display_, window, 0, 0, width, height);
    XSync(display_, False);
    // Each request gets ten looks, about 200 ms, to take effect before it is sent again.
    for (int i = 0; i < 10; ++i) {
      Pause();
      int shownWidth = 0, shownHeight = 0;
      SizeOf(window, shownWidth, shownHeight);
      if (shownWidth == width && shownHeight == height) return true;
    }
  }
  return false;
}

Screenshot XSession::Capture(Window window) {
  Screenshot shot;
  SizeOf(window, shot.width, shot.height);
  // A failed request returns null here only because the error handler lets the process go on; the
  // caller then gets a 0 by 0 shot, whose At gives kNoPixel everywhere.
  XImage* image = XGetImage(display_, window, 0, 0, shot.width, shot.height, AllPlanes, ZPixmap);
  if (!image) return {};
  shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    // Rows follow one another, as At expects: in a shot 100 wide, x 3 and y 2 is index 203. The
    // mask clears the top byte, so a captured pixel can't equal kNoPixel.
    for (int x = 0; x < shot.width; ++x) shot.pixels[y * shot.width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
  }
  XDestroyImage(image);
  return shot;
}

void XSession::MovePointer(Window window, int x, int y) {
  int rootX, rootY;
  Window child;
  // XTest takes root coordinates. For a window whose origin is at 100, 50 on the screen, the point
  // 10, 5 becomes 110, 55.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
  XSync(display_, False);
}

void XSession::ParkPointer() {
  XTestFakeMotionEvent(display_, -1, 0, 0, CurrentTime);
  XSync(display_, False);
}

void XSession::Click(std::chrono::milliseconds held) {
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  // Sends the press before the sleep; left in Xlib's buffer, it would reach the server together
  // with the release and the button would not be held.
  XSync(display_, False);
  std::this_thread::sleep_for(held);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

// The modifier goes down first and comes up last, so it covers the whole tap. The keys go wherever
// the keyboard focus is, as no window is named.
void XSession::TapKey(const char* keyName, const char* modifierName) {
  const auto code = [&](const char* name) { return XKeysymToKeycode(display_, XStringToKeysym(name)); };
  if (modifierName) XTestFakeKeyEvent(display_, code(modifierName), True, CurrentTime);
  XTestFakeKeyEvent(display_, code(keyName), True, CurrentTime);
  XTestFakeKeyEvent(display_, code(keyName), False, CurrentTime);
  if (modifierName) XTestFakeKeyEvent(display_, code(modifierName), False, CurrentTime);
  XSync(display_, False);
}

void XSession::AskToClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the message to the client that created the
  // window. The program decides how to respond, so its end has to be awaited with ExitCode.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

void XSession::WatchTopLevelWindows() {
  // Substructure events on the root cover its direct children only, so windows created deeper in
  // the tree are not reported.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
  topLevelWindowsCreated_ = 0;
}

int XSession::TopLevelWindowsCreated() {
  // The round trip makes sure that events for windows created before this call are already in the
  // queue. The count adds up over calls: two windows, then one more, give 2 and then 3.
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == CreateNotify) ++topLevelWindowsCreated_;
  }
  return topLevelWindowsCreated_;
}

}  // namespace e2e
