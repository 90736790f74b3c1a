#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/terminal/chafa_picture.h"
#include "platform/terminal/picture_place.h"
#include "platform/terminal/terminal_charset.h"

namespace platform {

// The graphics screen in the terminal: the picture of the surface, as sixels or a kitty image where the
// terminal shows them, otherwise as symbols (chafa_picture.h). It is written past ncurses, which knows
// nothing of it, so this gives the escape sequences and the front end writes them, and then the
// captions over them as the terminal's own characters.
class PictureScreen {
 public:
  // Loads libchafa's picture for the terminal's colours and characters (the Linux console's fonts lack
  // the quarter blocks); the pixel mode is the one libchafa knows the terminal for, or sixels where the
  // terminal's device attributes named them. False, with the reason in the debug log, where libchafa
  // cannot be used.
  [[nodiscard]] bool Open(ColourMode colours, bool terminalSaysSixels);
  bool IsOpen() const { return picture_ != nullptr; }

  // Takes the surface to draw; true where it differs from the one drawn last (any, after Open).
  bool Take(const Surface& surface);
  // The surface taken last at the place in a terminal of `terminalRows` rows: the text that draws it,
  // in the terminal's charset, and the captions to write over it, in the terminal's cells (0-based).
  // Sixels leave the terminal's last row out: xterm puts the cursor under a sixel image, and scrolls
  // the screen to make room for it under the last row.
  struct Drawn {
    std::string text;
    std::vector<TextCaption> captions;
  };
  Drawn Draw(const PicturePlace& place, int terminalRows, const TerminalCharset& charset);
  // Closes the picture; gives the text that takes it off a terminal that would keep it (a kitty image:
  // sixels and symbols go with the cleared screen).
  std::string Close();

 private:
  std::unique_ptr<ChafaPicture> picture_;  // while the graphics screen is on
  PixelMode pixelMode_ = PixelMode::Symbols;
  Surface surface_;
  std::uint64_t drawnRevision_ = 0;
};

}  // namespace platform
