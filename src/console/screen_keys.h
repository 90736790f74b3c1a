#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Letter keys that open a screen of the program's own from a screen whose loop reads the pointer, such
// as a method's result screen. The loop knows nothing of them: when such a key comes while it reads,
// the key's screen runs inside that read, and the screen the loop shows comes back exactly as it was,
// with its pointer, hint and key targets. Each key answers in either case and as the Russian letter on
// the same key of the ЙЦУКЕН layout (S and Ы). The hint line names the keys, and a front end that shows
// buttons for them (the web page, for touch screens) types the key.
struct ScreenKey {
  char letter = 0;           // a Latin capital letter
  std::string label;         // a button's label and the hint's name for it, in Russian
  std::string englishLabel;  // the same in English
  // Runs the key's screen. Left empty, the key is only named in the hint, with the reason it opens
  // nothing here.
  std::function<void()> open;
  std::string unavailable;  // that reason, in Russian and in English
  std::string englishUnavailable;
};

// The keys of the screen that is being drawn, until the next call, a cleared screen or the graphics mode;
// none while a key's screen runs but those that screen sets itself.
void SetScreenKeys(std::vector<ScreenKey> keys);

// One key more for the screen that is being drawn, in place of one on the same letter.
void AddScreenKey(ScreenKey key);

// The Russian letter (UTF-8, capital) on the same key as this Latin capital letter; empty for other keys.
std::string RussianLetterOnKey(char letter);

// Runs the screen of the key that typed this code page 866 character, if one is active; false if none is.
bool OpenScreenOfKey(std::uint8_t character);

// Asked from inside a key's screen: once it is over, the screen it came from is left as Esc leaves it,
// its return button clicked. For a key's screen that changed what the screen under it showed.
void LeaveScreenUnderKey();
