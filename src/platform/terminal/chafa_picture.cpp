#include "platform/terminal/chafa_picture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal/chafa_library.h"
#include "platform/terminal/fitted_picture.h"
#include "platform/terminal/sixel_image.h"
#include "platform/vga_palette.h"

namespace platform {
namespace {

ChafaPixelMode ChafaPixels(PixelMode mode) {
  switch (mode) {
    case PixelMode::Sixels: return CHAFA_PIXEL_MODE_SIXELS;
    case PixelMode::Kitty: return CHAFA_PIXEL_MODE_KITTY;
    case PixelMode::Symbols: break;
  }
  return CHAFA_PIXEL_MODE_SYMBOLS;
}

// The picture's colours are the 16 of the PC. In symbols they take the terminal's own 16, as the text
// screen's do, unless it shows any RGB colour.
ChafaCanvasMode ChafaColours(ColourMode mode, PixelMode pixelMode) {
  switch (mode) {
    case ColourMode::Colours256:
      return pixelMode == PixelMode::Symbols ? CHAFA_CANVAS_MODE_INDEXED_16 : CHAFA_CANVAS_MODE_INDEXED_256;
    case ColourMode::Colours16: return CHAFA_CANVAS_MODE_INDEXED_16;
    case ColourMode::None: return CHAFA_CANVAS_MODE_FGBG;
    case ColourMode::TrueColour: break;
  }
  return CHAFA_CANVAS_MODE_TRUECOLOR;
}

guint32 PackedRgb(std::uint8_t pcColour) {
  const Rgb rgb = kVgaPalette[pcColour & 0x0F];
  return static_cast<guint32>(rgb.red) << 16 | rgb.green << 8 | rgb.blue;
}

// The PC's black as the terminal's background, as the text screen sets it; without colours, the
// terminal's own.
std::string BlackBackground(ColourMode mode) {
  switch (mode) {
    case ColourMode::TrueColour: return "\x1b[48;2;0;0;0m";
    case ColourMode::None: return "";
    case ColourMode::Colours256:
    case ColourMode::Colours16: break;
  }
  return "\x1b[40m";
}

// chafa ends each row of symbols with a line feed: in its place the cursor goes down a row and back
// to the area's left edge.
std::string JoinRowsByCursorMoves(const GString* printed, int columns) {
  const std::string nextRow = "\x1b[1B\x1b[" + std::to_string(columns) + "D";
  std::string text;
  for (gsize at = 0; at < printed->len; ++at) {
    if (printed->str[at] == '\n') {
      text += nextRow;
    } else {
      text += printed->str[at];
    }
  }
  return text;
}

// The block characters; chafa draws with no other symbols from the range it is given.
constexpr gunichar kFirstBlock = 0x2580;
constexpr gunichar kLastBlock = 0x259F;
constexpr gunichar kQuadrantBlocks[] = {0x2596, 0x2597, 0x2598, 0x2599, 0x259A, 0x259B, 0x259C, 0x259D, 0x259E, 0x259F};
constexpr gunichar kLastCodePoint = 0x10FFFF;

// Removes every symbol beyond ASCII that the terminal does not show; true when some are left.
bool KeepShownSymbols(const ChafaFunctions& chafa, ChafaSymbolMap* symbols, ShowsCharacter terminalShows) {
  bool anyShown = false;
  gunichar notShownFrom = 0x80;
  for (gunichar symbol = kFirstBlock; symbol <= kLastBlock; ++symbol) {
    if (!terminalShows(symbol)) continue;
    anyShown = true;
    if (notShownFrom < symbol) chafa.symbol_map_remove_by_range(symbols, notShownFrom, symbol - 1);
    notShownFrom = symbol + 1;
  }
  chafa.symbol_map_remove_by_range(symbols, notShownFrom, kLastCodePoint);
  return anyShown;
}

}  // namespace

std::unique_ptr<ChafaPicture> ChafaPicture::Load(ColourMode colourMode, ShowsCharacter terminalShows,
                                                 std::string& missing) {
  std::unique_ptr<const ChafaFunctions> chafa = LoadChafa(missing);
  if (!chafa) return nullptr;
  return std::unique_ptr<ChafaPicture>(new ChafaPicture(std::move(chafa), colourMode, terminalShows));
}

ChafaPicture::ChafaPicture(std::unique_ptr<const ChafaFunctions> chafa, ColourMode colourMode,
                           ShowsCharacter terminalShows)
    : chafa_(std::move(chafa)),
      colourMode_(colourMode),
      // Without the quadrant blocks (the Linux console's fonts have none) a quarter cannot be lit alone.
      wholeCells_(!std::all_of(std::begin(kQuadrantBlocks), std::end(kQuadrantBlocks), terminalShows)),
      symbols_(chafa_->symbol_map_new(), chafa_->symbol_map_unref),
      // The fallback terminal knows every sequence; which of them the terminal understands is the
      // caller's choice of pixel and colour mode.
      sequences_(chafa_->term_db_get_fallback_info(chafa_->term_db_get_default()), chafa_->term_info_unref) {
  // The blank, the half and quarter blocks and the full block: every pattern of lit quarters.
  chafa_->symbol_map_add_by_tags(symbols_.get(), CHAFA_SYMBOL_TAG_SPACE);
  chafa_->symbol_map_add_by_range(symbols_.get(), kFirstBlock, kLastBlock);
  // A terminal whose charset has none of them (ASCII, Latin-1) still draws lines with / | - and the like.
  if (!KeepShownSymbols(*chafa_, symbols_.get(), terminalShows)) {
    chafa_->symbol_map_add_by_tags(symbols_.get(), CHAFA_SYMBOL_TAG_ASCII);
  }
}

ChafaPicture::~ChafaPicture() = default;

PixelMode ChafaPicture::ModeFor(bool terminalSaysSixels) const {
  const ChafaFunctions& chafa = *chafa_;
  gchar** environment = chafa.get_environ();
  const Owned<ChafaTermInfo> terminal(chafa.term_db_detect(chafa.term_db_get_default(), environment),
                                      chafa.term_info_unref);
  chafa.strfreev(environment);
  const bool kitty = chafa.term_info_have_seq(terminal.get(), CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
  const bool sixels = chafa.term_info_have_seq(terminal.get(), CHAFA_TERM_SEQ_BEGIN_SIXELS);
  if (kitty) return PixelMode::Kitty;
  if (sixels || terminalSaysSixels) return PixelMode::Sixels;
  return PixelMode::Symbols;
}

TerminalPicture ChafaPicture::Render(const Surface& surface, const CellArea& area, PixelMode pixelMode) const {
  switch (pixelMode) {
    case PixelMode::Kitty: return {KittyImage(surface, area), {}};
    case PixelMode::Sixels:
      if (WholeScale(area.columns * area.cellWidth, area.rows * area.cellHeight) > 0) {
        return {Sixels(surface, area, true), {}};
      }
      return {Sixels(surface, area, false), TextCaptions(surface, area, LitCells(surface, area))};
    case PixelMode::Symbols: break;
  }
  const std::vector<LitCell> cells = LitCells(surface, area);
  return {Symbols(cells, area), TextCaptions(surface, area, cells)};
}

ChafaPicture::Owned<ChafaCanvas> ChafaPicture::Canvas(const CellArea& area, PixelMode pixelMode) const {
  const ChafaFunctions& chafa = *chafa_;
  const bool symbols = pixelMode == PixelMode::Symbols;
  const Owned<ChafaCanvasConfig> config(chafa.canvas_config_new(), chafa.canvas_config_unref);
  chafa.canvas_config_set_geometry(config.get(), area.columns, area.rows);
  chafa.canvas_config_set_cell_geometry(config.get(), area.cellWidth, area.cellHeight);
  chafa.canvas_config_set_pixel_mode(config.get(), ChafaPixels(pixelMode));
  chafa.canvas_config_set_canvas_mode(config.get(), ChafaColours(colourMode_, pixelMode));
  chafa.canvas_config_set_symbol_map(config.get(), symbols_.get());
  // The 16 colours are exact already: no contrast or saturation boost, no dithering between them.
  chafa.canvas_config_set_preprocessing_enabled(config.get(), FALSE);
  chafa.canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
  // The reduced image for symbols is drawn pixel for pixel, each cell's pattern one of the symbols:
  // the least work finds it. Pixels are scaled smoothly.
  chafa.canvas_config_set_work_factor(config.get(), symbols ? 0.0f : 1.0f);
  chafa.canvas_config_set_bg_color(config.get(), 0x000000);
  // Symbols are drawn in the lit colour on black, never inverted: where a font's block does not quite
  // fill its cell, black shows at the edge and not the colour.
  chafa.canvas_config_set_fg_only_enabled(config.get(), symbols);
  return Owned<ChafaCanvas>(chafa.canvas_new(config.get()), chafa.canvas_unref);
}

std::string ChafaPicture::Printed(ChafaCanvas* canvas, int columns) const {
  const OwnedGString printed(chafa_->canvas_print(canvas, sequences_.get()), GStringFree{chafa_->string_free});
  return JoinRowsByCursorMoves(printed.get(), columns);
}

// The reduced cells as libchafa's symbols, each in its own colour.
std::string ChafaPicture::Symbols(const std::vector<LitCell>& cells, const CellArea& area) const {
  const ChafaFunctions& chafa = *chafa_;
  const Owned<ChafaCanvas> canvas = Canvas(area, PixelMode::Symbols);
  const std::vector<std::uint8_t> rgba = LitPartsImage(cells, area, wholeCells_);
  chafa.canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), area.columns * kSymbolSize,
                               area.rows * kSymbolSize, 4 * area.columns * kSymbolSize);
  // chafa found the symbols in white; each cell is shown in its own colour.
  for (int row = 0; row < area.rows; ++row) {
    for (int column = 0; column < area.columns; ++column) {
      const LitCell& cell = cells[row * area.columns + column];
      if (cell.parts != 0) chafa.canvas_set_colors_at(canvas.get(), column, row, PackedRgb(cell.colour), 0x000000);
    }
  }
  // Only the foreground is printed: the background, black, is set once before the symbols, and reset
  // after them, which chafa leaves out when it prints only the foreground.
  return BlackBackground(colourMode_) + Printed(canvas.get(), area.columns) + "\x1b[0m";
}

