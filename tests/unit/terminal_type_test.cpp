#include "platform/terminal/terminal_type.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// An environment variable set (or unset) for the test's time, as it was afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (before_) {
      setenv(name_, before_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// Where the terminal declares 24-bit colour, by COLORTERM or by its terminfo entry's RGB or Tc flag,
// ncurses is started on the direct-colour entry of its family that terminfo has; otherwise on TERM.
TEST(TerminalType, DirectColourWhereverTheTerminalDeclaresIt) {
  struct Case {
    const char* term;
    const char* colourTerm;
    const char* type;
  };
  const Case cases[] = {
      {"xterm-256color", nullptr, "xterm-256color"},
      {"xterm-256color", "truecolor", "xterm-direct"},
      {"vte-256color", "24bit", "vte-direct"},
      {"xterm-256color", "yes", "xterm-256color"},
      {"xterm-kitty", nullptr, "kitty-direct"},  // Tc in its entry, and no xterm-kitty-direct
      {"xterm-kitty", "truecolor", "kitty-direct"},
      {"tmux-256color", "truecolor", "tmux-direct"},
      {"screen-256color", "truecolor", "screen-256color"},  // terminfo has no direct entry for it
      {"xterm-direct", nullptr, "xterm-direct"},
      {"linux", "truecolor", "linux"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " COLORTERM=" + (c.colourTerm ? c.colourTerm : "(unset)"));
    const ScopedVariable term("TERM", c.term);
    const ScopedVariable colourTerm("COLORTERM", c.colourTerm);
    EXPECT_EQ(platform::TerminalTypeForColours(), c.type);
  }
}

}  // namespace
