#include "platform/pixels/window_scaling.h"

#include <algorithm>

namespace platform {

Viewport FitToWindow(const DisplayMode& mode, int windowWidth, int windowHeight) {
  const int scale = std::max(1, std::min(windowWidth / mode.pictureWidth, windowHeight / mode.pictureHeight));
  const int width = mode.pictureWidth * scale;
  const int height = mode.pictureHeight * scale;
  return {scale, (windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

namespace {

// Whole picture pixels from the viewport's edge, held within the picture.
int PictureCoordinate(int windowCoordinate, int start, int scale, int size) {
  return std::clamp((windowCoordinate - start) / scale, 0, size - 1);
}

}  // namespace

Point PicturePixelAt(const Viewport& viewport, const DisplayMode& mode, int windowX, int windowY) {
  return {PictureCoordinate(windowX, viewport.left, viewport.scale, mode.pictureWidth),
          PictureCoordinate(windowY, viewport.top, viewport.scale, mode.pictureHeight)};
}

Point DriverPointAt(const Viewport& viewport, const DisplayMode& mode, int windowX, int windowY) {
  const Point pixel = PicturePixelAt(viewport, mode, windowX, windowY);
  return {pixel.x * mode.driverWidth / mode.pictureWidth, pixel.y * mode.driverHeight / mode.pictureHeight};
}

}  // namespace platform
