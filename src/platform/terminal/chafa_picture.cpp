#include "platform/terminal/chafa_picture.h"

#include <chafa.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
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
  decltype(&::chafa_canvas_config_set_fg_only_enabled) canvas_config_set_fg_only_enabled;
  decltype(&::chafa_canvas_config_set_geometry) canvas_config_set_geometry;
  decltype(&::chafa_canvas_config_set_pixel_mode) canvas_config_set_pixel_mode;
  decltype(&::chafa_canvas_config_set_preprocessing_enabled) canvas_config_set_preprocessing_enabled;
  decltype(&::chafa_canvas_config_set_symbol_map) canvas_config_set_symbol_map;
  decltype(&::chafa_canvas_config_set_work_factor) canvas_config_set_work_factor;
  decltype(&::chafa_canvas_config_unref) canvas_config_unref;
  decltype(&::chafa_canvas_draw_all_pixels) canvas_draw_all_pixels;
  decltype(&::chafa_canvas_new) canvas_new;
  decltype(&::chafa_canvas_print) canvas_print;
  decltype(&::chafa_canvas_set_char_at) canvas_set_char_at;
  decltype(&::chafa_canvas_set_colors_at) canvas_set_colors_at;
  decltype(&::chafa_canvas_unref) canvas_unref;
  decltype(&::chafa_set_n_threads) set_n_threads;
  decltype(&::chafa_symbol_map_add_by_range) symbol_map_add_by_range;
  decltype(&::chafa_symbol_map_add_by_tags) symbol_map_add_by_tags;
  decltype(&::chafa_symbol_map_new) symbol_map_new;
  decltype(&::chafa_symbol_map_remove_by_range) symbol_map_remove_by_range;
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
std::unique_ptr<const ChafaFunctions> LoadChafa(std::string& missing) {
  SharedLibrary library("libchafa.so.0");
  auto chafa = std::make_unique<ChafaFunctions>();
  library.Find(chafa->canvas_config_new, "chafa_canvas_config_new");
  library.Find(chafa->canvas_config_set_bg_color, "chafa_canvas_config_set_bg_color");
  library.Find(chafa->canvas_config_set_canvas_mode, "chafa_canvas_config_set_canvas_mode");
  library.Find(chafa->canvas_config_set_cell_geometry, "chafa_canvas_config_set_cell_geometry");
  library.Find(chafa->canvas_config_set_dither_mode, "chafa_canvas_config_set_dither_mode");
  library.Find(chafa->canvas_config_set_fg_only_enabled, "chafa_canvas_config_set_fg_only_enabled");
  library.Find(chafa->canvas_config_set_geometry, "chafa_canvas_config_set_geometry");
  library.Find(chafa->canvas_config_set_pixel_mode, "chafa_canvas_config_set_pixel_mode");
  library.Find(chafa->canvas_config_set_preprocessing_enabled, "chafa_canvas_config_set_preprocessing_enabled");
  library.Find(chafa->canvas_config_set_symbol_map, "chafa_canvas_config_set_symbol_map");
  library.Find(chafa->canvas_config_set_work_factor, "chafa_canvas_config_set_work_factor");
  library.Find(chafa->canvas_config_unref, "chafa_canvas_config_unref");
  library.Find(chafa->canvas_draw_all_pixels, "chafa_canvas_draw_all_pixels");
  library.Find(chafa->canvas_new, "chafa_canvas_new");
  library.Find(chafa->canvas_print, "chafa_canvas_print");
  library.Find(chafa->canvas_set_char_at, "chafa_canvas_set_char_at");
  library.Find(chafa->canvas_set_colors_at, "chafa_canvas_set_colors_at");
  library.Find(chafa->canvas_unref, "chafa_canvas_unref");
  library.Find(chafa->set_n_threads, "chafa_set_n_threads");
  library.Find(chafa->symbol_map_add_by_range, "chafa_symbol_map_add_by_range");
  library.Find(chafa->symbol_map_add_by_tags, "chafa_symbol_map_add_by_tags");
  library.Find(chafa->symbol_map_new, "chafa_symbol_map_new");
  library.Find(chafa->symbol_map_remove_by_range, "chafa_symbol_map_remove_by_range");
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
  missing = library.Missing();
  if (!missing.empty()) return nullptr;
  chafa->log_set_default_handler(LogToDebugLog, nullptr);
  // A picture of a few lines is quickly made in one thread; more would be started for every picture.
  chafa->set_n_threads(1);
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

// libchafa matches each cell of 8 × 8 pixels with its symbols' shapes.
constexpr int kSymbolSize = 8;
// The quarters of a cell, which its quadrant block characters light in any combination.
constexpr int kPartsAcross = 2;
constexpr int kPartsDown = 2;

// The surface without the pixels of its captions' glyphs, which are written as characters instead.
std::vector<std::uint8_t> PixelsWithoutCaptions(const Surface& surface) {
  std::vector<std::uint8_t> pixels(surface.Pixels(), surface.Pixels() + kSurfaceWidth * kSurfaceHeight);
  for (const Caption& caption : surface.Captions()) {
    const int length = static_cast<int>(caption.text.size());
    const int width = caption.vertical ? kSymbolSize : length * kSymbolSize;
    const int height = caption.vertical ? length * kSymbolSize : kSymbolSize;
    for (int y = std::max(caption.top, 0); y < std::min(caption.top + height, kSurfaceHeight); ++y) {
      for (int x = std::max(caption.left, 0); x < std::min(caption.left + width, kSurfaceWidth); ++x) {
        std::uint8_t& pixel = pixels[y * kSurfaceWidth + x];
        if (pixel == caption.colour) pixel = 0;
      }
    }
  }
  return pixels;
}

// Which cell, and which part of it, each pixel column (or row) of the surface falls in.
struct Share {
  int cell;
  int part;
};
std::vector<Share> SharesAlong(int pixels, int cells, int parts) {
  std::vector<Share> shares(pixels);
  for (int at = 0; at < pixels; ++at) {
    const int cell = at * cells / pixels;
    const int first = (cell * pixels + cells - 1) / cells;  // the cell's first pixel
    const int next = ((cell + 1) * pixels + cells - 1) / cells;
    shares[at] = {cell, (at - first) * parts / (next - first)};
  }
  return shares;
}

// A cell of the surface reduced for symbols: which of its parts are lit, and in which colour.
struct LitCell {
  unsigned parts = 0;  // bit (row × kPartsAcross + column) for each lit part
  std::uint8_t colour = 0;
};

// Each part of a cell is lit where any pixel of its share of the surface is lit: no thin line fades
// into the black around it. A cell takes the colour of most of its lit pixels, at full brightness.
std::vector<LitCell> LitCells(const std::vector<std::uint8_t>& pixels, const CellArea& area) {
  const std::vector<Share> across = SharesAlong(kSurfaceWidth, area.columns, kPartsAcross);
  const std::vector<Share> down = SharesAlong(kSurfaceHeight, area.rows, kPartsDown);
  std::vector<LitCell> cells(static_cast<std::size_t>(area.columns) * area.rows);
  std::vector<std::array<int, 16>> pixelsOfColour(cells.size());
  for (int y = 0; y < kSurfaceHeight; ++y) {
    const std::uint8_t* row = &pixels[y * kSurfaceWidth];
    for (int x = 0; x < kSurfaceWidth; ++x) {
      if (row[x] == 0) continue;
      const std::size_t cell = down[y].cell * area.columns + across[x].cell;
      ++pixelsOfColour[cell][row[x]];
      cells[cell].parts |= 1u << (down[y].part * kPartsAcross + across[x].part);
    }
  }
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    const auto most = std::max_element(pixelsOfColour[cell].begin(), pixelsOfColour[cell].end());
    cells[cell].colour = static_cast<std::uint8_t>(most - pixelsOfColour[cell].begin());
  }
  return cells;
}

