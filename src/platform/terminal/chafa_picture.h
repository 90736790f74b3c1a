#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/terminal/picture_cells.h"

typedef struct ChafaCanvas ChafaCanvas;
typedef struct ChafaSymbolMap ChafaSymbolMap;
typedef struct ChafaTermInfo ChafaTermInfo;

namespace platform {

// How a terminal can show a picture: with pixels (sixels, the kitty graphics protocol) or, in any
// terminal, with Unicode block symbols in colour.
enum class PixelMode { Symbols, Sixels, Kitty };

// The richest colours the terminal has; None draws with the terminal's own foreground and background.
enum class ColourMode { TrueColour, Colours256, Colours16, None };

// Whether the terminal shows a character, in a single cell.
using ShowsCharacter = bool (*)(char32_t character);

// The functions of libchafa and GLib that the pictures call.
struct ChafaFunctions;

// A picture for the terminal: its escape-sequence text, and the captions to write over it as text.
struct TerminalPicture {
  std::string text;
  std::vector<TextCaption> captions;
};

// The graphics surface in its VGA colours as terminal output: symbols and kitty images made by
// libchafa, sixels by the program's own encoder, for libchafa takes no palette of the caller's.
//
// In pixels the surface is drawn as it is; in symbols, reduced to quarter cells first (picture_cells.h).
class ChafaPicture {
 public:
  // libchafa is loaded when the graphics screen first needs it (chafa_library.h). Nothing where it
  // cannot be used, with why in `missing`. Symbols are drawn with the block
  // characters among those that the terminal shows, or with ASCII characters where it shows none.
  [[nodiscard]] static std::unique_ptr<ChafaPicture> Load(ColourMode colourMode, ShowsCharacter terminalShows,
                                                          std::string& missing);
  ~ChafaPicture();  // where ChafaFunctions is known
  ChafaPicture(const ChafaPicture&) = delete;
  ChafaPicture& operator=(const ChafaPicture&) = delete;

  // How the terminal shows pictures: kitty's protocol where libchafa's terminal database knows it to
  // from the environment; sixels where it knows that, or where the terminal itself says so; otherwise
  // symbols.
  PixelMode ModeFor(bool terminalSaysSixels) const;

  // What draws the surface over the whole area (as the PC's monitor showed 640 × 480 on the same glass
  // as 80 × 25): the escape-sequence text, written with the cursor on the area's top left cell, and the
  // captions (TextCaptions) that the caller then writes over it as the terminal's own characters.
  // Rows of symbols are joined by relative cursor moves, so that the picture stands the same wherever
  // the area starts and the terminal never scrolls; the attributes are reset at the end. Sixels are
  // the program's own (sixel_image.h), the surface at a whole scale where it fits, its captions in its
  // pixels; shrunk, its captions' 8 × 8 letters would blur ("0.2" read "0.3"), so they are characters
  // then, as in symbols. A kitty image is libchafa's, scaled smoothly, with its captions.
  TerminalPicture Render(const Surface& surface, const CellArea& area, PixelMode pixelMode) const;

 private:
  ChafaPicture(std::unique_ptr<const ChafaFunctions> chafa, ColourMode colourMode, ShowsCharacter terminalShows);

  // libchafa's objects, each given back to it with its own unref function.
  template <typename Object>
  using Owned = std::unique_ptr<Object, void (*)(Object*)>;

  Owned<ChafaCanvas> Canvas(const CellArea& area, PixelMode pixelMode) const;
  std::string Printed(ChafaCanvas* canvas, int columns) const;
  std::string Symbols(const std::vector<LitCell>& cells, const CellArea& area) const;
  std::string KittyImage(const Surface& surface, const CellArea& area) const;
  std::string Sixels(const Surface& surface, const CellArea& area, bool withCaptions) const;

  std::unique_ptr<const ChafaFunctions> chafa_;
  ColourMode colourMode_;
  bool wholeCells_;  // cells are lit whole, not by quarters
  Owned<ChafaSymbolMap> symbols_;
  Owned<ChafaTermInfo> sequences_;
};

}  // namespace platform
