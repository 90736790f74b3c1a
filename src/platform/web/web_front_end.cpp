#include "platform/web/web_front_end.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/cp866.h"
#include "platform/vga_palette.h"

// The calls into the page (web/page.js, the object webPage). An EM_ASYNC_JS function suspends the
// program until its promise settles.

// The calls are JavaScript, which the formatter would take for C++.
// clang-format off
EM_JS(void, PageShowPixels, (const std::uint8_t* rgba, int width, int height), {
  webPage.showPixels(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
});

EM_JS(void, PageShowText, (const char* text, const char* chosen, const char* reading), {
  webPage.showText(UTF8ToString(text), UTF8ToString(chosen), UTF8ToString(reading));
});
EM_JS(void, PageShowHint, (const char* text, const char* english), {
  webPage.showHint(UTF8ToString(text), UTF8ToString(english));
});
EM_JS(void, PageShowScreenName, (const char* name), { webPage.showScreenName(UTF8ToString(name)); });
// The screen keys' buttons: their letters, and their labels one a line.
EM_JS(void, PageShowScreenKeys, (const char* letters, const char* labels), {
  webPage.showScreenKeys(UTF8ToString(letters), UTF8ToString(labels).split("\n"));
});
EM_JS(void, PageShowLink, (const char* query), { webPage.showLink(UTF8ToString(query)); });
EM_JS(bool, PageOnTouchScreen, (), { return webPage.onTouchScreen(); });
EM_JS(void, PageOfferEscape, (bool offered), { webPage.offerEscape(offered); });

// The next queued input: its type (0 when none is queued; 1 pointer move, 2 button pressed, 3 button
// released, 4 key), its numbers and, for a key, its name.
EM_JS(int, PageTakeEvent, (int* numbers, char* keyName, int keyNameSize), {
  const event = webPage.takeEvent();
  if (!event) return 0;
  HEAP32.set([event.x, event.y, event.button, event.codePoint, event.touch ? 1 : 0], numbers >> 2);
  stringToUTF8(event.key, keyName, keyNameSize);
  return ["move", "press", "release", "key"].indexOf(event.type) + 1;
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

enum PageEventType { kNoEvent, kMove, kPress, kRelease, kKey };

constexpr std::string_view kGraphicsCopy = "Графический экран";
// The colour in which the screens draw the active line under the pointer: yellow.
constexpr std::uint8_t kChosenColour = 14;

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

// One text row of the screen without its trailing blanks, in UTF-8.
std::string RowText(const TextScreen& screen, int row) {
  std::string line;
  for (int column = 1; column <= kColumns; ++column) line += static_cast<char>(screen.At(column, row).character);
  line.erase(line.find_last_not_of(' ') + 1);
  return Utf8OfCp866(line);
}

// The screen's 25 text rows, one a line.
std::string ScreenText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1) text += '\n';
    text += RowText(screen, row);
  }
  return text;
}

}  // namespace

WebFrontEnd::WebFrontEnd() : fingerLifted_(PageOnTouchScreen()) {}

PointerState WebFrontEnd::Shown(const PointerState& pointer) const { return fingerLifted_ ? PointerState{} : pointer; }

// The page shows nothing new before the program waits, for the browser draws only then: what the
// program presents meanwhile is drawn once, when it waits.
void WebFrontEnd::Present(const TextScreen& screen, const PointerState& pointer) {
  presentedScreen_ = &screen;
  presentedPointer_ = pointer;
  drawPending_ = true;
}

void WebFrontEnd::PresentGraphics(const Surface& surface, const PointerState& pointer) {
  presentedSurface_ = &surface;
  presentedPointer_ = pointer;
  drawPending_ = true;
}

void WebFrontEnd::DrawPresented() {
  if (!std::exchange(drawPending_, false)) return;
  if (pixels_.InGraphics() && presentedSurface_) {
    DrawGraphics(*presentedSurface_, presentedPointer_);
  } else if (!pixels_.InGraphics() && presentedScreen_) {
    DrawText(*presentedScreen_, presentedPointer_);
  }
}

void WebFrontEnd::DrawText(const TextScreen& screen, const PointerState& pointer) {
  const IndexedImage* image = pixels_.PresentText(screen, Shown(pointer));
  if (!image) return;
  ShowImage(*image);
  ShowCopy(ScreenText(screen), ChosenLine(screen));
}

// The active line drawn in the colour of the line under the pointer, if one is.
std::string WebFrontEnd::ChosenLine(const TextScreen& screen) const {
  for (const int row : activeLines_) {
    if (row < 1 || row > kRows) continue;
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.At(column, row);
      if (cell.character != ' ' && (cell.attribute & 0x0F) == kChosenColour) return RowText(screen, row);
    }
  }
  return "";
}

void WebFrontEnd::ShowReading(std::string_view text) { reading_ = text; }

bool WebFrontEnd::StartGraphics() {
  pixels_.EnterMode(true);
  graphicsPointer_.reset();
  graphicsWords_.clear();
  return true;
}

