#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/front_end.h"
#include "platform/terminal/picture_screen.h"
#include "platform/terminal/screen_view.h"
#include "platform/terminal/terminal_charset.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_input.h"

namespace platform {

class CursesCells;  // ncurses' own types stay out of this header

// The PC in the terminal the program was started in, through ncurses: the 80 × 25 screen centred
// on the alternate screen in the PC's colours (without colours, the hovered line and the pointer in
// reverse video) and in the terminal's charset (TerminalCharset), the mouse driver's pointer drawn
// on it, and the terminal's mouse and keys as input. The terminal is put back as it was on every way
// out, and taken over again after a stop.
//
// A terminal of 24 rows shows 24 of the PC screen's 25 (ScreenView). While the terminal is smaller,
// a short notice says so in its place, with the size it has (TooSmallNotice), and input is held back
// (TerminalInput). The parts: the colours (terminal_colours.h), the input (terminal_input.h), the
// graphics screen (picture_screen.h) and the text left on the normal screen (normal_screen_text.h).
class TerminalFrontEnd final : public FrontEnd, private TerminalInput::Screen {
 public:
  // Takes over the terminal on standard input and output, in the charset of the current LC_CTYPE
  // locale. Where it cannot, nothing, with the reason in error: where TERM is not set or names a
  // terminal that terminfo does not know or that cannot put text at a cell ("dumb"), found before
  // anything is written to the terminal, or where ncurses cannot start on it.
  [[nodiscard]] static std::unique_ptr<TerminalFrontEnd> Open(Clock& clock, ToneDevice& tones, std::string& error);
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
  void End(const TextScreen& last, int exitCode) override;

 private:
  // The rest of the start, once ncurses runs on the terminal: its modes and colours, the start
  // written out, the guard engaged.
  TerminalFrontEnd(Clock& clock, ToneDevice& tones);

  // What the terminal asks of the screen while its input is taken.
  void Redraw() override;  // sends the whole screen again, whatever the terminal shows now
  void WakeUp() override;

  bool ScreenFits() const { return view_.fits; }
  void Show();
  void DrawText();
  void DrawRow(int row);
  void EraseScreen();  // ncurses' picture of the screen, which then holds none of shown_
  void DrawPicture();
  void FillGraphsArea(const PicturePlace& place);
  void ParkCursor();
  void DrawCaptions(const std::vector<TextCaption>& captions);
  void DrawTooSmallNotice();
  void DrawHint(int row);
  void PlaceScreen();  // the view of shown_ in the terminal's size now

  ToneDevice& tones_;
  TerminalCharset charset_;
  TerminalInput input_;
  ColourDepth depth_ = ColourDepth::Sixteen;
  std::unique_ptr<CursesCells> cells_;  // made once the depth is known
  ScreenView view_;
  TextScreen shown_;  // kept for redrawing after a resize or a stop
  std::wstring hint_;
  PointerState shownPointer_;
  // The rows of shown_ that ncurses' picture of the screen does not hold yet; row 1 is bit 0.
  std::bitset<kRows> staleRows_ = std::bitset<kRows>().set();
  // What ncurses' picture holds of each of the PC's cells, in the rows of heldRows_.
  struct HeldCell {
    std::uint8_t character = 0;
    std::uint8_t attribute = 0;  // with the pointer's inversion
    bool reversed = false;       // without colours
    bool operator==(const HeldCell&) const = default;
  };
  std::array<HeldCell, kColumns * kRows> heldCells_{};
  std::bitset<kRows> heldRows_;
  // The hint as ncurses' picture holds it, on this terminal row; -1 where it holds none.
  std::wstring drawnHint_;
  int hintRow_ = -1;
  PictureScreen picture_;
};

}  // namespace platform
