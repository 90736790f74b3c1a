#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

inline constexpr int kSurfaceWidth = 640;
inline constexpr int kSurfaceHeight = 480;

// The axis that a tick's value is written beside: a horizontal one through a pixel row, its values
// under it, or a vertical one through a pixel column, its values to its left.
struct TickAxis {
  enum class Kind { kNone, kHorizontal, kVertical };
  Kind kind = Kind::kNone;
  int at = 0;
};

// A text drawn on the graphics screen in the 8 × 8 font, kept beside its pixels: a front end that
// shows the screen in characters writes it as characters, which its cells could not draw legibly.
struct Caption {
  int left, top;  // the top left corner of the text's box
  bool vertical;  // bottom to top, the first character at the foot
  std::uint8_t colour;
  std::string text;  // code page 866
  TickAxis axis;     // for a tick's value, which may stand on either side of its axis
};

// The graphics screen: 640 × 480 pixels, each one of the 16 PC colours, and the captions drawn on it.
// Pixels off the surface are clipped. Revision() grows whenever a pixel changes or a caption comes. A
// surface keeps no pixels until it is first cleared or drawn on: the PC and every front end hold one,
// and most runs never show graphics.
class Surface {
 public:
  void Clear() {
    pixels_.assign(kPixels, 0);
    captions_.clear();
    ++revision_;
  }

  void Set(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= kSurfaceWidth || y >= kSurfaceHeight) return;
    if (pixels_.empty()) pixels_.assign(kPixels, 0);
    std::uint8_t& pixel = pixels_[y * kSurfaceWidth + x];
    if (pixel == (colour & 0x0F)) return;
    pixel = colour & 0x0F;
    ++revision_;
  }

  std::uint8_t At(int x, int y) const { return pixels_.empty() ? 0 : pixels_[y * kSurfaceWidth + x]; }
  // Row after row, kSurfaceWidth pixels each.
  const std::uint8_t* Pixels() const {
    if (pixels_.empty()) pixels_.assign(kPixels, 0);
    return pixels_.data();
  }
  std::uint64_t Revision() const { return revision_; }

  // Records a text whose glyphs have been drawn.
  void AddCaption(Caption caption) {
    captions_.push_back(std::move(caption));
    ++revision_;
  }
  const std::vector<Caption>& Captions() const { return captions_; }

 private:
  static constexpr std::size_t kPixels = kSurfaceWidth * kSurfaceHeight;

  mutable std::vector<std::uint8_t> pixels_;  // empty while every pixel is 0
  std::vector<Caption> captions_;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
