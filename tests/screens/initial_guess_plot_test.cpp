#include "methods/newton/initial_guess_plot.h"

#include <gtest/gtest.h>
#include <png.h>

#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/mouse.h"
#include "platform/console_font.h"
#include "platform/cp866.h"
#include "platform/headless/surface_png.h"
#include "platform/terminal/picture_cells.h"
#include "platform/vga_palette.h"
#include "screen_test_support.h"

namespace screens {
namespace {

using platform::Surface;

class InitialGuessPlotTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
  }

  // The picture as the front end shows it while the screen waits for its click.
  const Surface& Picture() {
    RunUntilIdle([] { PlotInitialGuess(); });
    EXPECT_TRUE(frontEnd.InGraphics());
    return frontEnd.ShownSurface();
  }
};

// The heights of the two step lines at pixel column 20 + i, as the plot is meant to show them.
int LeftSideHeight(int i) {
  struct Step {
    int lastI, height;
  };
  for (const Step step :
       {Step{1, 320}, Step{16, 290}, Step{46, 260}, Step{91, 230}, Step{151, 200}, Step{226, 170}, Step{316, 140}}) {
    if (i <= step.lastI) return step.height;
  }
  return 110;
}

// 0 where cos(πi/60) is a half within rounding and either level may come out.
int RightSideHeight(int i) {
  const int r = i % 120;
  if (r == 20 || r == 40 || r == 80 || r == 100) return 0;
  return r < 20 || r > 100 ? 270 : r < 40 || r > 80 ? 320 : 370;
}

// Among them the levels at i = 0, 16, 30, 60, 120 and 400, and at 401, where the last segment ends.
TEST_F(InitialGuessPlotTest, TheStepLinesStandAtTheirLevelsInEveryColumn) {
  const Surface& picture = Picture();
  for (int i = 0; i <= 401; ++i) {
    SCOPED_TRACE(testing::Message() << "i = " << i);
    EXPECT_EQ(picture.At(20 + i, LeftSideHeight(i)), kLightMagenta);
    if (RightSideHeight(i) != 0) {
      EXPECT_EQ(picture.At(20 + i, RightSideHeight(i)), kYellow);
    }
  }
}

TEST_F(InitialGuessPlotTest, TheCurvesCrossBetweenColumns36And37) {
  const Surface& picture = Picture();
  // Column 36: the left side below the right side's level 270, column 37: above it.
  for (int y = 20; y < 276; ++y) EXPECT_NE(picture.At(36, y), kLightMagenta) << y;
  EXPECT_EQ(picture.At(36, 290), kLightMagenta);
  EXPECT_EQ(picture.At(37, 260), kLightMagenta);
  EXPECT_EQ(picture.At(36, 270), kYellow);
  EXPECT_EQ(picture.At(37, 270), kYellow);
}

TEST_F(InitialGuessPlotTest, TheAxesMeetAtTheOriginAndTheCurvesEndAtColumn421) {
  const Surface& picture = Picture();
  for (int y = 20; y < 320; ++y) {
    if (y != 270) {
      EXPECT_EQ(picture.At(20, y), kLightGrey) << y;
    }
  }
  EXPECT_EQ(picture.At(20, 19), 0);
  EXPECT_EQ(picture.At(20, 320), kLightMagenta);
  for (int x = 422; x <= 480; ++x) EXPECT_EQ(picture.At(x, 320), kLightGrey) << x;
  EXPECT_EQ(picture.At(481, 320), 0);
  for (int y = 0; y < platform::kSurfaceHeight; ++y) {
    EXPECT_NE(picture.At(422, y), kLightMagenta) << y;
    EXPECT_NE(picture.At(422, y), kYellow) << y;
  }
  EXPECT_EQ(picture.At(421, 110), kLightMagenta);
  EXPECT_EQ(picture.At(421, 370), kYellow);
}

