#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/front_end.h"
#include "platform/terminal/chafa_picture.h"
#include "platform/terminal/picture_place.h"
#include "platform/terminal/screen_view.h"
#include "platform/terminal/terminal_charset.h"
#include "platform/terminal/terminal_input_decoder.h"

namespace platform {

// The PC in the terminal the program was started in, through ncurses: the 80 × 25 screen centred
// on the alternate screen in the PC's colours (without colours, the hovered line and the pointer in
// reverse video) and in the terminal's charset (TerminalCharset), the mouse driver's pointer drawn
// on it, and the terminal's mouse and keys as input. The terminal is put back as it was on every way
// out, and taken over again after a stop.
//
// A terminal of 24 rows shows 24 of the PC screen's 25 (ScreenView). While the terminal is smaller,
// a short notice says so in its place, with the size it has. Input is
// held back meanwhile: keys wait and come once the screen is whole again, while the pointer's reports
// are dropped, for they point at cells that nobody sees (a button held down as the terminal shrank
// is let go where it was pressed, so that it cannot click where the pointer is next seen).
class TerminalFrontEnd final : public FrontEnd {
 public:
  // Takes over the terminal on standard input and output, in the charset of the current LC_CTYPE
  // locale. Where it cannot, nothing, with the reason in error: where TERM is not set or names a
  // terminal that terminfo does not know or that cannot put text at a cell ("dumb"), found before
  // anything is written to the terminal, or where ncurses cannot start on it.
  static std::unique_ptr<TerminalFrontEnd> Open(Clock& clock, ToneDevice& tones, std::string& error);
  ~TerminalFrontEnd() override;
  TerminalFrontEnd(const TerminalFrontEnd&) = delete;
  TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

  void Present(const TextScreen& screen, const PointerState& pointer) override;
  std::optional<InputEvent> NextEvent(bool wait) override;
  // The graphics screen fills the terminal, kept to the PC screen's shape: as sixels or a kitty image
  // where the terminal is known to show them (from its answer to the device attributes query sent at
  // start-up, or from libchafa's terminal database), otherwise as coloured Unicode symbols.
  bool StartGraphics() override;
  void PresentGraphics(const Surface& surface, const PointerState& pointer) override;
  void CloseGraphics() override;
  // Shown in light grey on the row under the PC's screen, or under the graphics picture, where the
  // terminal has that row.
  void ShowHint(std::string_view text, std::string_view english) override;
  // Redraws at once where the terminal asks for it meanwhile (a resize, Ctrl+L, going on after a stop).
  void Pause(int milliseconds) override;
  ToneDevice& Tones() override { return tones_; }
  [[noreturn]] void End(const TextScreen& last, int exitCode) override;

 private:
  // How the terminal shows colours: not at all (a monochrome terminal, or NO_COLOR set), 8 ANSI
  // colours (bright ones in bold), 16 ANSI colours, or any RGB.
  enum class ColourDepth { None, Eight, Sixteen, Direct };

  // The rest of the start, once ncurses runs on the terminal: its modes and colours, the start
  // written out, the guard engaged.
  TerminalFrontEnd(Clock& clock, ToneDevice& tones);

  int TerminalColour(int pcColour) const;
  bool NeedsBold(int pcColour) const { return depth_ == ColourDepth::Eight && pcColour >= 8; }
  int PairOf(std::uint8_t attribute);
  std::string ForegroundSequence(int pcColour) const;
  std::string TextOnNormalScreen(const TextScreen& last) const;

  bool ScreenFits() const { return view_.fits; }
  void Show();
  void DrawText();
  void EraseScreen();  // ncurses' picture of the screen, which then holds none of shown_
  void DrawPicture();
  void FillGraphsArea(const PicturePlace& place);
  void ParkCursor();
  void DrawCaptions(const std::vector<TextCaption>& captions, const PicturePlace& place);
  void DrawTooSmallNotice();
  void DrawHint(int row);
  void Redraw();
  void PlaceScreen();  // the view of shown_ in the terminal's size now
  bool TakeTerminalInput(int timeoutMilliseconds);
  bool ReadInput();
  void AwaitDeviceAttributes();
  void Queue(const InputEvent& event);
  void LetGoOfButtons();
  bool EventReady() const { return !events_.empty() && ScreenFits(); }
  void HandleWakeups();
  int PollTimeout(int limit) const;

  Clock& clock_;
  ToneDevice& tones_;
  TerminalCharset charset_;
  ColourDepth depth_ = ColourDepth::Sixteen;
  std::array<int, 256> pairOfAttribute_{};  // 0 while the attribute has no colour pair yet
  int nextPair_ = 1;
  ScreenView view_;
  TextScreen shown_;  // kept for redrawing after a resize or a stop
  std::wstring hint_;
  PointerState shownPointer_;
  // The rows of shown_ that ncurses' picture of the screen does not hold yet; row 1 is bit 0.
  std::bitset<kRows> staleRows_ = std::bitset<kRows>().set();
  std::unique_ptr<ChafaPicture> picture_;  // while the graphics screen is on
  PixelMode pixelMode_ = PixelMode::Symbols;
  Surface shownSurface_;
  std::uint64_t drawnSurfaceRevision_ = 0;
  TerminalInputDecoder decoder_;
  std::int64_t pendingDeadline_ = 0;  // when a started sequence is given up
  std::deque<InputEvent> events_;
  // The pointer as the queued events leave it.
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  int pointerX_ = 0;
  int pointerY_ = 0;
};

}  // namespace platform
