/*
 * Feeds a TerminalInput through a pipe and checks the events that come out. The fixture is also
 * the Screen the input calls back, so redraw and wake-up requests are counted in the same object.
 * Tests write raw bytes with Type, then drain the finished events with Ready; a second pipe
 * carries wake-ups. Time is a counter that moves only when a test or the input sleeps on it, so
 * time limits are checked to the millisecond without waiting.
 */
#include "platform/terminal/terminal_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::InputEvent;
using platform::KeyCode;
using platform::MouseButton;

class ManualClock final : public platform::Clock {
 public:
  std::int64_t NowMilliseconds() override { return now_; }
  void SleepMilliseconds(int milliseconds) override { now_ += milliseconds; }

 private:
  std::int64_t now_ = 0;
};

struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    // One test closes a write end early and stores -1 here; closing -1 merely fails, while closing
    // the old number again could hit a descriptor opened since.
    for (const int end : ends) close(end);
  }
  int ends[2];
};

// The terminal as two pipes: its input and the wake descriptor. The screen counts what it is asked.
class TerminalInputOverPipes : public testing::Test, public platform::TerminalInput::Screen {
 protected:
  void Redraw() override { ++redraws_; }
  void WakeUp() override {
    char byte;
    // The wake byte has to be taken out, or the descriptor would stay readable and look like
    // another wake-up.
    ASSERT_EQ(read(wake_.ends[0], &byte, 1), 1);
    ++wakeUps_;
    if (discardInputOnWake_) {
      char discarded[64];
      // A read shorter than the buffer means the pipe is drained; with the single byte the test
      // types, the first read ends the loop.
      while (read(input_.ends[0], discarded, sizeof discarded) == sizeof discarded) {
      }
    }
  }

