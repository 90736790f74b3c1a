#include "platform/sdl/window_front_end.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/cp866.h"
#include "platform/pixels/mouse_pointer.h"
#include "platform/pixels/program_icon.h"
#include "platform/pixels/text_renderer.h"
#include "platform/sdl/sdl_library.h"
#include "platform/sdl/window_manager.h"
#include "platform/sdl/x_errors.h"
#include "platform/vga_palette.h"

namespace platform {
namespace {

constexpr char kTitle[] = "ЧИСЛЕННЫЕ МЕТОДЫ";

// The window opens at twice the PC's graphics size where the desktop has room for it, else at its own.
int OpeningScale(const SdlLibrary& sdl) {
  SDL_Rect usable;
  if (sdl.GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return usable.w >= 2 * kGraphicsMode.pictureWidth && usable.h >= 2 * kGraphicsMode.pictureHeight ? 2 : 1;
}

// The same picture as the desktop's icon, at twice its drawn size.
void SetIcon(const SdlLibrary& sdl, SDL_Window* window) {
  constexpr int kSize = 2 * kProgramIconDrawnSize;
  std::vector<std::uint8_t> rgba = ProgramIconRgba(kSize);
  SDL_Surface* icon =
      sdl.CreateRGBSurfaceWithFormatFrom(rgba.data(), kSize, kSize, 32, 4 * kSize, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;  // the window manager's own icon will do
  sdl.SetWindowIcon(window, icon);
  sdl.FreeSurface(icon);
}

// SIGINT, SIGTERM and SIGHUP end the program at once with 128 + the signal's number, as in a terminal.
// Nothing is left to put back: the X server closes the window when the connection goes, and the shared
// memory of the window's pixels is already marked for removal once both sides let go of it.
void EndAtOnce(int signal) { _exit(128 + signal); }

void EndOnSignals() {
  struct sigaction action {};
  action.sa_handler = EndAtOnce;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Without a display SDL falls back to drivers that draw into memory, where no one would see the window.
bool ShowsWindows(std::string_view videoDriver) { return videoDriver != "offscreen" && videoDriver != "dummy"; }

// One picture row as a window row of 32-bit pixels, each pixel `scale` times; kScale is the scale where it
// is known when compiled, 0 otherwise.
template <int kScale>
void StretchRow(const std::uint8_t* colours, int width, int scale, const std::array<Uint32, 16>& windowColours,
                Uint32* line) {
  const int times = kScale > 0 ? kScale : scale;
  for (int x = 0; x < width; ++x) {
    const Uint32 colour = windowColours[colours[x] & 0x0F];
    for (int copy = 0; copy < times; ++copy) *line++ = colour;
  }
}

}  // namespace

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(Clock& clock, ToneDevice& tones, std::string& error) {
  std::unique_ptr<const SdlLibrary> sdl = LoadSdl(error);
  if (!sdl) return nullptr;
  // A teaching program left open must not keep the screen saver away.
  sdl->SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window's own pixels in shared memory, drawn by the program: SDL would otherwise draw them through
  // a GL renderer, which brings in a software GL driver, its threads and a hundred megabytes for a picture
  // of 640 × 480 pixels, and creates the window twice to give it a GL visual.
  sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SIGINT, SIGTERM and SIGHUP end the program as they end it in a terminal, not as a request to close the
  // window: see EndOnSignals.
  sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // With poll sentinels, the first poll after a wait answers "nothing" without asking the window system,
  // so a read would miss a release that has long come.
  sdl->SetHint(SDL_HINT_POLL_SENTINEL, "0");
  // SDL tries its Wayland driver also where no Wayland display is named, and libwayland then writes its
  // own complaint to the terminal; there SDL's other drivers are tried in their usual order (the last
  // two draw into memory, which ShowsWindows then refuses). A user's own SDL_VIDEODRIVER comes first.
  if (std::getenv("WAYLAND_DISPLAY") == nullptr) sdl->SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
  PassOverMessagesToGoneWindows();
  // Only the video part of SDL is this front end's: a tone device may use SDL's audio beside it.
  if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = sdl->GetError();
    return nullptr;
  }
  if (!ShowsWindows(sdl->GetCurrentVideoDriver())) {
    sdl->QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display to open the window on";
    return nullptr;
  }
  const int scale = OpeningScale(*sdl);
  SDL_Window* window =
      sdl->CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scale * kGraphicsMode.pictureWidth,
                        scale * kGraphicsMode.pictureHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window || !sdl->GetWindowSurface(window)) {
    error = sdl->GetError();
    if (window) sdl->DestroyWindow(window);
    sdl->QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Both modes' pictures must fit at the scale of 1.
  sdl->SetWindowMinimumSize(window, kGraphicsMode.pictureWidth, kGraphicsMode.pictureHeight);
  // Shown once it has its icon, which the desktop's task bar takes when the window appears.
  SetIcon(*sdl, window);
  sdl->ShowWindow(window);
  sdl->ShowCursor(SDL_DISABLE);  // the driver's pointer stands in for it over the window
  sdl->StartTextInput();
  EndOnSignals();
  return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(sdl), clock, tones, window));
}

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<const SdlLibrary> sdl, Clock& clock, ToneDevice& tones,
                               SDL_Window* window)
    : sdl_(std::move(sdl)), clock_(clock), tones_(tones), window_(window) {
  EnterMode(false);
}