// The lit parts in white on black, 8 × 8 pixels a cell, for libchafa to find each cell's symbol in;
// with whole cells, a cell with any lit part is lit all over.
std::vector<guint8> LitPartsImage(const std::vector<LitCell>& cells, const CellArea& area, bool wholeCells) {
  const int width = area.columns * kSymbolSize;
  std::vector<guint8> rgba(static_cast<std::size_t>(width) * area.rows * kSymbolSize * 4, 0);
  for (int y = 0; y < area.rows * kSymbolSize; ++y) {
    for (int x = 0; x < width; ++x) {
      const LitCell& cell = cells[y / kSymbolSize * area.columns + x / kSymbolSize];
      const int partRow = y % kSymbolSize * kPartsDown / kSymbolSize;
      const int partColumn = x % kSymbolSize * kPartsAcross / kSymbolSize;
      const int part = partRow * kPartsAcross + partColumn;
      guint8* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      const bool lit = wholeCells ? cell.parts != 0 : (cell.parts >> part & 1) != 0;
      const guint8 value = lit ? 0xFF : 0x00;
      pixel[0] = pixel[1] = pixel[2] = value;
      pixel[3] = 0xFF;
    }
  }
  return rgba;
}

// A caption's characters in the cells nearest to where the surface has them: a horizontal one on the
// row through the middle of its box, from the column nearest its left edge, one character a cell; a
// vertical one in the column through the middle of its box, from the row of its first character (at
// the foot) upwards, one character a row. What falls outside the area is cut off.
void WriteCaption(const ChafaFunctions& chafa, ChafaCanvas* canvas, const Caption& caption, const CellArea& area,
                  const Cp866Glyphs& glyphs) {
  const int length = static_cast<int>(caption.text.size());
  const int half = kSymbolSize / 2;
  int column, row;
  if (caption.vertical) {
    column = (caption.left + half) * area.columns / kSurfaceWidth;
    row = (caption.top + (length - 1) * kSymbolSize + half) * area.rows / kSurfaceHeight;
  } else {
    column = (caption.left * area.columns + kSurfaceWidth / 2) / kSurfaceWidth;
    row = (caption.top + half) * area.rows / kSurfaceHeight;
  }
  for (const char character : caption.text) {
    if (column >= 0 && column < area.columns && row >= 0 && row < area.rows) {
      chafa.canvas_set_char_at(canvas, column, row, glyphs[static_cast<std::uint8_t>(character)]);
      chafa.canvas_set_colors_at(canvas, column, row, static_cast<gint>(PackedRgb(caption.colour)), 0x000000);
    }
    if (caption.vertical) {
      --row;
    } else {
      ++column;
    }
  }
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
                                                 const Cp866Glyphs& glyphs, std::string& missing) {
  std::unique_ptr<const ChafaFunctions> chafa = LoadChafa(missing);
  if (!chafa) return nullptr;
  return std::unique_ptr<ChafaPicture>(new ChafaPicture(std::move(chafa), colourMode, terminalShows, glyphs));
}

