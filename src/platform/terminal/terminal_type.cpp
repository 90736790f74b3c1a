#include "platform/terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// On its own here: term.h defines every capability's name (lines, columns ...) as a macro.
#include <curses.h>
#include <term.h>

#include "platform/quoted_word.h"

namespace platform {

bool CheckTerminalType(std::string& error) {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    error = "TERM is not set, so the terminal's kind is unknown";
    return false;
  }
  const std::string named = "the terminal type " + Quoted(type);
  // Given somewhere to report to, setupterm prints nothing. It fails for a generic type such as
  // "unknown" too, which tells too little to go on.
  int status = 0;
  if (setupterm(type, STDOUT_FILENO, &status) != OK) {
    error = named + " is not known here, or tells too little to draw on";
    return false;
  }
  const char* moveCursor = tigetstr("cup");
  const bool addressable = moveCursor != nullptr && moveCursor != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (!addressable) error = named + " cannot put text at a place on the screen";
  return addressable;
}

namespace {

constexpr int kDirectColours = 1 << 24;

bool ColourTermSaysDirect() {
  const char* colourTerm = std::getenv("COLORTERM");
  return colourTerm != nullptr && (std::strcmp(colourTerm, "truecolor") == 0 || std::strcmp(colourTerm, "24bit") == 0);
}

// What terminfo's entry for the type says of its colours.
struct ColoursOfType {
  bool known = false;
  bool direct = false;    // the entry itself takes RGB colours
  bool declared = false;  // it says the terminal shows them (RGB, or tmux's Tc)
};

ColoursOfType LookUpColours(const std::string& type) {
  int status = 0;
  ColoursOfType colours;
  if (setupterm(type.c_str(), STDOUT_FILENO, &status) != OK) return colours;
  colours.known = true;
  colours.direct = tigetnum("colors") >= kDirectColours;
  colours.declared = tigetflag("RGB") > 0 || tigetflag("Tc") > 0;
  del_curterm(cur_term);
  return colours;
}

// The direct-colour entries of the type's family, most alike first: xterm-kitty has kitty-direct,
// and an xterm's xterm-256color has xterm-direct.
std::vector<std::string> DirectColourVariants(const std::string& type) {
  std::string family = type;
  for (const std::string_view suffix : {"-256color", "-88color", "-16color", "-color"}) {
    if (family.ends_with(suffix)) {
      family.resize(family.size() - suffix.size());
      break;
    }
  }
  std::vector<std::string> variants = {family + "-direct"};
  constexpr std::string_view kXtermLike = "xterm-";
  if (family.starts_with(kXtermLike)) variants.push_back(family.substr(kXtermLike.size()) + "-direct");
  return variants;
}

}  // namespace

std::string TerminalTypeForColours() {
  const char* term = std::getenv("TERM");
  const std::string type = term != nullptr ? term : "";
  const ColoursOfType colours = LookUpColours(type);
  if (colours.direct || !(colours.declared || ColourTermSaysDirect())) return type;
  for (const std::string& variant : DirectColourVariants(type)) {
    const ColoursOfType variantColours = LookUpColours(variant);
    if (variantColours.known && variantColours.direct) return variant;
  }
  return type;
}

bool OnLinuxConsole() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term).starts_with("linux");
}

}  // namespace platform