WindowFrontEnd::~WindowFrontEnd() { Close(); }

void WindowFrontEnd::Close() {
  if (!window_) return;
  sdl_->DestroyWindow(window_);
  sdl_->QuitSubSystem(SDL_INIT_VIDEO);
  window_ = nullptr;
}

void WindowFrontEnd::Present(const TextScreen& screen, const PointerState& pointer) {
  if (const IndexedImage* image = pixels_.PresentText(screen, pointer)) Show(*image);
}

bool WindowFrontEnd::StartGraphics() {
  EnterMode(true);
  return true;
}

void WindowFrontEnd::PresentGraphics(const Surface& surface, const PointerState& pointer) {
  // The arrow stands where the window's pointer is: in this mode the driver counts in the picture's pixels.
  const std::optional<Point> arrow = pointer.visible ? reportedPointer_ : std::nullopt;
  if (const IndexedImage* image = pixels_.PresentGraphics(surface, arrow)) Show(*image);
}

void WindowFrontEnd::CloseGraphics() { EnterMode(false); }

void WindowFrontEnd::ShowHint(std::string_view text, std::string_view) {
  sdl_->SetWindowTitle(window_, (std::string(kTitle) + " — " + std::string(text)).c_str());
}

// The window shows the new mode's black picture at once. The pointer's position is reported again in the
// new mode's coordinates, after what the user did before the switch, which keeps its order.
void WindowFrontEnd::EnterMode(bool graphics) {
  pixels_.EnterMode(graphics);
  Redraw();
  for (SDL_Event event; sdl_->PollEvent(&event);) Take(event);
  reportedPointer_.reset();
  int x, y;
  sdl_->GetMouseState(&x, &y);
  if (sdl_->GetMouseFocus() == window_) {
    reportedPointer_ = DriverPointOfWindow(x, y);
    pending_.push_back(InputEvent::PointerMoved(reportedPointer_->x, reportedPointer_->y));
  }
}

// The window's surface has a pixel for each of the window's units, in which SDL reports the pointer.
Viewport WindowFrontEnd::CurrentViewport() const {
  int width, height;
  sdl_->GetWindowSize(window_, &width, &height);
  return FitToWindow(pixels_.Mode(), width, height);
}

Point WindowFrontEnd::DriverPointOfWindow(int windowX, int windowY) const {
  return DriverPointAt(CurrentViewport(), pixels_.Mode(), windowX, windowY);
}

// Only the rows that differ from those in the window are drawn again: a hover changes one or two of the
// text screen's rows, a move of the graphics screen's arrow the rows it leaves and those it comes to.
void WindowFrontEnd::Show(const IndexedImage& image) {
  if (drawn_.size() != image.colours.size() || drawnViewport_ != CurrentViewport()) return Redraw();
  const auto rowDiffers = [&](int row) {
    const auto start = static_cast<std::ptrdiff_t>(row) * image.width;
    return !std::equal(image.colours.begin() + start, image.colours.begin() + start + image.width,
                       drawn_.begin() + start);
  };
  SDL_Surface* surface = sdl_->GetWindowSurface(window_);
  if (!surface) return;
  std::vector<SDL_Rect> drawn;
  for (int row = 0; row < image.height; ++row) {
    if (!rowDiffers(row)) continue;
    const int first = row;
    while (row + 1 < image.height && rowDiffers(row + 1)) ++row;
    drawn.push_back(DrawRows(image, first, row + 1, *surface));
  }
  if (!drawn.empty()) sdl_->UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
}

void WindowFrontEnd::Redraw() {
  SDL_Surface* surface = sdl_->GetWindowSurface(window_);
  if (!surface) return;
  sdl_->FillRect(surface, nullptr, sdl_->MapRGB(surface->format, 0, 0, 0));  // the bars
  const IndexedImage& image = pixels_.Image();
  DrawRows(image, 0, image.height, *surface);
  sdl_->UpdateWindowSurface(window_);
}