// The graphics screen in words, then its captions as they stand on it.
std::string WebFrontEnd::GraphicsCopy(const Surface& surface) const {
  std::string copy(kGraphicsCopy);
  if (!graphicsWords_.empty()) copy += "\n" + graphicsWords_;
  for (const Caption& caption : surface.Captions()) copy += "\n" + Utf8OfCp866(caption.text);
  return copy;
}

void WebFrontEnd::DrawGraphics(const Surface& surface, const PointerState& pointer) {
  const IndexedImage* image =
      pixels_.PresentGraphics(surface, Shown(pointer).visible ? graphicsPointer_ : std::nullopt);
  if (!image) return;
  ShowImage(*image);
  ShowCopy(GraphicsCopy(surface), "");
}

void WebFrontEnd::CloseGraphics() { pixels_.EnterMode(false); }

std::optional<InputEvent> WebFrontEnd::NextEvent(bool wait) {
  for (;;) {
    if (std::optional<InputEvent> event = TakePageEvent()) return event;
    if (!wait) return std::nullopt;
    DrawPresented();
    PageAwaitEvent();
  }
}

void WebFrontEnd::WantTextInput(bool wanted) { PageWantText(wanted); }

std::optional<InputEvent> WebFrontEnd::TakePageEvent() {
  for (;;) {
    std::array<int, 5> numbers{};
    char keyName[32];
    const int type = PageTakeEvent(numbers.data(), keyName, sizeof keyName);
    switch (type) {
      case kNoEvent: return std::nullopt;
      case kMove:
      case kPress:
      case kRelease: return PointerEvent(type, {numbers[0], numbers[1], numbers[2], numbers[4] != 0});
      case kKey:
        if (std::optional<InputEvent> key = KeyEvent(keyName, numbers[3])) return key;
        break;  // dropped; the next one may serve
    }
  }
}

InputEvent WebFrontEnd::PointerEvent(int type, const PagePointer& pointer) {
  // The pointer shows again, or no longer: the same screen is drawn anew.
  if (std::exchange(fingerLifted_, pointer.touch && type == kRelease) != fingerLifted_) drawPending_ = true;
  // The page reports picture pixels, so the picture covers the whole canvas at scale 1.
  const DisplayMode& mode = pixels_.Mode();
  const Viewport picture{0, 0, mode.pictureWidth, mode.pictureHeight};
  if (pixels_.InGraphics()) graphicsPointer_ = PicturePixelAt(picture, mode, pointer.x, pointer.y);
  const Point at = DriverPointAt(picture, mode, pointer.x, pointer.y);
  const MouseButton button = pointer.button == 0 ? MouseButton::Left : MouseButton::Right;
  if (type == kPress) return InputEvent::Pressed(button, at.x, at.y);
  if (type == kRelease) return InputEvent::Released(button, at.x, at.y);
  return InputEvent::PointerMoved(at.x, at.y);
}

void WebFrontEnd::End(const TextScreen& last, int exitCode) {
  if (pixels_.InGraphics()) CloseGraphics();
  ShowHint("", "");  // nothing is wanted any more: the end notice says what there is to do
  activeLines_.clear();
  PageOfferEscape(false);
  Present(last, PointerState{});  // the pointer is not shown again at the end
  DrawPresented();
  PageSilence();
  PageShowEnd(exitCode);
  PageAwaitForever();
  std::abort();  // never reached: the page does not resume the program
}

void WebFrontEnd::ShowImage(const IndexedImage& image) {
  ToRgba(image.colours.data(), image.colours.size(), rgba_);
  PageShowPixels(rgba_.data(), image.width, image.height);
}

void WebFrontEnd::ShowHint(std::string_view text, std::string_view english) {
  PageShowHint(std::string(text).c_str(), std::string(english).c_str());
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

void WebFrontEnd::ShowScreenName(std::string_view name) { PageShowScreenName(std::string(name).c_str()); }

void WebFrontEnd::ShowLink(std::string_view query) { PageShowLink(std::string(query).c_str()); }

void WebFrontEnd::ShowActiveLines(const std::vector<int>& lineRows, bool escapeTakes) {
  activeLines_ = lineRows;
  PageOfferEscape(escapeTakes);
}

// The screen's rows and its chosen line, and what screen readers read in place of the rows, where the screen
// gives it.
void WebFrontEnd::ShowCopy(std::string_view screenText, std::string_view chosen) {
  std::string copy = std::string(screenText) + '\0' + std::string(chosen) + '\0' + reading_;
  if (copy == shownCopy_) return;
  shownCopy_ = std::move(copy);
  PageShowText(std::string(screenText).c_str(), std::string(chosen).c_str(), reading_.c_str());
}

void WebFrontEnd::Pause(int milliseconds) {
  DrawPresented();
  clock_.SleepMilliseconds(milliseconds);
}

std::int64_t WebFrontEnd::PageClock::NowMilliseconds() { return static_cast<std::int64_t>(emscripten_get_now()); }
void WebFrontEnd::PageClock::SleepMilliseconds(int milliseconds) { emscripten_sleep(milliseconds); }

void WebFrontEnd::PageTones::Start(int frequency) { PageStartTone(frequency); }
void WebFrontEnd::PageTones::Silence() { PageSilence(); }

}  // namespace platform