// The green pixels of a text drawn with the 8 × 8 font: letter k's glyph pixel (row, column) at
// the position this gives.
template <typename Position>
std::set<std::pair<int, int>> TextPixels(std::string_view utf8, Position position) {
  std::set<std::pair<int, int>> pixels;
  const std::string cp866 = platform::Cp866OfUtf8(utf8);
  EXPECT_EQ(cp866.find('?'), std::string::npos) << utf8;
  for (int k = 0; k < static_cast<int>(cp866.size()); ++k) {
    const auto& glyph = platform::kGraphicsFont[static_cast<std::uint8_t>(cp866[k])];
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (platform::GlyphPixel(glyph[row], column)) pixels.insert(position(k, row, column));
      }
    }
  }
  return pixels;
}

TEST_F(InitialGuessPlotTest, TheTextsStandAtTheirPointsInGreen) {
  const Surface& picture = Picture();
  std::set<std::pair<int, int>> expected;
  // Read with the head turned left, from the foot of its box at y = 425 upwards: the glyph's top row
  // is the box's left column x = 40.
  expected.merge(TextPixels("примерно 0.2", [](int k, int row, int column) {
    return std::pair{40 + row, 425 - 8 * k - column};
  }));
  expected.merge(TextPixels("Из графического решения видно, что", [](int k, int row, int column) {
    return std::pair{80 + 8 * k + column, 400 + row};
  }));
  expected.merge(TextPixels("точка начального приближения X приблизительно равна 0.2", [](int k, int row, int column) {
    return std::pair{80 + 8 * k + column, 420 + row};
  }));
  std::set<std::pair<int, int>> green;
  for (int y = 0; y < platform::kSurfaceHeight; ++y) {
    for (int x = 0; x < platform::kSurfaceWidth; ++x) {
      if (picture.At(x, y) == kGreen) green.emplace(x, y);
    }
  }
  EXPECT_EQ(green, expected);
}

