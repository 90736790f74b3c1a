/*
 * Centres the picture in the window at a whole scale and leads window pixels back through that
 * viewport, first to picture pixels and then to driver units.
 */
#include "platform/pixels/window_scaling.h"

#include <algorithm>

namespace platform {

namespace {

// The margins turn negative when the room is too small: 640 in 600 gives -20, so window pixel 0
// shows picture pixel 20.
Viewport Centred(int width, int height, int roomWidth, int roomHeight) {
  return {(roomWidth - width) / 2, (roomHeight - height) / 2, width, height};
}

// Whole picture pixels from the viewport's edge, held within the picture.
int PictureCoordinate(int windowCoordinate, int start, int extent, int size) {
  return std::clamp((windowCoordinate - start) * size / extent, 0, size - 1);
}

}  // namespace

Viewport FitToWindow(const DisplayMode& mode, int windowWidth, int windowHeight) {
  const int scale = std::max(1, std::min(windowWidth / mode.pictureWidth, windowHeight / mode.pictureHeight));
  return Centred(mode.pictureWidth * scale, mode.pictureHeight * scale, windowWidth, windowHeight);
}

Point PicturePixelAt(const Viewport& viewport, const DisplayMode& mode, int windowX, int windowY) {
  return {PictureCoordinate(windowX, viewport.left, viewport.width, mode.pictureWidth),
          PictureCoordinate(windowY, viewport.top, viewport.height, mode.pictureHeight)};
}

Point DriverPointAt(const Viewport& viewport, const DisplayMode& mode, int windowX, int windowY) {
  const Point pixel = PicturePixelAt(viewport, mode, windowX, windowY);
  return {pixel.x * mode.driverWidth / mode.pictureWidth, pixel.y * mode.driverHeight / mode.pictureHeight};
}

}  // namespace platform
