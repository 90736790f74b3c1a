// Screen keys: a letter key opens a screen of the program's own from a loop that reads the pointer, and
// the loop's screen comes back as it was; and the keys that a screen's loop takes itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "console/screen_hint.h"
#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "screen_test_support.h"

namespace screens {
namespace {

using platform::KeyCode;

class ScreenKeysTest : public ScreenTest {
 protected:
  // A method's frame whose return button loop offers S, which opens a screen with a button of its own.
  void RunFrameWithKey() {
    // The header has to come first: drawing one drops the screen keys set before it, as
    // TheScreenKeysGoWithAClearedScreen shows.
    DrawMethodHeader(kGaussTitle);
    SetScreenKeys({{'S', "шаги", "steps", [this] { RunOpenedScreen(); }, "", ""}});
    WaitReturnButton();
  }

  // Runs nested inside the outer WaitReturnButton, called through the key's action. What it sees
  // is copied into the fixture's fields, because the outer screen is back by the time the test can
  // check anything.
  void RunOpenedScreen() {
    ++opened;
    ClearScreen();
    DrawLine(10, kWhite, "ДРУГОЙ ЭКРАН");
    SetScreenHint("Esc — назад", "Esc: back");
    // Read before this screen's own wait, so the lists show what is offered right after the clear
    // and the new hint.
    keysInside = frontEnd.ScreenKeys();
    hintInside = frontEnd.Hint();
    // Makes the return button's row reachable by keys, so that the queued Escape can end the inner
    // wait.
    SetKeyTargets({kReturnButtonRow}, kReturnButtonRow);
    WaitReturnButton();
    shownInside = frontEnd.Shown();
  }