TEST_F(InitialGuessPlotTest, TheDrawingUsesFourColoursOnBlackWithinX519AndY427) {
  const Surface& picture = Picture();
  int right = 0, bottom = 0;
  std::set<int> colours;
  for (int y = 0; y < platform::kSurfaceHeight; ++y) {
    for (int x = 0; x < platform::kSurfaceWidth; ++x) {
      if (picture.At(x, y) == 0) continue;
      colours.insert(picture.At(x, y));
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(colours, (std::set<int>{kGreen, kLightGrey, kLightMagenta, kYellow}));
  EXPECT_LE(right, 519);
  EXPECT_LE(bottom, 427);
}

TEST_F(InitialGuessPlotTest, ALeftButtonStillDownClosesTheScreenAtOnce) {
  frontEnd.PressLeft();
  PlotInitialGuess();
  EXPECT_FALSE(frontEnd.InGraphics());
  EXPECT_EQ(frontEnd.ShownSurface().At(20, 100), kLightGrey);
  // Back in text mode: the screen blank in light grey, the cursor shown at the top left.
  for (int row = 1; row <= 25; ++row) EXPECT_TRUE(RowIsBlank(pc::Screen(), row)) << row;
  EXPECT_EQ(pc::Screen().At(80, 25).attribute, 7);
  EXPECT_TRUE(pc::Screen().CursorShown());
  EXPECT_EQ(pc::Screen().CursorColumn(), 1);
  EXPECT_EQ(pc::Screen().CursorRow(), 1);
}

// On the graphics screen the driver counts in pixels and its arrow stands at one: a move of a pixel
// moves the arrow, also where it stays in the same 8 × 8 square.
TEST_F(InitialGuessPlotTest, APointerMoveOfOnePixelIsShown) {
  const auto presentsAfter = [&](bool lastMove) {
    SetUp();
    const int before = frontEnd.Presents();
    using platform::InputEvent;
    frontEnd.Queue(InputEvent::PointerMoved(100, 100));
    // A step that changes nothing shown, so that the last move comes in a step of its own.
    frontEnd.Queue(InputEvent::Pressed(platform::MouseButton::Right, 100, 100));
    frontEnd.Queue(InputEvent::Released(platform::MouseButton::Right, 100, 100));
    if (lastMove) frontEnd.Queue(InputEvent::PointerMoved(101, 100));
    Picture();
    return frontEnd.Presents() - before;
  };
  const int withoutTheMove = presentsAfter(false);
  EXPECT_EQ(presentsAfter(true), withoutTheMove + 1);
}

TEST_F(InitialGuessPlotTest, OnlyALeftClickOrEnterClosesTheScreen) {
  frontEnd.MoveTo(40, 20);
  frontEnd.PressRight();
  frontEnd.ReleaseRight();
  RunUntilIdle([] { PlotInitialGuess(); });
  EXPECT_TRUE(frontEnd.InGraphics());
  frontEnd.Key(platform::KeyCode::Enter);
  PlotInitialGuess();
  EXPECT_FALSE(frontEnd.InGraphics());
}

// In a terminal's cells the captions are the terminal's text: every character of theirs is written, and
// none, blanks too, covers a cell that the axes or the curves light or another caption's. Where the
// vertical label, one letter a row, would run over the axis and the curves (at 80 × 25 it is 12 rows
// tall where its box is 5), it is written across, under the curves' crossing; where the cells are small
// enough for it to fit in its box, it stays upright.
TEST_F(InitialGuessPlotTest, InATerminalsCellsTheCaptionsCoverNoLine) {
  constexpr std::uint8_t kCp866Pe = 0xAF;  // "п", the label's first letter
  const Surface& picture = Picture();
  for (const platform::CellArea area :
       {platform::CellArea{80, 25, 8, 16}, {76, 24, 6, 13}, {96, 30, 8, 16}, {128, 40, 8, 16}, {200, 62, 8, 16}}) {
    SCOPED_TRACE(testing::Message() << area.columns << " x " << area.rows);
    const std::vector<platform::LitCell> lit = platform::LitCells(picture, area);
    const std::vector<platform::TextCaption> captions = platform::TextCaptions(picture, area, lit);
    ASSERT_EQ(captions.size(), picture.Captions().size());
    std::set<std::pair<int, int>> written;
    for (std::size_t at = 0; at < captions.size(); ++at) {
      EXPECT_EQ(captions[at].colour, kGreen);
      EXPECT_EQ(captions[at].cells.size(), picture.Captions()[at].text.size()) << picture.Captions()[at].text;
      for (const platform::CaptionCell& cell : captions[at].cells) {
        EXPECT_EQ(lit[cell.row * area.columns + cell.column].parts, 0u) << cell.column << ", " << cell.row;
        EXPECT_TRUE(written.insert({cell.column, cell.row}).second) << cell.column << ", " << cell.row;
      }
    }
  }
  const std::vector<platform::CaptionCell> across =
      platform::TextCaptions(picture, {80, 25, 8, 16}, platform::LitCells(picture, {80, 25, 8, 16}))[0].cells;
  EXPECT_EQ(across.front(), (platform::CaptionCell{5, 20, kCp866Pe}));
  EXPECT_EQ(across.back(), (platform::CaptionCell{16, 20, '2'}));
  const std::vector<platform::CaptionCell> upright =
      platform::TextCaptions(picture, {200, 62, 8, 16}, platform::LitCells(picture, {200, 62, 8, 16}))[0].cells;
  EXPECT_EQ(upright.front(), (platform::CaptionCell{13, 54, kCp866Pe}));
  EXPECT_EQ(upright.back(), (platform::CaptionCell{13, 43, '2'}));
}

// Leaves the picture in the build directory for a person to look at, and reads it back.
TEST_F(InitialGuessPlotTest, ThePictureAsAPngFile) {
  const Surface& picture = Picture();
  const std::string path = std::string(TEST_PICTURES) + "/initial_guess_plot.png";
  std::string error;
  ASSERT_TRUE(platform::WritePng(picture, path, error)) << error;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  image.format = PNG_FORMAT_RGB;
  ASSERT_EQ(image.width, static_cast<png_uint_32>(platform::kSurfaceWidth));
  ASSERT_EQ(image.height, static_cast<png_uint_32>(platform::kSurfaceHeight));
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  int differences = 0;
  for (int y = 0; y < platform::kSurfaceHeight; ++y) {
    for (int x = 0; x < platform::kSurfaceWidth; ++x) {
      const png_byte* pixel = &rgb[3 * (y * platform::kSurfaceWidth + x)];
      if (platform::Rgb{pixel[0], pixel[1], pixel[2]} != platform::kVgaPalette[picture.At(x, y)]) ++differences;
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace screens
