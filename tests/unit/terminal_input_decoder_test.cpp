#include "platform/terminal/terminal_input_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using platform::InputEvent;
using platform::KeyCode;
using platform::MouseButton;
using platform::TerminalInputDecoder;

namespace {

std::string Describe(const InputEvent& event) {
  const auto at = [&] { return " " + std::to_string(event.x) + "," + std::to_string(event.y); };
  const auto button = [&] { return std::string(event.button == MouseButton::Left ? "left" : "right"); };
  switch (event.kind) {
    case InputEvent::Kind::PointerMoved: return "move" + at();
    case InputEvent::Kind::ButtonPressed: return "press " + button() + at();
    case InputEvent::Kind::ButtonReleased: return "release " + button() + at();
    case InputEvent::Kind::Quit: return "quit";
    case InputEvent::Kind::Key: break;
  }
  switch (event.key) {
    case KeyCode::Character: return "char " + std::to_string(event.character);
    case KeyCode::Enter: return "enter";
    case KeyCode::Backspace: return "backspace";
    case KeyCode::Up: return "up";
    case KeyCode::Down: return "down";
    case KeyCode::Left: return "left";
    case KeyCode::Right: return "right";
    case KeyCode::Tab: return "tab";
    case KeyCode::BackTab: return "backtab";
    case KeyCode::Escape: return "escape";
    case KeyCode::PageUp: return "pageup";
    case KeyCode::PageDown: return "pagedown";
    case KeyCode::Home: return "home";
    case KeyCode::End: return "end";
  }
  return "?";
}

std::vector<std::string> Describe(const std::vector<InputEvent>& events) {
  std::vector<std::string> described;
  for (const InputEvent& event : events) described.push_back(Describe(event));
  return described;
}

std::string X10(int code, int column, int row) {
  return std::string("\033[M") + static_cast<char>(32 + code) + static_cast<char>(32 + column) +
         static_cast<char>(32 + row);
}

struct Case {
  std::string bytes;
  std::vector<std::string> events;
};

// What a terminal sends, and what the PC gets from it; the PC screen stands at the terminal's corner.
const std::vector<Case>& Cases() {
  // One case a line, each with what it shows.
  // clang-format off
  static const std::vector<Case> cases = {
      // SGR mouse reports: cells count from 1, the driver 8 units a cell from 0.
      {"\033[<35;41;12M", {"move 320,88"}},
      {"\033[<0;1;1M\033[<0;1;1m", {"press left 0,0", "release left 0,0"}},
      {"\033[<2;80;25M\033[<2;80;25m", {"press right 632,192", "release right 632,192"}},
      {"\033[<32;2;3M", {"move 8,16"}},                       // moving with the left button held
      {"\033[<20;3;3M", {"press left 16,16"}},                // Shift and Ctrl do not matter
      {"\033[<35;200;300M", {"move 632,192"}},                // beyond the screen: its last cell
      {"\033[<64;5;5M\033[<65;5;5M\033[<66;5;5M", {}},        // the wheel
      {"\033[<1;5;5M\033[<1;5;5m\033[<128;5;5M", {}},         // middle and extra buttons
      {"\033[<0;1;1;1M\033[<;;M\033[<0;1M\033[<0;:;1M", {}},  // malformed reports
      {"\033[<0;99999999999999999999;1M", {"press left 632,0"}},
      {"\033[<0;0;0M\033[<00;041;012m", {"press left 0,0", "release left 320,88"}},  // cell 0, leading zeros
      // X10 reports, for terminals without SGR: the release does not say which button.
      {X10(0, 41, 12) + X10(3, 41, 12), {"press left 320,88", "release left 320,88"}},
      {X10(2, 1, 1) + X10(3, 2, 1), {"press right 0,0", "release right 8,0"}},
      {X10(35, 10, 10), {"move 72,72"}},
      {X10(3, 10, 10), {"move 72,72"}},  // a release with nothing held
      {X10(64, 10, 10), {}},
      // Keys.
      {"\033[A\033[B\033[C\033[D", {"up", "down", "right", "left"}},
      {"\033OA\033OB\033OC\033OD", {"up", "down", "right", "left"}},
      {"\033[1;5C\033[1;2A", {"right", "up"}},
      {"\r", {"enter"}},
      {"\n", {"enter"}},
      {"\r\n\r\n", {"enter", "enter"}},
      {"\n\n\r\r", {"enter", "enter", "enter", "enter"}},
      {"\033OM", {"enter"}},
      {"\x7f\b", {"backspace", "backspace"}},
      {"\t\033[Z", {"tab", "backtab"}},
      {"\033\033[A", {"escape", "up"}},  // Escape, then an arrow before the pause is over
      {"\033[5~\033[6~\033[5;5~", {"pageup", "pagedown", "pageup"}},
      {"\033[H\033[F\033OH\033OF\033[1;2H", {"home", "end", "home", "end", "home"}},
      {"\033[1~\033[4~\033[7~\033[8~", {"home", "end", "home", "end"}},  // VT220's and rxvt's numbers
      {"\033[3~\033[15~\033[2~\033OP\033[I\033[~", {}},  // Delete, F5, Insert, F1, focus: not the PC's
      {"\033[[A\033[[B\033[[C\033[[D\033[[E" "7", {"char 55"}},  // the Linux console's F1 to F5
      // Text: UTF-8 in, code page 866 out; characters that code page lacks are dropped.
      {"-1.5e3 ", {"char 45", "char 49", "char 46", "char 53", "char 101", "char 51", "char 32"}},
      {"Жж", {"char 134", "char 166"}},
      {"ё░", {"char 241", "char 176"}},
      {"é€😀x", {"char 120"}},
      // Control characters are text for the number input to judge, which refuses them (Tab is a key).
      {std::string("1\0\x01" "2", 4), {"char 49", "char 0", "char 1", "char 50"}},
      // The strings of answers to queries, ended by ST or BEL, are dropped whole.
      {"\033]11;rgb:0000/0000/0000\033\\" "1", {"char 49"}},  // OSC: the background colour
      {"\033]10;rgb:ffff/ffff/ffff\a" "2", {"char 50"}},
      {"\033P1$r0m\033\\" "3", {"char 51"}},  // DCS: a setting reported
      {"\033_Gi=31;OK\033\\" "4", {"char 52"}},  // APC: kitty's graphics answer
      {"\033^note\033\\" "5", {"char 53"}},       // PM
      {"\033]" + std::string(300, 'x') + "\a" "6", {"char 54"}},
      // Broken input is dropped and what follows survives.
      {"\xC0\xAF\xE0\x80\xAF\xED\xA0\x80\xF8\x80\xFF", {}},  // overlong forms, a surrogate, no character
      {"\xF8\x88\x80\x80\x80\xFC\x84\x80\x80\x80\x80" "3", {"char 51"}},  // the old 5- and 6-byte forms
      {"\xF4\x90\x80\x80" "4", {"char 52"}},  // beyond U+10FFFF
      {"\xD0" "1", {"char 49"}},                            // a character cut short
      {"\x80\xBF" "2", {"char 50"}},                        // continuation bytes alone
      {"\033[12\033[A", {"up"}},                            // a sequence cut by the next one
      {"\033[<0;1\r", {"enter"}},                           // a sequence cut by a control character
      {"\033[" + std::string(70, '1') + "A7", {"char 55"}},  // overlong, dropped to its end
      {"\033x\033\033[B", {"char 120", "escape", "down"}},  // Alt+x, and Escape before a sequence
      {"\033[M" "\r", {"enter"}},                           // an X10 report cut short
      {"\033[[\r", {"enter"}},                              // a Linux console key cut short
      {"\033]11;rgb:00\033[A", {"up"}},                     // a string cut by the next sequence
      {"\033]11;\x18" "7\033P\x1a" "8", {"char 55", "char 56"}},  // strings cancelled by CAN and SUB
      // The terminal's device attributes are no input, also amid the user's.
      {"\033[?62;4;22c", {}},
      {"1\033[?64;1;2;6;9;15;16;17;18;21;22;28c\033[A", {"char 49", "up"}},
  };
  // clang-format on
  return cases;
}

TEST(TerminalInputDecoder, DecodesWhatTerminalsSend) {
  for (const Case& c : Cases()) {
    TerminalInputDecoder decoder;
    EXPECT_EQ(Describe(decoder.Feed(c.bytes)), c.events) << testing::PrintToString(c.bytes);
    EXPECT_FALSE(decoder.Pending()) << testing::PrintToString(c.bytes);
  }
}

TEST(TerminalInputDecoder, SequencesSplitAcrossReadsComeTogether) {
  for (const Case& c : Cases()) {
    for (std::size_t split = 1; split < c.bytes.size(); ++split) {
      TerminalInputDecoder decoder;
      std::vector<std::string> events = Describe(decoder.Feed(c.bytes.substr(0, split)));
      for (const std::string& event : Describe(decoder.Feed(c.bytes.substr(split)))) events.push_back(event);
      EXPECT_EQ(events, c.events) << testing::PrintToString(c.bytes) << " split at " << split;
    }
    TerminalInputDecoder decoder;
    std::vector<std::string> events;
    for (const char byte : c.bytes) {
      for (const std::string& event : Describe(decoder.Feed(std::string(1, byte)))) events.push_back(event);
    }
    EXPECT_EQ(events, c.events) << testing::PrintToString(c.bytes) << " byte by byte";
  }
}

// The answer to the Primary Device Attributes query says whether the terminal draws sixels
// (attribute 4), whenever it comes and in whatever pieces; other answers are not it.
TEST(TerminalInputDecoder, TakesTheDeviceAttributesWheneverTheyCome) {
  struct Answer {
    std::string bytes;
    bool answered, sixels;
  };
  const Answer answers[] = {
      {"\033[?63;1;2;4;6;9;15;22c", true, true},     // xterm as a VT340
      {"\033[?62;22c", true, false},                 // GNOME Terminal
      {"\033[?1;2c", true, false},                   // libvterm, a VT100
      {"\033[<35;41;12M\r\033[?64;4c", true, true},  // after the user's input
      {"\033[?42;14c", true, false},                 // 4 only as a whole number
      {"", false, false},                            // no answer
      {"\033[>0;95;0c\033[c\033[0c", false, false},  // secondary attributes, queries
  };
  for (const Answer& answer : answers) {
    for (std::size_t split = 0; split <= answer.bytes.size(); ++split) {
      TerminalInputDecoder decoder;
      decoder.Feed(answer.bytes.substr(0, split));
      decoder.Feed(answer.bytes.substr(split));
      EXPECT_EQ(decoder.Attributes().answered, answer.answered) << testing::PrintToString(answer.bytes) << split;
      EXPECT_EQ(decoder.Attributes().sixels, answer.sixels) << testing::PrintToString(answer.bytes) << split;
    }
  }
}

// A terminal in KOI8-R sends Ж as F6h and ж as D6h, one byte each; a byte that is no character of
// code page 866 is dropped, and escape sequences are read as in UTF-8.
TEST(TerminalInputDecoder, TextInASingleByteCharsetTakesOneByteACharacter) {
  std::array<std::uint8_t, 128> koi8r{};
  koi8r[0xF6 - 0x80] = 0x86;
  koi8r[0xD6 - 0x80] = 0xA6;
  TerminalInputDecoder decoder;
  decoder.UseSingleByteCharset(koi8r);
  EXPECT_EQ(
      Describe(decoder.Feed("1\xF6\xD6\xBF"
                            "2\033[<0;1;1M\xF6\033[A")),
      (std::vector<std::string>{"char 49", "char 134", "char 166", "char 50", "press left 0,0", "char 134", "up"}));
  EXPECT_FALSE(decoder.Pending());
}

TEST(TerminalInputDecoder, MouseCellsCountFromTheCentredScreen) {
  TerminalInputDecoder decoder;
  decoder.SetScreenOrigin(10, 2);  // an 80 × 25 screen centred in 100 × 30
  EXPECT_EQ(Describe(decoder.Feed("\033[<35;11;3M\033[<35;51;14M\033[<35;90;27M")),
            (std::vector<std::string>{"move 0,0", "move 320,88", "move 632,192"}));
  EXPECT_EQ(Describe(decoder.Feed("\033[<35;5;1M\033[<35;100;30M")),
            (std::vector<std::string>{"move 0,0", "move 632,192"}));
}

TEST(TerminalInputDecoder, LoneEscapeIsTheEscapeKeyAfterAPause) {
  TerminalInputDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\033").empty());
  EXPECT_TRUE(decoder.Pending());
  EXPECT_EQ(Describe(decoder.GiveUpPending()), (std::vector<std::string>{"escape"}));
  EXPECT_FALSE(decoder.Pending());
  // What is typed after the pause is text, not the rest of a sequence.
  EXPECT_EQ(Describe(decoder.Feed("[A")), (std::vector<std::string>{"char 91", "char 65"}));
  // A sequence cut short is no key.
  EXPECT_TRUE(decoder.Feed("\033[<0;5").empty());
  EXPECT_TRUE(decoder.GiveUpPending().empty());
  EXPECT_EQ(Describe(decoder.Feed("1")), (std::vector<std::string>{"char 49"}));
  EXPECT_TRUE(decoder.Feed("\033]11;rgb:").empty());  // a string whose end never came
  EXPECT_TRUE(decoder.Pending());
  decoder.GiveUpPending();
  EXPECT_EQ(Describe(decoder.Feed("2")), (std::vector<std::string>{"char 50"}));
}

// A lone ESC is Escape after 100 ms, as a key; a sequence a terminal has begun to send is waited for
// up to a second, for a slow link.
TEST(TerminalInputDecoder, ABegunSequenceIsWaitedForLongerThanALoneEscape) {
  struct Case {
    const char* bytes;
    int patience;
  };
  const Case cases[] = {
      {"\033", 100},     {"\033O", 100},   {"\xd0", 100},          {"\033[", 1000},           {"\033[<0;9", 1000},
      {"\033[M ", 1000}, {"\033[[", 1000}, {"\033]0;title", 1000}, {"\033]11;rgb\033", 1000}, {"\033P1$r", 1000},
  };
  for (const Case& c : cases) {
    TerminalInputDecoder decoder;
    EXPECT_TRUE(decoder.Feed(c.bytes).empty());
    EXPECT_TRUE(decoder.Pending());
    EXPECT_EQ(decoder.PendingPatienceMilliseconds(), c.patience) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(TerminalInputDecoder, CtrlLAsksForARedrawOnce) {
  TerminalInputDecoder decoder;
  EXPECT_FALSE(decoder.TakeRedrawRequest());
  EXPECT_TRUE(decoder.Feed("\x0c").empty());
  EXPECT_TRUE(decoder.TakeRedrawRequest());
  EXPECT_FALSE(decoder.TakeRedrawRequest());
}

// Whatever garbage came before, in UTF-8 or a single-byte charset, the decoder never yields a
// position off the screen, and an escape sequence after it is still understood: ESC always starts afresh.
TEST(TerminalInputDecoder, GarbageNeverHarmsWhatFollows) {
  std::mt19937 random(866);
  std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
  const std::string alphabet = "\033[<;0123456789MmAOB\r\n\x7f\xd0\x96\xe2\x96\x91 ";
  std::uniform_int_distribution<std::size_t> fromAlphabet(0, alphabet.size() - 1);
  std::array<std::uint8_t, 128> everyHighByteALetter;
  everyHighByteALetter.fill(0x80);  // А: a terminal in a single-byte charset
  for (int round = 0; round < 20000; ++round) {
    std::string garbage;
    for (int i = length(random); i > 0; --i) {
      garbage += static_cast<char>(round % 2 ? byte(random) : alphabet[fromAlphabet(random)]);
    }
    TerminalInputDecoder decoder;
    if (round % 3 == 0) decoder.UseSingleByteCharset(everyHighByteALetter);
    for (const InputEvent& event : decoder.Feed(garbage)) {
      ASSERT_GE(event.x, 0);
      ASSERT_LT(event.x, platform::kDriverWidth);
      ASSERT_GE(event.y, 0);
      ASSERT_LT(event.y, platform::kDriverHeight);
    }
    const std::vector<std::string> after = Describe(decoder.Feed("\033[<35;2;2M"));
    ASSERT_FALSE(after.empty()) << testing::PrintToString(garbage);
    ASSERT_EQ(after.back(), "move 8,8") << testing::PrintToString(garbage);
  }
}

}  // namespace