  // Counts openings over the fixture's life; a test that runs several cases has to set it back to
  // 0 itself.
  int opened = 0;
  std::vector<platform::ScreenKeyButton> keysInside;
  std::string hintInside;
  platform::TextScreen shownInside;
};

TEST_F(ScreenKeysTest, TheKeysScreenRunsInsideTheReadAndTheLoopsScreenComesBackAsItWas) {
  // The same moves without the key, on a PC of its own: what the loop's screen is to come back to.
  platform::HeadlessFrontEnd reference;
  // Makes the reference the PC in use. The program's globals outlive a PC, so they are reset at
  // each installation; otherwise the second run would start from the first one's state.
  pc::Install(reference);
  ResetProgramGlobals();
  reference.MoveTo(40, 22);
  RunUntilIdle([this] { RunFrameWithKey(); });
  // Taken as copies before frontEnd replaces the reference as the installed PC.
  const platform::TextScreen expected = reference.Shown();
  const platform::PointerState expectedPointer = reference.ShownPointer();

  pc::Install(frontEnd);
  ResetProgramGlobals();
  frontEnd.MoveTo(40, 22);  // the return button, yellow, the pointer hidden
  frontEnd.Type("S");
  frontEnd.Key(KeyCode::Escape);  // the opened screen's own return button
  // S opens the inner screen, Escape closes it, and the outer loop then reads on until the script
  // is empty, so the final cells are the restored ones.
  RunUntilIdle([this] { RunFrameWithKey(); });

  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(HasLine(shownInside, 15, 10, "ДРУГОЙ ЭКРАН", kWhite));
  EXPECT_TRUE(keysInside.empty()) << "the loop's keys do not answer inside the screen they opened";
  EXPECT_EQ(hintInside, "Esc — назад");
  // One click plays three tones, so exactly three rule out a second click on the outer button.
  EXPECT_EQ(frontEnd.PlayedTones().size(), 3u) << "the opened screen's button alone was clicked";

  EXPECT_TRUE(SameCells(frontEnd.Shown(), expected));
  EXPECT_TRUE(HasLine(frontEnd.Shown(), 15, kReturnButtonRow, kReturnButton, kYellow));
  EXPECT_EQ(frontEnd.ShownPointer(), expectedPointer);
  EXPECT_EQ(frontEnd.Hint(), "Esc — вернуться в меню, S (Ы) — шаги");
  EXPECT_EQ(frontEnd.EnglishHint(), "Esc: back to the menu, S: steps");
  ASSERT_EQ(frontEnd.ScreenKeys().size(), 1u);
  EXPECT_EQ(frontEnd.ScreenKeys()[0], (platform::ScreenKeyButton{'S', "шаги", "steps"}));
}

TEST_F(ScreenKeysTest, EitherCaseAndTheRussianLetterOnTheSameKeyOpenIt) {
  for (const char* typed : {"S", "s", "Ы", "ы"}) {
    // Every letter gets a fresh PC and a zeroed counter, so a count of 1 belongs to that letter
    // alone.
    pc::Install(frontEnd);
    ResetProgramGlobals();
    opened = 0;
    frontEnd.Type(typed);
    frontEnd.Key(KeyCode::Escape);
    RunUntilIdle([this] { RunFrameWithKey(); });
    EXPECT_EQ(opened, 1) << typed;
  }
  // No Escape is queued here, since no screen should open that would need closing.
  for (const char* typed : {"D", "Я", "x", "1"}) {
    pc::Install(frontEnd);
    ResetProgramGlobals();
    opened = 0;
    frontEnd.Type(typed);
    RunUntilIdle([this] { RunFrameWithKey(); });
    EXPECT_EQ(opened, 0) << typed;
  }
  EXPECT_EQ(RussianLetterOnKey('P'), "З");
  EXPECT_EQ(RussianLetterOnKey('V'), "М");
}

TEST_F(ScreenKeysTest, AKeyTypedWhileTheProgramDidNotReadOpensNothing) {
  frontEnd.MoveTo(40, 22);
  frontEnd.PressLeft();
  // The press clicks the outer button, so the frame returns after its tones and EndProgram
  // finishes the run. An S kept from those tones would have raised the counter.
  frontEnd.Meanwhile([this] { frontEnd.Type("S"); });  // during the click's tones
  RunUntilEnd([this] {
    RunFrameWithKey();
    pc::EndProgram(0);
  });
  EXPECT_EQ(opened, 0);
}

TEST_F(ScreenKeysTest, TheScreenKeysGoWithAClearedScreen) {
  RunUntilIdle([this] {
    DrawMethodHeader(kGaussTitle);
    SetScreenKeys({{'S', "шаги", "steps", [this] { ++opened; }, "", ""}});
    // The second header, not the first, is on the screen when S is read, so the action given above
    // must be gone.
    DrawMethodHeader(kNewtonTitle);
    frontEnd.Type("S");
    WaitReturnButton();
  });
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(frontEnd.ScreenKeys().empty());
  EXPECT_EQ(frontEnd.Hint(), "Esc — вернуться в меню");
}

TEST_F(ScreenKeysTest, AKeyWithNothingToOpenIsNamedWithItsReasonAndGetsNoButton) {
  frontEnd.Type("S");
  RunUntilIdle([] {
    DrawMethodHeader(kGaussTitle);
    // With no action the entry stays in both hints, followed by its reason, but the front end gets
    // no button for it.
    SetScreenKeys({{'S', "шаги", "steps", nullptr, "нет матрицы", "no matrix"}});
    WaitReturnButton();
  });
  EXPECT_EQ(frontEnd.Hint(), "Esc — вернуться в меню, S (Ы) — шаги: нет матрицы");
  EXPECT_EQ(frontEnd.EnglishHint(), "Esc: back to the menu, S: steps: no matrix");
  EXPECT_TRUE(frontEnd.ScreenKeys().empty());
}

TEST_F(ScreenKeysTest, TheLoopsOwnKeysReachItInOrderAndMoveNoPointer) {
  std::vector<KeyCode> taken;
  for (const KeyCode key : {KeyCode::Right, KeyCode::PageDown, KeyCode::Left, KeyCode::Up}) frontEnd.Key(key);
  RunUntilIdle([&taken] {
    // Up is left out of the loop's own keys on purpose: it should still move the pointer while the
    // other three are handed to the loop.
    SetKeyTargets({23}, 23, {KeyCode::Left, KeyCode::Right, KeyCode::PageDown});
    bool left = false;
    bool right = false;
    // The loop has no exit of its own; RunUntilIdle breaks it off when the script runs dry. The
    // list therefore lives outside the lambda.
    for (;;) {
      ReadMouse(MouseCol, MouseRow, left, right);
      while (const std::optional<KeyCode> key = TakeLoopKey()) taken.push_back(*key);
    }
  });
  EXPECT_EQ(taken, (std::vector<KeyCode>{KeyCode::Right, KeyCode::PageDown, KeyCode::Left}));
  // Row 23 in the targets is pointer row 22, which counts from 0.
  EXPECT_EQ(pc::Mouse().Pointer().row, 22) << "Up, not the loop's, still led the pointer to the line";
  EXPECT_EQ(pc::Mouse().Pointer().column, 40);
}

}  // namespace
}  // namespace screens