// Draws the picture's rows from `first` up to `end` at the viewport's scale; returns where they went in the
// window. The window's scales are whole numbers: every picture pixel is a square of window pixels.
SDL_Rect WindowFrontEnd::DrawRows(const IndexedImage& image, int first, int end, SDL_Surface& target) {
  const Viewport viewport = CurrentViewport();
  drawnViewport_ = viewport;
  const int scale = viewport.height / image.height;
  const SDL_Rect placed{viewport.left, viewport.top + first * scale, viewport.width, (end - first) * scale};
  const bool inside =
      placed.x >= 0 && placed.y >= 0 && placed.x + placed.w <= target.w && placed.y + placed.h <= target.h;
  if (inside && target.format->BytesPerPixel == 4 && !SDL_MUSTLOCK(&target)) {
    FillRows(image, first, end, scale, placed, target);
  } else {
    BlitRows(image, first, end, placed, target);
  }
  const std::size_t start = static_cast<std::size_t>(first) * image.width;
  const std::size_t count = static_cast<std::size_t>(end - first) * image.width;
  drawn_.resize(image.colours.size());
  std::copy(image.colours.begin() + start, image.colours.begin() + start + count, drawn_.begin() + start);
  return placed;
}

// A window of 32-bit pixels, the picture wholly within it (nearly always), gets its squares written
// directly, each of the 16 colours put in the window's format once: SDL's conversion of the rows to that
// format and its scaled copy took nine tenths of a hover change (1.4 M instructions for two text rows).
void WindowFrontEnd::FillRows(const IndexedImage& image, int first, int end, int scale, const SDL_Rect& placed,
                              SDL_Surface& target) {
  std::array<Uint32, 16> windowColours;
  for (std::size_t colour = 0; colour < windowColours.size(); ++colour) {
    const Rgb rgb = kVgaPalette[colour];
    windowColours[colour] = sdl_->MapRGB(target.format, rgb.red, rgb.green, rgb.blue);
  }
  auto* const pixels = static_cast<std::uint8_t*>(target.pixels);
  for (int row = first; row < end; ++row) {
    std::uint8_t* const windowRow =
        pixels + static_cast<std::ptrdiff_t>(placed.y + (row - first) * scale) * target.pitch;
    Uint32* const line = reinterpret_cast<Uint32*>(windowRow) + placed.x;
    const std::uint8_t* const colours = image.colours.data() + static_cast<std::ptrdiff_t>(row) * image.width;
    switch (scale) {  // the usual scales with their loops unrolled, a third of the time
      case 1: StretchRow<1>(colours, image.width, scale, windowColours, line); break;
      case 2: StretchRow<2>(colours, image.width, scale, windowColours, line); break;
      case 3: StretchRow<3>(colours, image.width, scale, windowColours, line); break;
      default: StretchRow<0>(colours, image.width, scale, windowColours, line); break;
    }
    for (int copy = 1; copy < scale; ++copy) {
      std::memcpy(windowRow + copy * target.pitch + 4 * placed.x, line, 4 * static_cast<std::size_t>(placed.w));
    }
  }
}

// Any other window is drawn by SDL: the rows are put in the window's pixel format first, since SDL
// stretches between surfaces of one format a row at a time, and pixel by pixel otherwise, several times
// slower; SDL also clips what lies beyond the window.
void WindowFrontEnd::BlitRows(const IndexedImage& image, int first, int end, SDL_Rect placed, SDL_Surface& target) {
  const std::size_t start = static_cast<std::size_t>(first) * image.width;
  ToRgba(image.colours.data() + start, static_cast<std::size_t>(end - first) * image.width, rgba_);
  SDL_Surface* rows = sdl_->CreateRGBSurfaceWithFormatFrom(rgba_.data(), image.width, end - first, 32, 4 * image.width,
                                                           SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* converted = rows ? sdl_->ConvertSurface(rows, target.format, 0) : nullptr;
  if (converted) {
    sdl_->SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    sdl_->UpperBlitScaled(converted, nullptr, &target, &placed);
    sdl_->FreeSurface(converted);
  }
  if (rows) sdl_->FreeSurface(rows);
}

std::optional<InputEvent> WindowFrontEnd::NextEvent(bool wait) {
  while (pending_.empty()) {
    SDL_Event event;
    if (wait ? !sdl_->WaitEvent(&event) : !sdl_->PollEvent(&event)) {
      // Waiting fails only when the window system has gone; nothing will come any more.
      if (wait) return InputEvent::QuitRequested();
      return std::nullopt;
    }
    Take(event);
  }
  const InputEvent event = pending_.front();
  pending_.pop_front();
  return event;
}

void WindowFrontEnd::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // the window was closed, or the process was asked to stop
      pending_.push_back(InputEvent::QuitRequested());
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Redraw();
      }
      break;
    case SDL_MOUSEMOTION: {
      const Point at = DriverPointOfWindow(event.motion.x, event.motion.y);
      if (at == reportedPointer_) break;  // still on the same driver unit
      reportedPointer_ = at;
      pending_.push_back(InputEvent::PointerMoved(at.x, at.y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
      const MouseButton button = event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
      const Point at = DriverPointOfWindow(event.button.x, event.button.y);
      reportedPointer_ = at;
      pending_.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Pressed(button, at.x, at.y)
                                                           : InputEvent::Released(button, at.x, at.y));
      break;
    }
    case SDL_KEYDOWN: TakeKey(event); break;
    case SDL_TEXTINPUT:
      for (const char character : Cp866OfUtf8(event.text.text)) {
        pending_.push_back(InputEvent::Typed(static_cast<std::uint8_t>(character)));
      }
      break;
    default: break;
  }
}