ChafaPicture::ChafaPicture(std::unique_ptr<const ChafaFunctions> chafa, ColourMode colourMode,
                           ShowsCharacter terminalShows, const Cp866Glyphs& glyphs)
    : chafa_(std::move(chafa)),
      colourMode_(colourMode),
      glyphs_(glyphs),
      // Without the quadrant blocks (the Linux console's fonts have none) a quarter cannot be lit alone.
      wholeCells_(!std::all_of(std::begin(kQuadrantBlocks), std::end(kQuadrantBlocks), terminalShows)),
      symbols_(chafa_->symbol_map_new()),
      // The fallback terminal knows every sequence; which of them the terminal understands is the
      // caller's choice of pixel and colour mode.
      sequences_(chafa_->term_db_get_fallback_info(chafa_->term_db_get_default())) {
  // The blank, the half and quarter blocks and the full block: every pattern of lit quarters.
  chafa_->symbol_map_add_by_tags(symbols_, CHAFA_SYMBOL_TAG_SPACE);
  chafa_->symbol_map_add_by_range(symbols_, kFirstBlock, kLastBlock);
  // A terminal whose charset has none of them (ASCII, Latin-1) still draws lines with / | - and the like.
  if (!KeepShownSymbols(*chafa_, symbols_, terminalShows)) {
    chafa_->symbol_map_add_by_tags(symbols_, CHAFA_SYMBOL_TAG_ASCII);
  }
}

