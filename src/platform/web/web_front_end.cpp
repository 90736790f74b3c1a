#include "platform/web/web_front_end.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/cp866.h"
#include "platform/vga_palette.h"

// The calls into the page (web/page.js, the object webPage). An EM_ASYNC_JS function suspends the
// program until its promise settles.

// The calls are JavaScript, which the formatter would take for C++.
// clang-format off
EM_JS(void, PageShowPixels, (const std::uint8_t* rgba, int width, int height), {
  webPage.showPixels(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
});

EM_JS(void, PageShowText, (const char* utf8, const char* reading), {
  webPage.showText(UTF8ToString(utf8), UTF8ToString(reading));
});
EM_JS(void, PageShowHint, (const char* text, const char* english), {
  webPage.showHint(UTF8ToString(text), UTF8ToString(english));
});

// The screen keys' buttons: their letters, and their labels one a line.
EM_JS(void, PageShowScreenKeys, (const char* letters, const char* labels), {
  webPage.showScreenKeys(UTF8ToString(letters), UTF8ToString(labels).split("\n"));
});

// The room the page has for the screen, in CSS pixels.
EM_JS(void, PageRoom, (int* widthAndHeight), { HEAP32.set(webPage.room(), widthAndHeight >> 2); });
EM_JS(void, PageScale, (int width, int height), { webPage.scaleTo(width, height); });

// The next queued input: its type (0 when none is queued; 1 pointer move, 2 button pressed, 3 button
// released, 4 key, 5 the page's room changed), its numbers and, for a key, its name.
EM_JS(int, PageTakeEvent, (int* numbers, char* keyName, int keyNameSize), {
  const event = webPage.takeEvent();
  if (!event) return 0;
  HEAP32.set([event.x, event.y, event.button, event.codePoint], numbers >> 2);
  stringToUTF8(event.key, keyName, keyNameSize);
  return ["move", "press", "release", "key", "resize"].indexOf(event.type) + 1;
});

EM_ASYNC_JS(void, PageAwaitEvent, (), { await webPage.eventQueued(); });

// The page's text field, whose focus brings up a phone's on-screen keyboard.
EM_JS(void, PageWantText, (bool wanted), { webPage.wantText(wanted); });

EM_JS(void, PageStartTone, (int frequency), { webPage.startTone(frequency); });
EM_JS(void, PageSilence, (), { webPage.silence(); });

EM_JS(void, PageShowEnd, (int exitCode), { webPage.showEnd(exitCode); });
EM_ASYNC_JS(void, PageAwaitForever, (), { await new Promise(() => {}); });
// clang-format on

namespace platform {
namespace {

enum PageEventType { kNoEvent, kMove, kPress, kRelease, kKey, kResize };

constexpr std::string_view kGraphicsCopy = "Графический экран";

std::optional<InputEvent> KeyEvent(std::string_view name, int codePoint) {
  if (name == "ArrowUp") return InputEvent::Pressed(KeyCode::Up);
  if (name == "ArrowDown") return InputEvent::Pressed(KeyCode::Down);
  if (name == "ArrowLeft") return InputEvent::Pressed(KeyCode::Left);
  if (name == "ArrowRight") return InputEvent::Pressed(KeyCode::Right);
  if (name == "Enter") return InputEvent::Pressed(KeyCode::Enter);
  if (name == "Backspace") return InputEvent::Pressed(KeyCode::Backspace);
  if (name == "Tab") return InputEvent::Pressed(KeyCode::Tab);
  if (name == "BackTab") return InputEvent::Pressed(KeyCode::BackTab);
  if (name == "Escape") return InputEvent::Pressed(KeyCode::Escape);
  if (name == "PageUp") return InputEvent::Pressed(KeyCode::PageUp);
  if (name == "PageDown") return InputEvent::Pressed(KeyCode::PageDown);
  if (name == "Home") return InputEvent::Pressed(KeyCode::Home);
  if (name == "End") return InputEvent::Pressed(KeyCode::End);
  if (const std::optional<std::uint8_t> character = Cp866OfUnicode(static_cast<char32_t>(codePoint))) {
    return InputEvent::Typed(*character);
  }
  return std::nullopt;  // a character the PC's keyboard could not type
}

// The screen's 25 text rows, each without its trailing blanks, one a line.
std::string ScreenText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    std::string line;
    for (int column = 1; column <= kColumns; ++column) line += static_cast<char>(screen.At(column, row).character);
    line.erase(line.find_last_not_of(' ') + 1);
    if (row > 1) text += '\n';
    text += Utf8OfCp866(line);
  }
  return text;
}

}  // namespace

WebFrontEnd::WebFrontEnd() { FitToPage(); }

void WebFrontEnd::Present(const TextScreen& screen, const PointerState& pointer) {
  const IndexedImage* image = pixels_.PresentText(screen, pointer);
  if (!image) return;
  ShowImage(*image);
  ShowCopy(ScreenText(screen));
}

void WebFrontEnd::ShowReading(std::string_view text) { reading_ = text; }

