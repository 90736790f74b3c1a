#include "platform/terminal/picture_screen.h"

#include <utility>

#include "platform/debug_log.h"
#include "platform/terminal/terminal_type.h"

namespace platform {
namespace {

// A kitty image stays until it is deleted, also where a new one is drawn at another size.
constexpr char kDeleteKittyImages[] = "\033_Ga=d\033\\";

// The Linux console's fonts hold the full block and the shades but none of the half and quarter blocks
// (no console font of Debian's console-setup has them), whatever the locale's charset holds.
bool ShownByLinuxConsoleFonts(char32_t character) {
  const bool otherBlock =
      character >= 0x2580 && character <= 0x259F && character != 0x2588 && (character < 0x2591 || character > 0x2593);
  return !otherBlock && TerminalCharset::Shows(character);
}

}  // namespace

bool PictureScreen::Open(ColourMode colours, bool terminalSaysSixels) {
  std::string missing;
  picture_ =
      ChafaPicture::Load(colours, OnLinuxConsole() ? &ShownByLinuxConsoleFonts : &TerminalCharset::Shows, missing);
  if (!picture_) {
    WriteDebugLog("libchafa cannot be used: " + missing);
    return false;
  }
  pixelMode_ = picture_->ModeFor(terminalSaysSixels);
  drawnRevision_ = ~surface_.Revision();
  return true;
}

bool PictureScreen::Take(const Surface& surface) {
  if (surface.Revision() == drawnRevision_) return false;
  surface_ = surface;
  return true;
}

PictureScreen::Drawn PictureScreen::Draw(const PicturePlace& place, int terminalRows, const TerminalCharset& charset) {
  CellArea area = place.area;
  if (pixelMode_ == PixelMode::Sixels && place.row - 1 + area.rows == terminalRows) --area.rows;
  TerminalPicture picture = picture_->Render(surface_, area, pixelMode_);
  std::string text = "\033[" + std::to_string(place.row) + ";" + std::to_string(place.column) + "H";
  if (pixelMode_ == PixelMode::Kitty) text.insert(0, kDeleteKittyImages);
  text += charset.Encode(picture.text);
  for (TextCaption& caption : picture.captions) {
    for (CaptionCell& cell : caption.cells) {
      cell.column += place.column - 1;
      cell.row += place.row - 1;
    }
  }
  drawnRevision_ = surface_.Revision();
  return {text, std::move(picture.captions)};
}

std::string PictureScreen::Close() {
  picture_.reset();
  return pixelMode_ == PixelMode::Kitty ? kDeleteKittyImages : "";
}

}  // namespace platform
