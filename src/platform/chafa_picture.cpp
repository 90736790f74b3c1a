#include "platform/chafa_picture.h"

#include <chafa.h>

#include <vector>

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

ChafaCanvasMode ChafaColours(ColourMode mode) {
  switch (mode) {
    case ColourMode::Colours256: return CHAFA_CANVAS_MODE_INDEXED_256;
    case ColourMode::Colours16: return CHAFA_CANVAS_MODE_INDEXED_16;
    case ColourMode::TrueColour: break;
  }
  return CHAFA_CANVAS_MODE_TRUECOLOR;
}

std::vector<guint8> RgbaOf(const Surface& surface) {
  std::vector<guint8> rgba;
  rgba.reserve(4 * kSurfaceWidth * kSurfaceHeight);
  const std::uint8_t* pixel = surface.Pixels();
  for (int at = 0; at < kSurfaceWidth * kSurfaceHeight; ++at) {
    const Rgb colour = kVgaPalette[pixel[at]];
    rgba.insert(rgba.end(), {colour.red, colour.green, colour.blue, 0xFF});
  }
  return rgba;
}

// chafa ends each row of symbols with a line feed: in its place the cursor goes down a row and back
// to the area's left edge.
std::string JoinRowsByCursorMoves(const GString* printed, int columns) {
  const std::string nextRow = "\x1b[1B\x1b[" + std::to_string(columns) + "D";
  std::string text;
  text.reserve(printed->len);
  for (gsize at = 0; at < printed->len; ++at) {
    if (printed->str[at] == '\n') {
      text += nextRow;
    } else {
      text += printed->str[at];
    }
  }
  return text;
}

// The box lines and blocks; chafa draws with no other symbols from the tags it is given.
constexpr gunichar kFirstBoxLine = 0x2500;
constexpr gunichar kLastBlock = 0x259F;
constexpr gunichar kLastCodePoint = 0x10FFFF;

// Removes every symbol beyond ASCII that the terminal does not show; true when some are left.
bool KeepShownSymbols(ChafaSymbolMap* symbols, ShowsCharacter terminalShows) {
  bool anyShown = false;
  gunichar notShownFrom = 0x80;
  for (gunichar symbol = kFirstBoxLine; symbol <= kLastBlock; ++symbol) {
    if (!terminalShows(symbol)) continue;
    anyShown = true;
    if (notShownFrom < symbol) chafa_symbol_map_remove_by_range(symbols, notShownFrom, symbol - 1);
    notShownFrom = symbol + 1;
  }
  chafa_symbol_map_remove_by_range(symbols, notShownFrom, kLastCodePoint);
  return anyShown;
}

}  // namespace

PixelMode DetectPixelMode() {
  gchar** environment = g_get_environ();
  ChafaTermInfo* terminal = chafa_term_db_detect(chafa_term_db_get_default(), environment);
  g_strfreev(environment);
  PixelMode mode = PixelMode::Symbols;
  if (chafa_term_info_have_seq(terminal, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
    mode = PixelMode::Kitty;
  } else if (chafa_term_info_have_seq(terminal, CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
    mode = PixelMode::Sixels;
  }
  chafa_term_info_unref(terminal);
  return mode;
}

ChafaPicture::ChafaPicture(PixelMode pixelMode, ColourMode colourMode, ShowsCharacter terminalShows)
    : pixelMode_(pixelMode),
      colourMode_(colourMode),
      symbols_(chafa_symbol_map_new()),
      // The fallback terminal knows every sequence; which of them the terminal understands is the
      // caller's choice of pixel and colour mode.
      sequences_(chafa_term_db_get_fallback_info(chafa_term_db_get_default())) {
  // The blocks and box lines that every terminal font has; wide symbols would break the grid, and
  // inverted ones repeat others with foreground and background swapped.
  chafa_symbol_map_add_by_tags(symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                                                       CHAFA_SYMBOL_TAG_SPACE));
  chafa_symbol_map_remove_by_tags(symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_WIDE |
                                                                          CHAFA_SYMBOL_TAG_INVERTED));
  // A terminal whose charset has none of them (ASCII, Latin-1) still draws lines with / | - and the like.
  if (!KeepShownSymbols(symbols_, terminalShows)) chafa_symbol_map_add_by_tags(symbols_, CHAFA_SYMBOL_TAG_ASCII);
}

ChafaPicture::~ChafaPicture() {
  chafa_term_info_unref(sequences_);
  chafa_symbol_map_unref(symbols_);
}

std::string ChafaPicture::Render(const Surface& surface, const CellArea& area) const {
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, area.columns, area.rows);
  chafa_canvas_config_set_cell_geometry(config, area.cellWidth, area.cellHeight);
  chafa_canvas_config_set_pixel_mode(config, ChafaPixels(pixelMode_));
  chafa_canvas_config_set_canvas_mode(config, ChafaColours(colourMode_));
  chafa_canvas_config_set_symbol_map(config, symbols_);
  // The 16 colours are exact already: no contrast or saturation boost, no dithering between them.
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_work_factor(config, 1.0f);
  chafa_canvas_config_set_bg_color(config, 0x000000);

  ChafaCanvas* canvas = chafa_canvas_new(config);
  const std::vector<guint8> rgba = RgbaOf(surface);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), kSurfaceWidth, kSurfaceHeight,
                               4 * kSurfaceWidth);
  GString* printed = chafa_canvas_print(canvas, sequences_);
  std::string text = JoinRowsByCursorMoves(printed, area.columns);
  g_string_free(printed, TRUE);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  return text;
}

}  // namespace platform
