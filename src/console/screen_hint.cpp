/*
 * Passes what the current screen says about itself to the front end through pc::Front(). The hint
 * is kept in pc without key names, which ShowScreenHint joins on at each showing, so a change of
 * keys needs only that call again.
 */
#include "console/screen_hint.h"

#include <string>

#include "console/pc.h"
#include "console/screen_keys.h"

void SetScreenHint(std::string_view text, std::string_view english) {
  pc::Hint() = {std::string(text), std::string(english)};
  ShowScreenHint();
}

// "Esc — вернуться в меню, S (Ы) — шаги решения" and "Esc: back to the menu, S: the steps".
void ShowScreenHint() {
  const pc::ScreenHint& hint = pc::Hint();
  std::string text = hint.text;
  std::string english = hint.english;
  for (const ScreenKey& key : pc::ScreenKeys()) {
    const std::string letter(1, key.letter);
    const std::string russian = key.open ? key.label : key.label + ": " + key.unavailable;
    const std::string inEnglish = key.open ? key.englishLabel : key.englishLabel + ": " + key.englishUnavailable;
    // The separator is left out while the text is empty, so keys without a hint give no leading
    // comma.
    text += (text.empty() ? "" : ", ") + letter + " (" + RussianLetterOnKey(key.letter) + ") — " + russian;
    english += (english.empty() ? "" : ", ") + letter + ": " + inEnglish;
  }
  pc::Front().ShowHint(text, english);
}

void SetScreenReading(std::string_view text) {
  // The same text set again is not sent to the front end twice.
  if (pc::Reading() == text) return;
  pc::Reading() = text;
  pc::Front().ShowReading(text);
}
void SetScreenName(std::string_view name) { pc::Front().ShowScreenName(name); }
void ShowScreenLink(std::string_view query) { pc::Front().ShowLink(query); }
void DescribeGraphicsScreen(std::string_view text) { pc::Front().DescribeGraphics(text); }
