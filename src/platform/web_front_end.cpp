/*
 * Runs the PC's screen, input and tones inside a browser page through small JavaScript calls on
 * webPage. Present and PresentGraphics compare what they are given with shown_ and, where it
 * differs, pass colour numbers through ShowPixels to the canvas; the text screen also goes out as
 * UTF-8 text. Input comes the other way: NextEvent takes queued page events one at a time, turns
 * them into InputEvents and suspends the program when the queue is empty. StartGraphics and
 * CloseGraphics switch which of the two screens may draw, and both forget shown_ so that the next
 * one presented is drawn.
 */
#include "platform/web_front_end.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/cp866.h"
#include "platform/text_screen_pixels.h"
#include "platform/vga_palette.h"

// The calls into the page (web/page.js, the object webPage). EM_ASYNC_JS functions suspend the
// program until their promise settles.

EM_JS(void, PageShowPixels, (const std::uint8_t* rgba, int width, int height), {
  webPage.showPixels(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
});

EM_JS(void, PageShowText, (const char* utf8), { webPage.showText(UTF8ToString(utf8)); });

EM_JS(void, PageShowPointer, (bool shown), { webPage.showSystemPointer(shown); });

// The next queued input: its type (0 when none is queued; then 1 pointer move, 2 button pressed,
// 3 button released, 4 key), its numbers and, for a key, its name.
EM_JS(int, PageTakeEvent, (int* numbers, char* keyName, int keyNameSize), {
  const event = webPage.takeEvent();
  if (!event) return 0;
  HEAP32.set([event.x, event.y, event.width, event.height, event.button, event.codePoint], numbers >> 2);
  stringToUTF8(event.key, keyName, keyNameSize);
  return ["move", "press", "release", "key"].indexOf(event.type) + 1;
});

EM_ASYNC_JS(void, PageAwaitEvent, (), { await webPage.eventQueued(); });

EM_JS(void, PageStartTone, (int frequency), { webPage.startTone(frequency); });
EM_JS(void, PageSilence, (), { webPage.silence(); });

EM_ASYNC_JS(void, PageEnd, (int exitCode), { await webPage.end(exitCode); });

namespace platform {
namespace {

// The order must match the list of names in PageTakeEvent, which returns the index plus one:
// "press" is at index 1 and gives 2, kPress. A type not in that list gives -1 + 1 = 0 and so reads
// as kNoEvent.
enum PageEventType { kNoEvent, kMove, kPress, kRelease, kKey };

// The fields stand in the order in which PageTakeEvent writes its six integers.
struct PageEvent {
  int x, y, width, height, button, codePoint;
};

// The page gives positions in the canvas's own pixels; the mouse driver counts 640 × 200 on every screen.
int DriverX(const PageEvent& event) { return event.x * kDriverWidth / event.width; }
// Multiplying before the integer division keeps the precision: on a canvas 400 pixels high, y =
// 399 gives 399 * 200 / 400 = 199, the last driver row. The height must not be zero, so this is
// called for pointer events and not for keys.
int DriverY(const PageEvent& event) { return event.y * kDriverHeight / event.height; }

std::optional<InputEvent> KeyEvent(std::string_view name, int codePoint) {
  if (name == "ArrowUp") return InputEvent::Pressed(KeyCode::Up);
  if (name == "ArrowDown") return InputEvent::Pressed(KeyCode::Down);
  if (name == "ArrowLeft") return InputEvent::Pressed(KeyCode::Left);
  if (name == "ArrowRight") return InputEvent::Pressed(KeyCode::Right);
  if (name == "Enter") return InputEvent::Pressed(KeyCode::Enter);
  if (name == "Backspace") return InputEvent::Pressed(KeyCode::Backspace);
  // Names are tried first, so the code point counts only for a key that none of them matches.
  if (const std::optional<std::uint8_t> character = Cp866OfUnicode(static_cast<char32_t>(codePoint))) {
    return InputEvent::Typed(*character);
  }
  return std::nullopt;  // a character the PC's keyboard could not type
}

std::string ScreenText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    std::string line;
    for (int column = 1; column <= kColumns; ++column) line += static_cast<char>(screen.At(column, row).character);
    // Trimmed while each character is still one byte. In a blank row find_last_not_of returns
    // npos, and adding 1 wraps it to 0, so the whole row is erased and an empty line remains.
    line.erase(line.find_last_not_of(' ') + 1);
    if (row > 1) text += '\n';
    text += Utf8OfCp866(line);
  }
  return text;
}

}  // namespace

