#include "platform/quoted_word.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// The test's own LC_CTYPE, the one before put back at its end.
class LocaleCType {
 public:
  explicit LocaleCType(const char* name) : before_(std::setlocale(LC_CTYPE, nullptr)) {
    if (std::setlocale(LC_CTYPE, name) == nullptr) ADD_FAILURE() << "no locale " << name;
  }
  ~LocaleCType() { std::setlocale(LC_CTYPE, before_.c_str()); }

 private:
  std::string before_;
};

struct Case {
  std::string word;
  std::string quoted;
};

TEST(QuotedWord, NothingThatActsOnATerminalIsRepeatedRawInUtf8) {
  const LocaleCType utf8("C.UTF-8");
  const Case cases[] = {
      {"--window", "\"--window\""},
      {"", "\"\""},
      {"--\x1b]0;owned\a", "\"--\\033]0;owned\\007\""},  // C0: a title set by OSC
      {"--\x1b[2J", "\"--\\033[2J\""},                   // C0: a cleared screen
      {std::string("a\0b", 3), "\"a\\000b\""},           // NUL
      {"\x7f", "\"\\177\""},                             // DEL
      {"\xc2\x9b"
       "2J",
       "\"\\302\\2332J\""},  // C1 CSI as a UTF-8 character
      {"\x9b"
       "2J",
       "\"\\2332J\""},        // C1 CSI as a lone byte: no UTF-8 at all
      {"\xd0", "\"\\320\""},  // a character cut short
      {"\xe2\x80\xae"
       "gnp.exe",
       "\"\\342\\200\\256gnp.exe\""},           // turns the text after it round
      {"\xe2\x80\x8b", "\"\\342\\200\\213\""},  // zero width space
      {"рисунок.png", "\"рисунок.png\""},       // printed characters stay as they are
      {"a\\b\"c", "\"a\\\\b\\\"c\""},           // the escapes' own characters
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Quoted(c.word), c.quoted) << c.quoted;
}

TEST(QuotedWord, InAnEightBitLocaleEveryByteBeyondAsciiIsEscaped) {
  // UTF-8's continuation bytes 0x80 to 0x9F are C1 controls on an 8-bit terminal: "Л" holds CSI.
  const LocaleCType ascii("C");
  EXPECT_EQ(platform::Quoted("Л"), "\"\\320\\233\"");
  EXPECT_EQ(platform::Quoted("\xc2\x9b"), "\"\\302\\233\"");
  EXPECT_EQ(platform::QuotedHead("1234", 2), "\"12...\"");
}

TEST(QuotedWord, AHeadIsCutAtWholeCharactersAndShowsItGoesOn) {
  const LocaleCType utf8("C.UTF-8");
  EXPECT_EQ(platform::QuotedHead("123456", 4), "\"1234…\"");
  EXPECT_EQ(platform::QuotedHead("1234", 4), "\"1234\"");
  EXPECT_EQ(platform::QuotedHead("числа", 2), "\"чи…\"");
  EXPECT_EQ(platform::QuotedHead(std::string(300, '\0'), 2), "\"\\000\\000…\"");
}

// A whole message keeps its quotes and backslashes, and its words are escaped as Quoted escapes them.
TEST(QuotedWord, APrintableMessageEscapesOnlyWhatActsOnTheTerminal) {
  const LocaleCType utf8("C.UTF-8");
  EXPECT_EQ(platform::Printable("x0: не число: \"a\\b\" \x1b]0;owned\a\xc2\x9b"),
            "x0: не число: \"a\\b\" \\033]0;owned\\007\\302\\233");
}

}  // namespace
