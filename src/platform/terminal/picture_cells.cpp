#include "platform/terminal/picture_cells.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// The quarters of a cell, which its quadrant block characters light in any combination.
constexpr int kPartsAcross = 2;
constexpr int kPartsDown = 2;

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

}  // namespace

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

// Each part of a cell is lit where any pixel of its share of the surface is lit: no thin line fades
// into the black around it. A cell takes the colour of most of its lit pixels, at full brightness.
std::vector<LitCell> LitCells(const Surface& surface, const CellArea& area) {
  const std::vector<std::uint8_t> pixels = PixelsWithoutCaptions(surface);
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

std::vector<std::uint8_t> LitPartsImage(const std::vector<LitCell>& cells, const CellArea& area, bool wholeCells) {
  const int width = area.columns * kSymbolSize;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * area.rows * kSymbolSize * 4, 0);
  for (int y = 0; y < area.rows * kSymbolSize; ++y) {
    for (int x = 0; x < width; ++x) {
      const LitCell& cell = cells[y / kSymbolSize * area.columns + x / kSymbolSize];
      const int partRow = y % kSymbolSize * kPartsDown / kSymbolSize;
      const int partColumn = x % kSymbolSize * kPartsAcross / kSymbolSize;
      const int part = partRow * kPartsAcross + partColumn;
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      const bool lit = wholeCells ? cell.parts != 0 : (cell.parts >> part & 1) != 0;
      const std::uint8_t value = lit ? 0xFF : 0x00;
      pixel[0] = pixel[1] = pixel[2] = value;
      pixel[3] = 0xFF;
    }
  }
  return rgba;
}

namespace {

// The cell of a horizontal caption's first character: the column nearest its left edge, on the row
// through the middle of its box.
int FirstColumn(const Caption& caption, const CellArea& area) {
  return (caption.left * area.columns + kSurfaceWidth / 2) / kSurfaceWidth;
}
int RowThroughMiddle(const Caption& caption, const CellArea& area) {
  return (caption.top + kSymbolSize / 2) * area.rows / kSurfaceHeight;
}

}  // namespace

std::vector<CaptionCell> CaptionCells(const Caption& caption, const CellArea& area) {
  const int length = static_cast<int>(caption.text.size());
  const int half = kSymbolSize / 2;
  int column, row;
  if (caption.vertical) {
    column = (caption.left + half) * area.columns / kSurfaceWidth;
    row = (caption.top + (length - 1) * kSymbolSize + half) * area.rows / kSurfaceHeight;
  } else {
    column = FirstColumn(caption, area);
    row = RowThroughMiddle(caption, area);
  }
  std::vector<CaptionCell> cells;
  for (const char character : caption.text) {
    if (column >= 0 && column < area.columns && row >= 0 && row < area.rows) {
      cells.push_back({column, row, static_cast<std::uint8_t>(character)});
    }
    if (caption.vertical) {
      --row;
    } else {
      ++column;
    }
  }
  return cells;
}

namespace {

// Which cells of the area a text may not be written over.
class TakenCells {
 public:
  TakenCells(const CellArea& area, const std::vector<LitCell>& lit) : columns_(area.columns), taken_(lit.size()) {
    for (std::size_t cell = 0; cell < lit.size(); ++cell) taken_[cell] = lit[cell].parts != 0;
  }
  bool AnyTaken(const std::vector<CaptionCell>& cells) const {
    return std::any_of(cells.begin(), cells.end(), [&](const CaptionCell& cell) { return taken_[Index(cell)]; });
  }
  void Take(const std::vector<CaptionCell>& cells) {
    for (const CaptionCell& cell : cells) taken_[Index(cell)] = true;
  }

 private:
  std::size_t Index(const CaptionCell& cell) const {
    return static_cast<std::size_t>(cell.row) * columns_ + cell.column;
  }

