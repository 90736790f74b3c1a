#include "platform/pixels/mouse_pointer.h"

#include <array>

namespace platform {
namespace {

// The driver's default arrow, one 16-bit word a row, bit 15 the leftmost pixel. Where the screen mask is
// 0 the pixel is cleared to black; where the pointer mask is 1 it is then inverted, which makes the
// arrow's white inside; elsewhere the screen shows through.
constexpr std::array<std::uint16_t, kGraphicsPointerSize> kScreenMask = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F,
};
constexpr std::array<std::uint16_t, kGraphicsPointerSize> kPointerMask = {
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000,
};

bool MaskBit(std::uint16_t row, int x) { return (row >> (15 - x)) & 1; }

}  // namespace

void DrawGraphicsPointer(IndexedImage& image, int x, int y) {
  for (int row = 0; row < kGraphicsPointerSize && y + row < image.height; ++row) {
    for (int column = 0; column < kGraphicsPointerSize && x + column < image.width; ++column) {
      std::uint8_t& pixel = image.At(x + column, y + row);
      if (!MaskBit(kScreenMask[row], column)) pixel = 0;
      if (MaskBit(kPointerMask[row], column)) pixel ^= 0x0F;
    }
  }
}

}  // namespace platform
