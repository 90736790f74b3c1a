#pragma once

// How the PC's display is fitted into a window, and how the window's pixels lead back to the mouse driver's
// coordinates.
namespace platform {

// One of the display's modes: the size of its picture in pixels and the driver's coordinate space over it.
struct DisplayMode {
  int pictureWidth;
  int pictureHeight;
  int driverWidth;
  int driverHeight;
};

// The 80 × 25 text mode: 640 × 400 pixels, driver coordinates 640 × 200, 8 units a cell both ways.
inline constexpr DisplayMode kTextMode{640, 400, 640, 200};
// The 640 × 480 graphics mode, where the driver counts in pixels.
inline constexpr DisplayMode kGraphicsMode{640, 480, 640, 480};

// Where the picture stands in the window, centred with black bars around it: its top left corner and
// its size in window pixels.
struct Viewport {
  int left;
  int top;
  int width;
  int height;
  bool operator==(const Viewport&) const = default;
};

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

// The largest whole scale at which the picture fits the window, but never below 1: a window smaller than
// the picture shows its middle.
Viewport FitToWindow(const DisplayMode& mode, int windowWidth, int windowHeight);

// The picture pixel shown at a window pixel; window pixels in the bars lead to the nearest edge.
Point PicturePixelAt(const Viewport& viewport, const DisplayMode& mode, int windowX, int windowY);

// The driver coordinates of a window pixel.
Point DriverPointAt(const Viewport& viewport, const DisplayMode& mode, int windowX, int windowY);

}  // namespace platform
