#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the window tests need of the X server they run on: a program's window found by its process, its
// pixels, and the pointer and keyboard driven as a user would.
namespace e2e {

inline constexpr std::chrono::seconds kPatience{30};

// A program started with its standard output on a pipe; killed when the test is done with it.
class Program {
 public:
  Program(const std::string& path, const std::vector<std::string>& arguments);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t Pid() const { return pid_; }
  // The exit code once the program has ended; nothing if it still runs after the patience.
  std::optional<int> ExitCode(std::chrono::milliseconds patience = kPatience);
  std::string Output();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::optional<int> exitCode_;
};

// The window's pixels as 0xRRGGBB; a pixel beyond them, or of a window that could not be read, is no
// colour at all.
struct Screenshot {
  static constexpr std::uint32_t kNoPixel = 0xFF000000;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : kNoPixel;
  }
};

class XSession {
 public:
  XSession();  // on the display that DISPLAY names
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // The viewable top-level window of the process, waited for.
  std::optional<Window> WindowOf(pid_t pid);
  // Waits until a window manager has made itself known on the screen.
  bool WaitForWindowManager();
  std::string TitleOf(Window window);
  // The icon the window gives the window manager (_NET_WM_ICON): its width, height, then a 0xAARRGGBB
  // pixel each; empty without one.
  std::vector<std::uint32_t> IconOf(Window window);
  void SizeOf(Window window, int& width, int& height);
  // Moves the window to the screen's corner at this size, and waits until the server has done it.
  bool Resize(Window window, int width, int height);
  Screenshot Capture(Window window);  // empty while the window cannot be read

  void MovePointer(Window window, int x, int y);
  void ParkPointer();  // at the screen's top left corner
  // The left button down and, after the time it is held, up again.
  void Click(std::chrono::milliseconds held = std::chrono::milliseconds(0));
  void TapKey(const char* keyName, const char* modifierName = nullptr);
  // What a window manager sends when the user closes the window.
  void AskToClose(Window window);

  // Top-level windows created from now on, by any client: on a server without a window manager, where no
  // one else creates any.
  void WatchTopLevelWindows();
  int TopLevelWindowsCreated();

 private:
  std::optional<Window> WindowAmong(Window parent, pid_t pid);

  Display* display_;
  int topLevelWindowsCreated_ = 0;
};

}  // namespace e2e
