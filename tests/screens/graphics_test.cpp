#include "console/graphics.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "screen_test_support.h"

namespace screens {
namespace {

class GraphicsTest : public ScreenTest {
 protected:
  void StartVga() {
    int driver = kDetect;
    int mode = -1;
    InitGraph(driver, mode, "C:\\BGI");
    ASSERT_EQ(driver, kVga);
    ASSERT_EQ(mode, kVgaHi);
  }

  const platform::Surface& Surface() { return pc::GraphicsSurface(); }
};

TEST_F(GraphicsTest, DetectionFindsTheVgaWithABlackScreenAndWhiteLines) {
  StartVga();
  Line(0, 0, 0, 0);
  SetColor(kRed);
  Line(5, 0, 6, 0);
  CloseGraph();
  StartVga();
  EXPECT_EQ(Surface().Revision() > 0, true);
  EXPECT_EQ(Surface().At(5, 0), 0);  // the second start cleared the screen
  Line(1, 1, 1, 1);
  EXPECT_EQ(Surface().At(1, 1), kWhite);  // and set the colour back
}

TEST_F(GraphicsTest, AVerticalTextRunsUpFromTheFootOfItsBox) {
  StartVga();
  SetTextStyle(kDefaultFont, kVerticalText, 1);
  // An underscore, then a blank: the underscore fills the lower of the two cells of the box, its
  // stroke at the glyph's foot turned into a column at the box's right.
  OutTextXY(100, 200, "_ ");
  int lowest = 0, highest = 1000, left = 1000, right = 0;
  for (int y = 190; y < 230; ++y) {
    for (int x = 90; x < 120; ++x) {
      if (Surface().At(x, y) != kWhite) continue;
      lowest = std::max(lowest, y);
      highest = std::min(highest, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_GE(highest, 208);
  EXPECT_LE(lowest, 215);
  EXPECT_GE(left, 104);
  EXPECT_LE(right, 107);
  EXPECT_GT(lowest - highest, 4);  // a stroke along y, not a dot
}

TEST_F(GraphicsTest, AHorizontalTextStandsWithItsTopLeftAtThePoint) {
  StartVga();
  SetTextStyle(kDefaultFont, kHorizontalText, 1);
  OutTextXY(300, 100, "█▀");  // a full block, then the upper half block
  for (int x = 300; x < 308; ++x) {
    for (int y = 100; y < 108; ++y) EXPECT_EQ(Surface().At(x, y), kWhite) << x << ", " << y;
  }
  EXPECT_EQ(Surface().At(299, 100), 0);
  EXPECT_EQ(Surface().At(300, 99), 0);
  EXPECT_EQ(Surface().At(308, 100), kWhite);
  EXPECT_EQ(Surface().At(308, 107), 0);
}

// Each text is kept with the surface as well, for a front end that writes it as characters: its box's
// corner, its direction, its colour and its code page 866 characters. A new start forgets them.
TEST_F(GraphicsTest, TextsAreKeptWithTheSurfaceAsCaptions) {
  StartVga();
  SetColor(kGreen);
  SetTextStyle(kDefaultFont, kVerticalText, 1);
  OutTextXY(40, 330, "пр 0");
  SetColor(kYellow);
  SetTextStyle(kDefaultFont, kHorizontalText, 1);
  OutTextXY(80, 400, "Из X");
  ASSERT_EQ(Surface().Captions().size(), 2u);
  const platform::Caption& label = Surface().Captions()[0];
  EXPECT_EQ(label.left, 40);
  EXPECT_EQ(label.top, 330);
  EXPECT_TRUE(label.vertical);
  EXPECT_EQ(label.colour, kGreen);
  EXPECT_EQ(label.text, "\xAF\xE0 0");
  const platform::Caption& line = Surface().Captions()[1];
  EXPECT_EQ(line.left, 80);
  EXPECT_EQ(line.top, 400);
  EXPECT_FALSE(line.vertical);
  EXPECT_EQ(line.colour, kYellow);
  EXPECT_EQ(line.text, "\x88\xA7 X");
  pc::Present();
  EXPECT_EQ(frontEnd.ShownSurface().Captions().size(), 2u);
  CloseGraph();
  StartVga();
  EXPECT_TRUE(Surface().Captions().empty());
}

TEST_F(GraphicsTest, WhileGraphicsAreOnThePcPresentsTheSurface) {
  StartVga();
  Line(10, 10, 20, 10);
  pc::Present();
  EXPECT_TRUE(frontEnd.InGraphics());
  EXPECT_EQ(frontEnd.ShownSurface().At(15, 10), kWhite);
  // A change of the surface alone is something new to show: the next step of input does not sleep.
  pc::TakePointerInput();
  Line(10, 11, 20, 11);
  pc::TakePointerInput();
  EXPECT_EQ(frontEnd.ShownSurface().At(15, 11), kWhite);
}

TEST_F(GraphicsTest, DrawingWithoutGraphicsEndsTheProgramWithTheLibrarysMessage) {
  frontEnd.RefuseGraphics();
  SetTextColour(kCyan);
  MoveCursor(10, 5);
  int driver = kDetect;
  int mode = 0;
  InitGraph(driver, mode, "C:\\BGI");
  EXPECT_EQ(driver, kGraphicsNotDetected);
  EXPECT_EQ(RunUntilEnd([] { SetColor(kGreen); }), 1);
  EXPECT_TRUE(HasLine(Shown(), 10, 5, "BGI Error: Graphics not initialized (use InitGraph)", kCyan));
  EXPECT_EQ(Shown().CursorRow(), 6);
  EXPECT_EQ(Shown().CursorColumn(), 1);
  EXPECT_FALSE(frontEnd.InGraphics());
}

}  // namespace
}  // namespace screens
