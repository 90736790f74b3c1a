#pragma once

#include <optional>

#include "platform/text_screen.h"

#include "platform/front_end.h"
#include "platform/pixels/indexed_image.h"
#include "platform/pixels/mouse_pointer.h"
#include "platform/pixels/window_scaling.h"
#include "platform/shown_text.h"
#include "platform/surface.h"

namespace platform {

// What a front end that shows pixels (the window, the web page) presents: the VGA's text mode or its
// graphics mode, each as a picture of its own. The text screen is drawn in the VGA's font with the mouse
// driver's pointer on it, the graphics surface with the driver's arrow; a call that would show the same
// as the last draws nothing, and the front end has nothing to send.
class PixelScreen {
 public:
  // A mode starts on a black picture, as the PC's mode switch leaves it, and whatever is presented next
  // is drawn anew.
  void EnterMode(bool graphics);
  bool InGraphics() const { return graphics_; }
  const DisplayMode& Mode() const { return graphics_ ? kGraphicsMode : kTextMode; }
  const IndexedImage& Image() const { return graphics_ ? graphicsImage_ : textImage_; }

  // The text mode's picture with the screen and pointer drawn; nothing where it shows them already, or
  // in the graphics mode, which covers the text screen until it is left. Only the rows that show
  // something else than before are drawn again: a hover change draws two of the 25.
  const IndexedImage* PresentText(const TextScreen& screen, const PointerState& pointer);
  // The graphics mode's picture with the surface drawn, and the arrow's hot spot at that pixel where the
  // pointer is shown; nothing where it shows them already.
  const IndexedImage* PresentGraphics(const Surface& surface, std::optional<Point> arrow);

 private:
  bool graphics_ = false;
  IndexedImage textImage_{kTextMode.pictureWidth, kTextMode.pictureHeight};
  IndexedImage graphicsImage_{kGraphicsMode.pictureWidth, kGraphicsMode.pictureHeight};
  std::optional<ShownText> shownText_;
  std::optional<TextScreen> drawnScreen_;  // what the text mode's picture shows
  PointerState drawnPointer_;
  std::optional<ShownGraphics> shownGraphics_;
};

}  // namespace platform
