#include "platform/sdl/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/cp866.h"
#include "platform/pixels/mouse_pointer.h"
#include "platform/sdl/sdl_library.h"
#include "platform/pixels/text_renderer.h"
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

// Without a display SDL falls back to drivers that draw into memory, where no one would see the window.
bool ShowsWindows(std::string_view videoDriver) { return videoDriver != "offscreen" && videoDriver != "dummy"; }

}  // namespace

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(Clock& clock, ToneDevice& tones, std::string& error) {
  std::unique_ptr<const SdlLibrary> sdl = LoadSdl(error);
  if (!sdl) return nullptr;
  // A teaching program left open must not keep the screen saver away.
  sdl->SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  sdl->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // With poll sentinels, the first poll after a wait answers "nothing" without asking the window system,
  // so a read would miss a release that has long come.
  sdl->SetHint(SDL_HINT_POLL_SENTINEL, "0");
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
  SDL_Window* window = sdl->CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        scale * kGraphicsMode.pictureWidth, scale * kGraphicsMode.pictureHeight,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? sdl->CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? sdl->CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                                      kGraphicsMode.pictureWidth, kGraphicsMode.pictureHeight)
                                  : nullptr;
  if (!texture) {
    error = sdl->GetError();
    if (renderer) sdl->DestroyRenderer(renderer);
    if (window) sdl->DestroyWindow(window);
    sdl->QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Both modes' pictures must fit at the scale of 1.
  sdl->SetWindowMinimumSize(window, kGraphicsMode.pictureWidth, kGraphicsMode.pictureHeight);
  sdl->ShowCursor(SDL_DISABLE);  // the driver's pointer stands in for it over the window
  sdl->StartTextInput();
  return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(sdl), clock, tones, window, renderer, texture));
}

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<const SdlLibrary> sdl, Clock& clock, ToneDevice& tones,
                               SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : sdl_(std::move(sdl)),
      clock_(clock),
      tones_(tones),
      window_(window),
      renderer_(renderer),
      texture_(texture),
      textImage_(kTextMode.pictureWidth, kTextMode.pictureHeight),
      graphicsImage_(kGraphicsMode.pictureWidth, kGraphicsMode.pictureHeight) {
  EnterMode(false);
}

WindowFrontEnd::~WindowFrontEnd() { Close(); }

void WindowFrontEnd::Close() {
  if (!window_) return;
  sdl_->DestroyTexture(texture_);
  sdl_->DestroyRenderer(renderer_);
  sdl_->DestroyWindow(window_);
  sdl_->QuitSubSystem(SDL_INIT_VIDEO);
  window_ = nullptr;
}

void WindowFrontEnd::Present(const TextScreen& screen, const PointerState& pointer) {
  if (graphics_) return;  // the graphics screen covers the text screen until CloseGraphics
  const bool cursor = screen.CursorShown();
  const ShownText shown{screen.Revision(), cursor, cursor ? screen.CursorColumn() : 0,
                        cursor ? screen.CursorRow() : 0, pointer};
  if (shown == shownText_) return;
  shownText_ = shown;
  RenderTextScreen(screen, pointer, textImage_);
  Show(textImage_);
}

bool WindowFrontEnd::StartGraphics() {
  EnterMode(true);
  return true;
}

void WindowFrontEnd::PresentGraphics(const Surface& surface, const PointerState& pointer) {
  // The arrow stands where the window's pointer is: in this mode the driver counts in the picture's pixels.
  const std::optional<Point> arrow = pointer.visible ? reportedPointer_ : std::nullopt;
  const ShownGraphics shown{surface.Revision(), arrow};
  if (shown == shownGraphics_) return;
  shownGraphics_ = shown;
  std::copy(surface.Pixels(), surface.Pixels() + kSurfaceWidth * kSurfaceHeight, graphicsImage_.colours.begin());
  if (arrow) DrawGraphicsPointer(graphicsImage_, arrow->x, arrow->y);
  Show(graphicsImage_);
}

void WindowFrontEnd::CloseGraphics() { EnterMode(false); }

// A mode starts on a black picture, as the PC's mode switch leaves it, and whatever is presented next is
// drawn anew. The pointer's position is reported again in the new mode's coordinates, after what the
// user did before the switch, which keeps its order.
void WindowFrontEnd::EnterMode(bool graphics) {
  graphics_ = graphics;
  shownText_.reset();
  shownGraphics_.reset();
  IndexedImage& image = graphics ? graphicsImage_ : textImage_;
  std::fill(image.colours.begin(), image.colours.end(), 0);
  Show(image);
  for (SDL_Event event; sdl_->PollEvent(&event);) Take(event);
  reportedPointer_.reset();
  int x, y;
  sdl_->GetMouseState(&x, &y);
  if (sdl_->GetMouseFocus() == window_) {
    reportedPointer_ = DriverPointOfWindow(x, y);
    pending_.push_back(InputEvent::PointerMoved(reportedPointer_->x, reportedPointer_->y));
  }
}

Viewport WindowFrontEnd::CurrentViewport() const {
  int width, height;
  sdl_->GetRendererOutputSize(renderer_, &width, &height);
  return FitToWindow(Mode(), width, height);
}

// SDL reports the pointer in the window's units, which on a scaled desktop differ from its pixels.
Point WindowFrontEnd::DriverPointOfWindow(int windowX, int windowY) const {
  int windowWidth, windowHeight, pixelWidth, pixelHeight;
  sdl_->GetWindowSize(window_, &windowWidth, &windowHeight);
  sdl_->GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  return DriverPointAt(CurrentViewport(), Mode(), windowX * pixelWidth / windowWidth,
                       windowY * pixelHeight / windowHeight);
}

void WindowFrontEnd::Show(const IndexedImage& image) {
  ToRgba(image.colours.data(), image.colours.size(), rgba_);
  const SDL_Rect picture{0, 0, image.width, image.height};
  sdl_->UpdateTexture(texture_, &picture, rgba_.data(), 4 * image.width);
  Redraw();
}

void WindowFrontEnd::Redraw() {
  const Viewport viewport = CurrentViewport();
  const SDL_Rect picture{0, 0, Mode().pictureWidth, Mode().pictureHeight};
  const SDL_Rect placed{viewport.left, viewport.top, viewport.width, viewport.height};
  sdl_->SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  sdl_->RenderClear(renderer_);
  sdl_->RenderCopy(renderer_, texture_, &picture, &placed);
  sdl_->RenderPresent(renderer_);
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
    case SDL_KEYDOWN:
      TakeKey(event);
      break;
    case SDL_TEXTINPUT:
      for (const char character : Cp866OfUtf8(event.text.text)) {
        pending_.push_back(InputEvent::Typed(static_cast<std::uint8_t>(character)));
      }
      break;
    default:
      break;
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
    case SDLK_UP: pending_.push_back(InputEvent::Pressed(KeyCode::Up)); break;
    case SDLK_DOWN: pending_.push_back(InputEvent::Pressed(KeyCode::Down)); break;
    case SDLK_LEFT: pending_.push_back(InputEvent::Pressed(KeyCode::Left)); break;
    case SDLK_RIGHT: pending_.push_back(InputEvent::Pressed(KeyCode::Right)); break;
    default: break;  // characters come as text input
  }
}

void WindowFrontEnd::ToggleFullScreen() {
  const bool fullScreen = sdl_->GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  sdl_->SetWindowFullscreen(window_, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The window goes and the desktop is left as it was; unlike a terminal, nowhere keeps the last screen.
void WindowFrontEnd::End(const TextScreen&, int exitCode) {
  Close();
  std::exit(exitCode);
}

}  // namespace platform
