/*
 * Turns the library's drawing calls into plots on the PC's graphics surface. Colour and text
 * direction live in one shared state, which the setters change and later lines and texts read, so
 * a setter leaves what is already drawn as it was. InitGraph has to succeed first: the setters and
 * drawing calls check for graphics mode before they touch state or surface.
 */
#include "console/graphics.h"

#include <string>

#include "console/console.h"
#include "console/pc.h"
#include "platform/console_font.h"
#include "platform/cp866.h"
#include "platform/surface_drawing.h"

namespace {

constexpr int kGlyphSize = 8;

// What the library keeps between calls; InitGraph sets it afresh.
struct GraphicsState {
  int colour = 15;
  int textDirection = kHorizontalText;
};

GraphicsState& State() {
  static GraphicsState state;
  return state;
}

// The library stops a program that draws without graphics.
void RequireGraphics() {
  if (pc::InGraphicsMode()) return;
  WriteTextLine("BGI Error: Graphics not initialized (use InitGraph)");
  pc::EndProgram(1);
}

// The text's glyphs, and the caption that keeps it beside them.
void DrawText(int x, int y, std::string_view text, platform::TickAxis axis) {
  RequireGraphics();
  const std::string characters = platform::Cp866OfUtf8(text);
  const int length = static_cast<int>(characters.size());
  const bool vertical = State().textDirection == kVerticalText;
  for (int at = 0; at < length; ++at) {
    const auto& glyph = platform::kGraphicsFont[static_cast<std::uint8_t>(characters[at])];
    // A vertical text fills its box from the foot up.
    const int left = vertical ? x : x + at * kGlyphSize;
    // For three letters at y = 100 the tops are 116, 108 and 100, so y stays the top of the box.
    const int top = vertical ? y + (length - 1 - at) * kGlyphSize : y;
    platform::PlotGlyph(pc::GraphicsSurface(), glyph, left, top,
                        vertical ? platform::GlyphTurn::Left : platform::GlyphTurn::Upright,
                        static_cast<std::uint8_t>(State().colour));
  }
  // The caption holds the characters in reading order, for vertical text too.
  pc::GraphicsSurface().AddCaption(
      {x, y, vertical, static_cast<std::uint8_t>(State().colour & 0x0F), characters, axis});
}

}  // namespace

void InitGraph(int& driver, int& mode, std::string_view /*driverDirectory*/) {
  // On failure mode and the kept drawing state stay untouched; only driver tells the caller.
  if (!pc::EnterGraphicsMode()) {
    driver = kGraphicsNotDetected;
    return;
  }
  driver = kVga;
  mode = kVgaHi;
  State() = GraphicsState{};
}

void SetColor(int colour) {
  RequireGraphics();
  State().colour = colour;
}

void Line(int x1, int y1, int x2, int y2) {
  RequireGraphics();
  platform::PlotLine(pc::GraphicsSurface(), x1, y1, x2, y2, static_cast<std::uint8_t>(State().colour));
}

void SetTextStyle(int /*font*/, int direction, int /*size*/) {
  RequireGraphics();
  State().textDirection = direction;
}

void OutTextXY(int x, int y, std::string_view text) { DrawText(x, y, text, {}); }

void OutTickTextXY(int x, int y, std::string_view text, int axisDirection, int axisAt) {
  using Kind = platform::TickAxis::Kind;
  // Any direction other than kVerticalText counts as horizontal.
  DrawText(x, y, text, {axisDirection == kVerticalText ? Kind::kVertical : Kind::kHorizontal, axisAt});
}

void CloseGraph() {
  // In text mode this does nothing, so a repeated call has no effect.
  if (pc::InGraphicsMode()) pc::LeaveGraphicsMode();
}