void WindowFrontEnd::TakeKey(const SDL_Event& event) {
  switch (event.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (event.key.keysym.mod & KMOD_ALT) {
        if (!event.key.repeat) ToggleFullScreen();
      } else {
        pending_.push_back(InputEvent::Pressed(KeyCode::Enter));
      }
      break;
    case SDLK_BACKSPACE: pending_.push_back(InputEvent::Pressed(KeyCode::Backspace)); break;
    case SDLK_TAB:
      pending_.push_back(InputEvent::Pressed(event.key.keysym.mod & KMOD_SHIFT ? KeyCode::BackTab : KeyCode::Tab));
      break;
    case SDLK_ESCAPE: pending_.push_back(InputEvent::Pressed(KeyCode::Escape)); break;
    case SDLK_UP: pending_.push_back(InputEvent::Pressed(KeyCode::Up)); break;
    case SDLK_DOWN: pending_.push_back(InputEvent::Pressed(KeyCode::Down)); break;
    case SDLK_LEFT: pending_.push_back(InputEvent::Pressed(KeyCode::Left)); break;
    case SDLK_RIGHT: pending_.push_back(InputEvent::Pressed(KeyCode::Right)); break;
    case SDLK_PAGEUP: pending_.push_back(InputEvent::Pressed(KeyCode::PageUp)); break;
    case SDLK_PAGEDOWN: pending_.push_back(InputEvent::Pressed(KeyCode::PageDown)); break;
    case SDLK_HOME: pending_.push_back(InputEvent::Pressed(KeyCode::Home)); break;
    case SDLK_END: pending_.push_back(InputEvent::Pressed(KeyCode::End)); break;
    default: break;  // characters come as text input
  }
}

void WindowFrontEnd::ToggleFullScreen() {
  if (windowedPlace_) {
    sdl_->SetWindowSize(window_, windowedPlace_->width, windowedPlace_->height);
    sdl_->SetWindowPosition(window_, windowedPlace_->x, windowedPlace_->y);
    windowedPlace_.reset();
    return;
  }
  const bool fullScreen = sdl_->GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (fullScreen || WindowManagerRuns(*sdl_, window_)) {
    sdl_->SetWindowFullscreen(window_, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Without a window manager SDL's full screen would only be SDL's idea, the window staying as it is; the
  // window is made to cover its display instead, which needs no one's consent there.
  SDL_Rect display;
  if (sdl_->GetDisplayBounds(sdl_->GetWindowDisplayIndex(window_), &display) != 0) return;
  WindowPlace windowed;
  sdl_->GetWindowPosition(window_, &windowed.x, &windowed.y);
  sdl_->GetWindowSize(window_, &windowed.width, &windowed.height);
  windowedPlace_ = windowed;
  sdl_->SetWindowPosition(window_, display.x, display.y);
  sdl_->SetWindowSize(window_, display.w, display.h);
  sdl_->RaiseWindow(window_);
}

void WindowFrontEnd::Pause(int milliseconds) {
  const std::int64_t end = clock_.NowMilliseconds() + milliseconds;
  for (std::int64_t now = clock_.NowMilliseconds(); now < end; now = clock_.NowMilliseconds()) {
    SDL_Event event;
    if (!sdl_->WaitEventTimeout(&event, static_cast<int>(end - now))) {
      // The time is up, or the window system has gone and nothing will come: the rest is slept.
      clock_.SleepMilliseconds(static_cast<int>(std::max<std::int64_t>(0, end - clock_.NowMilliseconds())));
      return;
    }
    Take(event);
    if (event.type == SDL_QUIT) EndNow(0);
  }
}

// The window goes and the desktop is left as it was; unlike a terminal, nowhere keeps the last screen.
void WindowFrontEnd::End(const TextScreen&, int) { Close(); }

void WindowFrontEnd::EndNow(int exitCode) {
  Close();
  throw ProgramEnded{exitCode};
}

}  // namespace platform