bool WebFrontEnd::StartGraphics() {
  pixels_.EnterMode(true);
  graphicsPointer_.reset();
  FitToPage();
  ShowCopy(kGraphicsCopy);
  return true;
}

void WebFrontEnd::PresentGraphics(const Surface& surface, const PointerState& pointer) {
  ShowCopy(kGraphicsCopy);  // with the hint that the graphics screen set
  if (const IndexedImage* image = pixels_.PresentGraphics(surface, pointer.visible ? graphicsPointer_ : std::nullopt)) {
    ShowImage(*image);
  }
}

void WebFrontEnd::CloseGraphics() {
  pixels_.EnterMode(false);
  FitToPage();
}

std::optional<InputEvent> WebFrontEnd::NextEvent(bool wait) {
  for (;;) {
    if (std::optional<InputEvent> event = TakePageEvent()) return event;
    if (!wait) return std::nullopt;
    PageAwaitEvent();
  }
}

void WebFrontEnd::WantTextInput(bool wanted) { PageWantText(wanted); }

std::optional<InputEvent> WebFrontEnd::TakePageEvent() {
  for (;;) {
    std::array<int, 4> numbers{};
    char keyName[32];
    const int type = PageTakeEvent(numbers.data(), keyName, sizeof keyName);
    switch (type) {
      case kNoEvent: return std::nullopt;
      case kMove:
      case kPress:
      case kRelease: return PointerEvent(type, {numbers[0], numbers[1], numbers[2]});
      case kKey:
        if (std::optional<InputEvent> key = KeyEvent(keyName, numbers[3])) return key;
        break;  // dropped; the next one may serve
      case kResize: FitToPage(); break;
    }
  }
}

InputEvent WebFrontEnd::PointerEvent(int type, const PagePointer& pointer) {
  // The page's positions count from the canvas's corner, so the picture starts there.
  const Viewport canvas{0, 0, viewport_.width, viewport_.height};
  if (pixels_.InGraphics()) graphicsPointer_ = PicturePixelAt(canvas, pixels_.Mode(), pointer.x, pointer.y);
  const Point at = DriverPointAt(canvas, pixels_.Mode(), pointer.x, pointer.y);
  const MouseButton button = pointer.button == 0 ? MouseButton::Left : MouseButton::Right;
  if (type == kPress) return InputEvent::Pressed(button, at.x, at.y);
  if (type == kRelease) return InputEvent::Released(button, at.x, at.y);
  return InputEvent::PointerMoved(at.x, at.y);
}

void WebFrontEnd::End(const TextScreen& last, int exitCode) {
  if (pixels_.InGraphics()) CloseGraphics();
  ShowHint("", "");               // nothing is wanted any more: the end notice says what there is to do
  Present(last, PointerState{});  // the pointer is not shown again at the end
  PageSilence();
  PageShowEnd(exitCode);
  FitToPage();  // the notice takes its room below the screen
  PageAwaitForever();
  std::abort();  // never reached: the page does not resume the program
}

void WebFrontEnd::FitToPage() {
  std::array<int, 2> room{};
  PageRoom(room.data());
  viewport_ = FitToRoom(pixels_.Mode(), room[0], room[1]);
  PageScale(viewport_.width, viewport_.height);
}

void WebFrontEnd::ShowImage(const IndexedImage& image) {
  ToRgba(image.colours.data(), image.colours.size(), rgba_);
  PageShowPixels(rgba_.data(), image.width, image.height);
}

void WebFrontEnd::ShowHint(std::string_view text, std::string_view english) {
  hint_ = text;
  PageShowHint(hint_.c_str(), std::string(english).c_str());
}

void WebFrontEnd::ShowScreenKeys(const std::vector<ScreenKeyButton>& keys) {
  std::string letters;
  std::string labels;
  for (const ScreenKeyButton& key : keys) {
    letters += key.letter;
    labels += (labels.empty() ? "" : "\n") + key.label + " (" + key.englishLabel + ")";
  }
  PageShowScreenKeys(letters.c_str(), labels.c_str());
}

// The screen's rows and what screen readers read of it: the rows, or the screen's reading where it has one.
void WebFrontEnd::ShowCopy(std::string_view screenText) {
  std::string copy = std::string(screenText) + "\n" + hint_;
  const std::string reading = reading_.empty() ? "" : reading_ + hint_;
  if (copy == shownCopy_ && reading == shownReading_) return;
  shownCopy_ = std::move(copy);
  shownReading_ = reading;
  PageShowText(shownCopy_.c_str(), shownReading_.c_str());
}

std::int64_t WebFrontEnd::PageClock::NowMilliseconds() { return static_cast<std::int64_t>(emscripten_get_now()); }
void WebFrontEnd::PageClock::SleepMilliseconds(int milliseconds) { emscripten_sleep(milliseconds); }

void WebFrontEnd::PageTones::Start(int frequency) { PageStartTone(frequency); }
void WebFrontEnd::PageTones::Silence() { PageSilence(); }

}  // namespace platform
