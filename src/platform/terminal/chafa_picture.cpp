#include "platform/terminal/chafa_picture.h"

#include <chafa.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/shared_library.h"
#include "platform/vga_palette.h"

namespace platform {

// The functions of libchafa, and of GLib, which it brings in, that the pictures call; named as in the
// libraries, without their prefixes.
struct ChafaFunctions {
  decltype(&::chafa_canvas_config_new) canvas_config_new;
  decltype(&::chafa_canvas_config_set_bg_color) canvas_config_set_bg_color;
  decltype(&::chafa_canvas_config_set_canvas_mode) canvas_config_set_canvas_mode;
  decltype(&::chafa_canvas_config_set_cell_geometry) canvas_config_set_cell_geometry;
  decltype(&::chafa_canvas_config_set_dither_mode) canvas_config_set_dither_mode;
  decltype(&::chafa_canvas_config_set_geometry) canvas_config_set_geometry;
  decltype(&::chafa_canvas_config_set_pixel_mode) canvas_config_set_pixel_mode;
  decltype(&::chafa_canvas_config_set_preprocessing_enabled) canvas_config_set_preprocessing_enabled;
  decltype(&::chafa_canvas_config_set_symbol_map) canvas_config_set_symbol_map;
  decltype(&::chafa_canvas_config_set_work_factor) canvas_config_set_work_factor;
  decltype(&::chafa_canvas_config_unref) canvas_config_unref;
  decltype(&::chafa_canvas_draw_all_pixels) canvas_draw_all_pixels;
  decltype(&::chafa_canvas_new) canvas_new;
  decltype(&::chafa_canvas_print) canvas_print;
  decltype(&::chafa_canvas_unref) canvas_unref;
  decltype(&::chafa_symbol_map_add_by_tags) symbol_map_add_by_tags;
  decltype(&::chafa_symbol_map_new) symbol_map_new;
  decltype(&::chafa_symbol_map_remove_by_range) symbol_map_remove_by_range;
  decltype(&::chafa_symbol_map_remove_by_tags) symbol_map_remove_by_tags;
  decltype(&::chafa_symbol_map_unref) symbol_map_unref;
  decltype(&::chafa_term_db_detect) term_db_detect;
  decltype(&::chafa_term_db_get_default) term_db_get_default;
  decltype(&::chafa_term_db_get_fallback_info) term_db_get_fallback_info;
  decltype(&::chafa_term_info_have_seq) term_info_have_seq;
  decltype(&::chafa_term_info_unref) term_info_unref;
  decltype(&::g_get_environ) get_environ;
  decltype(&::g_log_set_default_handler) log_set_default_handler;
  decltype(&::g_strfreev) strfreev;
  decltype(&::g_string_free) string_free;
};

namespace {

// GLib writes its messages (libchafa's failed checks among them) to standard error, which is the
// terminal: over the picture. They go to the debug log instead.
void LogToDebugLog(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer) {
  WriteDebugLog(std::string(domain != nullptr ? domain : "GLib") + ": " + message);
}

// libchafa is loaded when the graphics screen first needs it, not at start: with GLib it took a
// seventh of the start-up time and a quarter of the memory of a program that mostly shows text.
std::unique_ptr<const ChafaFunctions> LoadChafa() {
  SharedLibrary library("libchafa.so.0");
  auto chafa = std::make_unique<ChafaFunctions>();
  library.Find(chafa->canvas_config_new, "chafa_canvas_config_new");
  library.Find(chafa->canvas_config_set_bg_color, "chafa_canvas_config_set_bg_color");
  library.Find(chafa->canvas_config_set_canvas_mode, "chafa_canvas_config_set_canvas_mode");
  library.Find(chafa->canvas_config_set_cell_geometry, "chafa_canvas_config_set_cell_geometry");
  library.Find(chafa->canvas_config_set_dither_mode, "chafa_canvas_config_set_dither_mode");
  library.Find(chafa->canvas_config_set_geometry, "chafa_canvas_config_set_geometry");
  library.Find(chafa->canvas_config_set_pixel_mode, "chafa_canvas_config_set_pixel_mode");
  library.Find(chafa->canvas_config_set_preprocessing_enabled, "chafa_canvas_config_set_preprocessing_enabled");
  library.Find(chafa->canvas_config_set_symbol_map, "chafa_canvas_config_set_symbol_map");
  library.Find(chafa->canvas_config_set_work_factor, "chafa_canvas_config_set_work_factor");
  library.Find(chafa->canvas_config_unref, "chafa_canvas_config_unref");
  library.Find(chafa->canvas_draw_all_pixels, "chafa_canvas_draw_all_pixels");
  library.Find(chafa->canvas_new, "chafa_canvas_new");
  library.Find(chafa->canvas_print, "chafa_canvas_print");
  library.Find(chafa->canvas_unref, "chafa_canvas_unref");
  library.Find(chafa->symbol_map_add_by_tags, "chafa_symbol_map_add_by_tags");
  library.Find(chafa->symbol_map_new, "chafa_symbol_map_new");
  library.Find(chafa->symbol_map_remove_by_range, "chafa_symbol_map_remove_by_range");
  library.Find(chafa->symbol_map_remove_by_tags, "chafa_symbol_map_remove_by_tags");
  library.Find(chafa->symbol_map_unref, "chafa_symbol_map_unref");
  library.Find(chafa->term_db_detect, "chafa_term_db_detect");
  library.Find(chafa->term_db_get_default, "chafa_term_db_get_default");
  library.Find(chafa->term_db_get_fallback_info, "chafa_term_db_get_fallback_info");
  library.Find(chafa->term_info_have_seq, "chafa_term_info_have_seq");
  library.Find(chafa->term_info_unref, "chafa_term_info_unref");
  library.Find(chafa->get_environ, "g_get_environ");
  library.Find(chafa->log_set_default_handler, "g_log_set_default_handler");
  library.Find(chafa->strfreev, "g_strfreev");
  library.Find(chafa->string_free, "g_string_free");
  if (!library.Missing().empty()) throw std::runtime_error("libchafa cannot be used: " + library.Missing());
  chafa->log_set_default_handler(LogToDebugLog, nullptr);
  return chafa;
}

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
    case ColourMode::None: return CHAFA_CANVAS_MODE_FGBG;
    case ColourMode::TrueColour: break;
  }
  return CHAFA_CANVAS_MODE_TRUECOLOR;
}

