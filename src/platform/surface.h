#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kSurfaceWidth = 640;
inline constexpr int kSurfaceHeight = 480;

// The graphics screen: 640 × 480 pixels, each one of the 16 PC colours. Pixels off the surface are
// clipped. Revision() grows whenever a pixel changes.
class Surface {
 public:
  Surface() { pixels_.fill(0); }

  void Clear() {
    pixels_.fill(0);
    ++revision_;
  }

  void Set(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= kSurfaceWidth || y >= kSurfaceHeight) return;
    std::uint8_t& pixel = pixels_[y * kSurfaceWidth + x];
    if (pixel == (colour & 0x0F)) return;
    pixel = colour & 0x0F;
    ++revision_;
  }

  std::uint8_t At(int x, int y) const { return pixels_[y * kSurfaceWidth + x]; }
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  std::uint64_t Revision() const { return revision_; }

 private:
  std::array<std::uint8_t, kSurfaceWidth * kSurfaceHeight> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