  int columns_;
  std::vector<bool> taken_;
};

// The caption's characters across `row`, from `column`, as far as the area reaches.
std::vector<CaptionCell> Across(const Caption& caption, const CellArea& area, int column, int row) {
  std::vector<CaptionCell> cells;
  for (const char character : caption.text) {
    if (column >= 0 && column < area.columns) cells.push_back({column, row, static_cast<std::uint8_t>(character)});
    ++column;
  }
  return cells;
}

// A vertical caption across the row nearest the middle of its box that it leaves every taken cell
// alone on; its own cells where there is none.
std::vector<CaptionCell> AcrossClearRow(const Caption& caption, const CellArea& area, const TakenCells& taken,
                                        std::vector<CaptionCell> upright) {
  const int length = static_cast<int>(caption.text.size());
  const int column =
      std::max(0, std::min((caption.left + kSymbolSize / 2) * area.columns / kSurfaceWidth, area.columns - length));
  const int middle = (caption.top + length * kSymbolSize / 2) * area.rows / kSurfaceHeight;
  // The middle row, then one below and one above, two below ...
  for (int step = 0; step < 2 * area.rows; ++step) {
    const int row = middle + (step % 2 == 1 ? (step + 1) / 2 : -step / 2);
    if (row < 0 || row >= area.rows) continue;
    std::vector<CaptionCell> cells = Across(caption, area, column, row);
    if (!taken.AnyTaken(cells)) return cells;
  }
  return upright;
}

// The places of a tick's value, nearest first: its own cells, then a row (under a horizontal axis) or
// a column (beside a vertical one) off the axis, on its own side and on the other, then two.
std::vector<std::vector<CaptionCell>> TickPlaces(const Caption& caption, const CellArea& area) {
  std::vector<std::vector<CaptionCell>> places = {CaptionCells(caption, area)};
  const int length = static_cast<int>(caption.text.size());
  const int column = FirstColumn(caption, area);
  const int row = RowThroughMiddle(caption, area);
  const bool horizontal = caption.axis.kind == TickAxis::Kind::kHorizontal;
  const int axis =
      horizontal ? caption.axis.at * area.rows / kSurfaceHeight : caption.axis.at * area.columns / kSurfaceWidth;
  const int side = (horizontal ? row : column) < axis ? -1 : 1;
  for (const int away : {1, 2}) {
    for (const int towards : {side, -side}) {
      const int off = axis + towards * away;
      // Left of a vertical axis the value ends next to it; right of it, it begins there.
      std::vector<CaptionCell> cells = horizontal ? Across(caption, area, column, off)
                                                  : Across(caption, area, towards < 0 ? off - length + 1 : off, row);
      const bool inside = horizontal ? off >= 0 && off < area.rows : static_cast<int>(cells.size()) == length;
      if (inside) places.push_back(std::move(cells));
    }
  }
  return places;
}

// The cells lit by other pixels than those of this colour.
std::vector<LitCell> LitCellsBut(const Surface& surface, const CellArea& area, std::uint8_t colour) {
  Surface others = surface;
  for (int y = 0; y < kSurfaceHeight; ++y) {
    for (int x = 0; x < kSurfaceWidth; ++x) {
      if (others.At(x, y) == colour) others.Set(x, y, 0);
    }
  }
  return LitCells(others, area);
}

// A tick's value in its first place that covers no taken cell, else in the first that covers no more
// than lines of its own colour, its axes; its own place where every place covers more.
std::vector<CaptionCell> ClearTickPlace(const Caption& caption, const CellArea& area, const TakenCells& taken,
                                        const TakenCells& takenBesideAxes) {
  std::vector<std::vector<CaptionCell>> places = TickPlaces(caption, area);
  for (const TakenCells* cover : {&taken, &takenBesideAxes}) {
    for (std::vector<CaptionCell>& cells : places) {
      if (!cover->AnyTaken(cells)) return std::move(cells);
    }
  }
  return std::move(places.front());
}

}  // namespace

std::vector<TextCaption> TextCaptions(const Surface& surface, const CellArea& area, const std::vector<LitCell>& lit) {
  const std::vector<Caption>& shown = surface.Captions();
  const auto tick = [](const Caption& caption) { return caption.axis.kind != TickAxis::Kind::kNone; };
  const auto firstTick = std::find_if(shown.begin(), shown.end(), tick);
  TakenCells taken(area, lit);
  // The axes' values are written in the axes' colour.
  TakenCells takenBesideAxes(area, firstTick == shown.end() ? lit : LitCellsBut(surface, area, firstTick->colour));
  std::vector<TextCaption> captions;
  for (const Caption& caption : shown) {
    captions.push_back({caption.colour, CaptionCells(caption, area)});
    if (caption.vertical || tick(caption)) continue;
    taken.Take(captions.back().cells);
    takenBesideAxes.Take(captions.back().cells);
  }
  for (std::size_t at = 0; at < captions.size(); ++at) {
    if (!tick(shown[at])) continue;
    std::vector<CaptionCell>& cells = captions[at].cells;
    cells = ClearTickPlace(shown[at], area, taken, takenBesideAxes);
    taken.Take(cells);
    takenBesideAxes.Take(cells);
  }
  for (std::size_t at = 0; at < captions.size(); ++at) {
    const Caption& caption = shown[at];
    std::vector<CaptionCell>& cells = captions[at].cells;
    if (!caption.vertical || tick(caption)) continue;
    if (taken.AnyTaken(cells)) cells = AcrossClearRow(caption, area, taken, cells);
    taken.Take(cells);
  }
  return captions;
}

}  // namespace platform