  void Type(const std::string& bytes) {
    ASSERT_EQ(write(input_.ends[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }

  // Every event ready now, without waiting.
  std::vector<InputEvent> Ready() {
    std::vector<InputEvent> events;
    while (std::optional<InputEvent> event = input.Next(false)) events.push_back(*event);
    return events;
  }

  Pipe input_;
  Pipe wake_;
  ManualClock clock;
  int redraws_ = 0;
  int wakeUps_ = 0;
  bool discardInputOnWake_ = false;  // as Ctrl+Z's handler discards what the terminal sent
  // Declared last because members are built in order: both pipes and the clock must exist before
  // it takes them, and it is destroyed before they are.
  platform::TerminalInput input{input_.ends[0], wake_.ends[0], clock, *this};
};

bool Same(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.button == b.button && a.key == b.key &&
         a.character == b.character;
}

testing::AssertionResult EventsAre(const std::vector<InputEvent>& events, const std::vector<InputEvent>& expected) {
  // Sizes are compared first, so the loop can index both lists by the same position.
  if (events.size() != expected.size()) {
    return testing::AssertionFailure() << events.size() << " events, not " << expected.size();
  }
  for (std::size_t at = 0; at < events.size(); ++at) {
    if (!Same(events[at], expected[at])) return testing::AssertionFailure() << "event " << at << " differs";
  }
  return testing::AssertionSuccess();
}

TEST_F(TerminalInputOverPipes, KeysAndPointerReportsComeInTheirOrder) {
  // Reports count cells from 1 and events count in steps of 8 from 0: column 3, row 2 gives (3 -
  // 1) * 8 = 16 and (2 - 1) * 8 = 8.
  Type("a\033[<0;3;2M\r\033[<0;3;2m");
  EXPECT_TRUE(
      EventsAre(Ready(), {InputEvent::Typed('a'), InputEvent::Pressed(MouseButton::Left, 16, 8),
                          InputEvent::Pressed(KeyCode::Enter), InputEvent::Released(MouseButton::Left, 16, 8)}));
  EXPECT_TRUE(Ready().empty());
}

TEST_F(TerminalInputOverPipes, ALoneEscapeIsTheEscapeKeyOnceNothingFollowsInTime) {
  Type("\033");
  EXPECT_TRUE(Ready().empty());
  // After 99 ms the byte could still begin a sequence; the 100th makes it a key.
  clock.SleepMilliseconds(99);
  EXPECT_TRUE(Ready().empty());
  clock.SleepMilliseconds(1);
  EXPECT_TRUE(EventsAre(Ready(), {InputEvent::Pressed(KeyCode::Escape)}));
}

// Over a slow link a report comes in pieces: once begun, it is waited for up to a second, and a piece
// that never comes makes neither text nor an Escape.
TEST_F(TerminalInputOverPipes, ABegunSequenceIsWaitedForASecondAndNeverTyped) {
  Type("\033[<0;3;");
  EXPECT_TRUE(Ready().empty());
  clock.SleepMilliseconds(999);
  EXPECT_TRUE(Ready().empty());
  Type("2M");
  EXPECT_TRUE(EventsAre(Ready(), {InputEvent::Pressed(MouseButton::Left, 16, 8)}));

  Type("\033]11;rgb:0000/");
  EXPECT_TRUE(Ready().empty());
  clock.SleepMilliseconds(1000);
  EXPECT_TRUE(Ready().empty());
  // The unfinished reply was dropped when its second ran out, so this 7 is a plain key and not the
  // reply's next digit.
  Type("7");
  EXPECT_TRUE(EventsAre(Ready(), {InputEvent::Typed('7')}));
}

TEST_F(TerminalInputOverPipes, WhileTheScreenDoesNotFitKeysWaitAndThePointerIsLetGoAndNotHeard) {
  Type("\033[<0;3;2M");
  ASSERT_TRUE(EventsAre(Ready(), {InputEvent::Pressed(MouseButton::Left, 16, 8)}));
  input.SetScreenFits(false);
  Type("x\033[<35;9;9M");
  EXPECT_TRUE(Ready().empty());
  input.SetScreenFits(true);
  // The release comes first, at the place of the press, so no button stays held. The key typed
  // meanwhile is kept, but the pointer report is dropped.
  EXPECT_TRUE(EventsAre(Ready(), {InputEvent::Released(MouseButton::Left, 16, 8), InputEvent::Typed('x')}));
}

TEST_F(TerminalInputOverPipes, TheScreenIsAskedToRedrawAndToWakeUp) {
  Type("\x0c");  // Ctrl+L
  ASSERT_EQ(write(wake_.ends[1], "w", 1), 1);
  EXPECT_TRUE(Ready().empty());
  EXPECT_EQ(redraws_, 1);
  EXPECT_EQ(wakeUps_, 1);
}

// Input seen waiting can be gone by the time it is read (Ctrl+Z discards it): the read does not wait.
TEST_F(TerminalInputOverPipes, InputDiscardedBeforeItIsReadIsNotWaitedFor) {
  discardInputOnWake_ = true;
  Type("k");
  ASSERT_EQ(write(wake_.ends[1], "w", 1), 1);
  // Read on another thread, so that a read that blocks becomes a failure after five seconds
  // instead of hanging the test.
  std::future<std::vector<InputEvent>> ready = std::async(std::launch::async, [&] { return Ready(); });
  if (ready.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "the read waits for input that is gone";
    Type("k");  // lets the waiting read go, so that the test can end
  }
  EXPECT_EQ(wakeUps_, 1);
  ready.get();
}

TEST_F(TerminalInputOverPipes, ATerminalThatIsGoneEndsTheInput) {
  Type("q");
  // With its only write end closed, the pipe still hands over the buffered q and then reports end
  // of file, which becomes QuitRequested.
  close(input_.ends[1]);
  input_.ends[1] = -1;
  EXPECT_TRUE(Same(*input.Next(true), InputEvent::Typed('q')));
  EXPECT_TRUE(Same(*input.Next(true), InputEvent::QuitRequested()));
}

TEST_F(TerminalInputOverPipes, APauseTakesTheInputThatComesMeanwhile) {
  // The manual clock stands still unless slept on, so the pause is measured in real time.
  platform::SteadyClock steadyClock;
  platform::TerminalInput paused{input_.ends[0], wake_.ends[0], steadyClock, *this};
  Type("\x0cz");  // Ctrl+L, then a key
  // Ctrl+L is acted on during the pause, while the z is kept for the next call of Next.
  paused.Pause(10);
  EXPECT_EQ(redraws_, 1);
  EXPECT_TRUE(Same(*paused.Next(false), InputEvent::Typed('z')));
}

}  // namespace