void WebFrontEnd::Present(const TextScreen& screen, const PointerState& pointer) {
  if (graphics_) return;  // the text screen waits behind the graphics screen
  // A hidden cursor is recorded as 0, 0, so moving it while hidden causes no redraw.
  const Shown now{false, screen.Revision(), screen.CursorShown() ? screen.CursorColumn() : 0,
                  screen.CursorShown() ? screen.CursorRow() : 0, pointer};
  if (shown_ == now) return;
  shown_ = now;
  ShowPixels(RenderTextScreen(screen, pointer), kTextPixelWidth, kTextPixelHeight);
  ShowText(screen);
}

bool WebFrontEnd::StartGraphics() {
  graphics_ = true;
  shown_.reset();
  // Forgetting the text makes ShowText send it again after graphics, even if the text screen has
  // not changed, since the page's copy is replaced on the next line.
  shownText_.clear();
  PageShowText("Графический экран");
  return true;
}

void WebFrontEnd::PresentGraphics(const Surface& surface, const PointerState& pointer) {
  // The pointer is part of the comparison, so a pointer change alone sends the picture again.
  const Shown now{true, surface.Revision(), 0, 0, pointer};
  if (shown_ == now) return;
  shown_ = now;
  const std::vector<std::uint8_t> pixels(surface.Pixels(), surface.Pixels() + kSurfaceWidth * kSurfaceHeight);
  ShowPixels(pixels, kSurfaceWidth, kSurfaceHeight);
  // The mouse driver's graphics pointer is the browser's own arrow.
  PageShowPointer(pointer.visible);
}

void WebFrontEnd::CloseGraphics() {
  graphics_ = false;
  shown_.reset();
  PageShowPointer(false);
}

std::optional<InputEvent> WebFrontEnd::NextEvent(bool wait) {
  for (;;) {
    if (std::optional<InputEvent> event = TakePageEvent()) return event;
    if (!wait) return std::nullopt;
    // After waking, the loop looks at the queue again instead of counting on an event: if it held
    // only keys that KeyEvent rejects, the program goes back to waiting.
    PageAwaitEvent();
  }
}

std::optional<InputEvent> WebFrontEnd::TakePageEvent() {
  for (;;) {
    std::array<int, 6> numbers{};
    char keyName[32];
    const int type = PageTakeEvent(numbers.data(), keyName, sizeof keyName);
    const PageEvent event{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    switch (type) {
      case kNoEvent: return std::nullopt;
      case kMove: return InputEvent::PointerMoved(DriverX(event), DriverY(event));
      case kPress:
      case kRelease: {
        // Any button number other than 0 counts as the right button.
        const MouseButton button = event.button == 0 ? MouseButton::Left : MouseButton::Right;
        const int x = DriverX(event), y = DriverY(event);
        return type == kPress ? InputEvent::Pressed(button, x, y) : InputEvent::Released(button, x, y);
      }
      case kKey:
        if (std::optional<InputEvent> key = KeyEvent(keyName, event.codePoint)) return key;
        break;  // dropped; the next one may serve
    }
  }
}

void WebFrontEnd::End(const TextScreen& last, int exitCode) {
  Present(last, PointerState{});
  // A tone lasts until it is silenced, so it has to stop before the program is suspended for good.
  PageSilence();
  PageEnd(exitCode);  // the page never resumes the program
  std::abort();
}

void WebFrontEnd::ShowPixels(const std::vector<std::uint8_t>& indexed, int width, int height) {
  rgba_.resize(indexed.size() * 4);
  for (std::size_t i = 0; i < indexed.size(); ++i) {
    // The mask keeps the index within the 16 palette entries. Colour 6 at i = 1 fills bytes 4 to 7
    // with AA, 55, 00, FF.
    const Rgb& colour = kVgaPalette[indexed[i] & 0x0F];
    rgba_[4 * i] = colour.red;
    rgba_[4 * i + 1] = colour.green;
    rgba_[4 * i + 2] = colour.blue;
    rgba_[4 * i + 3] = 0xFF;
  }
  PageShowPixels(rgba_.data(), width, height);
}

void WebFrontEnd::ShowText(const TextScreen& screen) {
  std::string text = ScreenText(screen);
  // A cursor or pointer change redraws the pixels but leaves the text as it was, and then the page
  // is not sent the same copy again.
  if (text == shownText_) return;
  shownText_ = std::move(text);
  PageShowText(shownText_.c_str());
}

// The browser's clock gives fractions of a millisecond, which the cast drops: 12.9 becomes 12.
std::int64_t WebFrontEnd::PageClock::NowMilliseconds() { return static_cast<std::int64_t>(emscripten_get_now()); }
void WebFrontEnd::PageClock::SleepMilliseconds(int milliseconds) { emscripten_sleep(milliseconds); }

void WebFrontEnd::PageTones::Start(int frequency) { PageStartTone(frequency); }
void WebFrontEnd::PageTones::Silence() { PageSilence(); }

}  // namespace platform