std::string ChafaPicture::KittyImage(const Surface& surface, const CellArea& area) const {
  const Owned<ChafaCanvas> canvas = Canvas(area, PixelMode::Kitty);
  std::vector<guint8> rgba;
  ToRgba(surface.Pixels(), kSurfaceWidth * kSurfaceHeight, rgba);
  chafa_->canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), kSurfaceWidth,
                                 kSurfaceHeight, 4 * kSurfaceWidth);
  return Printed(canvas.get(), area.columns);
}

// Without colours, every lit pixel is light grey, as text is on the PC's screen.
std::string ChafaPicture::Sixels(const Surface& surface, const CellArea& area, bool withCaptions) const {
  const std::vector<std::uint8_t> pixels =
      withCaptions ? std::vector<std::uint8_t>(surface.Pixels(), surface.Pixels() + kSurfaceWidth * kSurfaceHeight)
                   : PixelsWithoutCaptions(surface);
  IndexedPicture picture = FitSurface(pixels.data(), area.columns * area.cellWidth, area.rows * area.cellHeight);
  if (colourMode_ == ColourMode::None) {
    constexpr std::uint8_t kLightGrey = 7;
    for (std::uint8_t& pixel : picture.pixels) pixel = pixel != 0 ? kLightGrey : 0;
  }
  return SixelImage(picture);
}

}  // namespace platform