ChafaPicture::~ChafaPicture() {
  chafa_->term_info_unref(sequences_);
  chafa_->symbol_map_unref(symbols_);
}

PixelMode ChafaPicture::ModeFor(bool terminalSaysSixels) const {
  const ChafaFunctions& chafa = *chafa_;
  gchar** environment = chafa.get_environ();
  ChafaTermInfo* terminal = chafa.term_db_detect(chafa.term_db_get_default(), environment);
  chafa.strfreev(environment);
  const bool kitty = chafa.term_info_have_seq(terminal, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
  const bool sixels = chafa.term_info_have_seq(terminal, CHAFA_TERM_SEQ_BEGIN_SIXELS);
  chafa.term_info_unref(terminal);
  if (kitty) return PixelMode::Kitty;
  if (sixels || terminalSaysSixels) return PixelMode::Sixels;
  return PixelMode::Symbols;
}

std::string ChafaPicture::Render(const Surface& surface, const CellArea& area, PixelMode pixelMode) const {
  const ChafaFunctions& chafa = *chafa_;
  const bool symbols = pixelMode == PixelMode::Symbols;
  ChafaCanvasConfig* config = chafa.canvas_config_new();
  chafa.canvas_config_set_geometry(config, area.columns, area.rows);
  chafa.canvas_config_set_cell_geometry(config, area.cellWidth, area.cellHeight);
  chafa.canvas_config_set_pixel_mode(config, ChafaPixels(pixelMode));
  chafa.canvas_config_set_canvas_mode(config, ChafaColours(colourMode_, pixelMode));
  chafa.canvas_config_set_symbol_map(config, symbols_);
  // The 16 colours are exact already: no contrast or saturation boost, no dithering between them.
  chafa.canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa.canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  // The reduced image for symbols is drawn pixel for pixel, each cell's pattern one of the symbols:
  // the least work finds it. Pixels are scaled smoothly.
  chafa.canvas_config_set_work_factor(config, symbols ? 0.0f : 1.0f);
  chafa.canvas_config_set_bg_color(config, 0x000000);
  // Symbols are drawn in the lit colour on black, never inverted: where a font's block does not quite
  // fill its cell, black shows at the edge and not the colour.
  chafa.canvas_config_set_fg_only_enabled(config, symbols);

  ChafaCanvas* canvas = chafa.canvas_new(config);
  if (symbols) {
    const std::vector<LitCell> cells = LitCells(PixelsWithoutCaptions(surface), area);
    const std::vector<guint8> rgba = LitPartsImage(cells, area, wholeCells_);
    chafa.canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), area.columns * kSymbolSize,
                                 area.rows * kSymbolSize, 4 * area.columns * kSymbolSize);
    // chafa found the symbols in white; each cell is shown in its own colour.
    for (int row = 0; row < area.rows; ++row) {
      for (int column = 0; column < area.columns; ++column) {
        const LitCell& cell = cells[row * area.columns + column];
        if (cell.parts != 0) chafa.canvas_set_colors_at(canvas, column, row, PackedRgb(cell.colour), 0x000000);
      }
    }
    for (const Caption& caption : surface.Captions()) WriteCaption(chafa, canvas, caption, area, glyphs_);
  } else {
    std::vector<guint8> rgba;
    ToRgba(surface.Pixels(), kSurfaceWidth * kSurfaceHeight, rgba);
    chafa.canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), kSurfaceWidth, kSurfaceHeight,
                                 4 * kSurfaceWidth);
  }
  GString* printed = chafa.canvas_print(canvas, sequences_);
  // Only the foreground is printed for symbols: the background, black, is set once before them.
  std::string text = symbols ? BlackBackground(colourMode_) : "";
  text += JoinRowsByCursorMoves(printed, area.columns);
  if (symbols) text += "\x1b[0m";  // which chafa leaves out when it prints only the foreground
  chafa.string_free(printed, TRUE);
  chafa.canvas_unref(canvas);
  chafa.canvas_config_unref(config);
  return text;
}

}  // namespace platform