std::vector<guint8> RgbaOf(const Surface& surface) {
  std::vector<guint8> rgba;
  ToRgba(surface.Pixels(), kSurfaceWidth * kSurfaceHeight, rgba);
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
bool KeepShownSymbols(const ChafaFunctions& chafa, ChafaSymbolMap* symbols, ShowsCharacter terminalShows) {
  bool anyShown = false;
  gunichar notShownFrom = 0x80;
  for (gunichar symbol = kFirstBoxLine; symbol <= kLastBlock; ++symbol) {
    if (!terminalShows(symbol)) continue;
    anyShown = true;
    if (notShownFrom < symbol) chafa.symbol_map_remove_by_range(symbols, notShownFrom, symbol - 1);
    notShownFrom = symbol + 1;
  }
  chafa.symbol_map_remove_by_range(symbols, notShownFrom, kLastCodePoint);
  return anyShown;
}

}  // namespace

PixelMode DetectPixelMode() {
  const std::unique_ptr<const ChafaFunctions> loaded = LoadChafa();
  const ChafaFunctions& chafa = *loaded;
  gchar** environment = chafa.get_environ();
  ChafaTermInfo* terminal = chafa.term_db_detect(chafa.term_db_get_default(), environment);
  chafa.strfreev(environment);
  PixelMode mode = PixelMode::Symbols;
  if (chafa.term_info_have_seq(terminal, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
    mode = PixelMode::Kitty;
  } else if (chafa.term_info_have_seq(terminal, CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
    mode = PixelMode::Sixels;
  }
  chafa.term_info_unref(terminal);
  return mode;
}

ChafaPicture::ChafaPicture(PixelMode pixelMode, ColourMode colourMode, ShowsCharacter terminalShows)
    : chafa_(LoadChafa()),
      pixelMode_(pixelMode),
      colourMode_(colourMode),
      symbols_(chafa_->symbol_map_new()),
      // The fallback terminal knows every sequence; which of them the terminal understands is the
      // caller's choice of pixel and colour mode.
      sequences_(chafa_->term_db_get_fallback_info(chafa_->term_db_get_default())) {
  // The blocks and box lines that every terminal font has; wide symbols would break the grid, and
  // inverted ones repeat others with foreground and background swapped.
  const ChafaFunctions& chafa = *chafa_;
  chafa.symbol_map_add_by_tags(symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                                                       CHAFA_SYMBOL_TAG_SPACE));
  chafa.symbol_map_remove_by_tags(symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_WIDE |
                                                                          CHAFA_SYMBOL_TAG_INVERTED));
  // A terminal whose charset has none of them (ASCII, Latin-1) still draws lines with / | - and the like.
  if (!KeepShownSymbols(chafa, symbols_, terminalShows)) chafa.symbol_map_add_by_tags(symbols_, CHAFA_SYMBOL_TAG_ASCII);
}

ChafaPicture::~ChafaPicture() {
  chafa_->term_info_unref(sequences_);
  chafa_->symbol_map_unref(symbols_);
}

std::string ChafaPicture::Render(const Surface& surface, const CellArea& area) const {
  const ChafaFunctions& chafa = *chafa_;
  ChafaCanvasConfig* config = chafa.canvas_config_new();
  chafa.canvas_config_set_geometry(config, area.columns, area.rows);
  chafa.canvas_config_set_cell_geometry(config, area.cellWidth, area.cellHeight);
  chafa.canvas_config_set_pixel_mode(config, ChafaPixels(pixelMode_));
  chafa.canvas_config_set_canvas_mode(config, ChafaColours(colourMode_));
  chafa.canvas_config_set_symbol_map(config, symbols_);
  // The 16 colours are exact already: no contrast or saturation boost, no dithering between them.
  chafa.canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa.canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  chafa.canvas_config_set_work_factor(config, 1.0f);
  chafa.canvas_config_set_bg_color(config, 0x000000);

  ChafaCanvas* canvas = chafa.canvas_new(config);
  const std::vector<guint8> rgba = RgbaOf(surface);
  chafa.canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), kSurfaceWidth, kSurfaceHeight,
                               4 * kSurfaceWidth);
  GString* printed = chafa.canvas_print(canvas, sequences_);
  std::string text = JoinRowsByCursorMoves(printed, area.columns);
  chafa.string_free(printed, TRUE);
  chafa.canvas_unref(canvas);
  chafa.canvas_config_unref(config);
  return text;
}

}  // namespace platform
