#include "console/screen_keys.h"

#include <string_view>
#include <utility>

#include "console/pc.h"
#include "console/screen_hint.h"
#include "platform/cp866.h"

namespace {

// The letters on the keys of the Latin and the Russian (ЙЦУКЕН) layout, in the same order.
constexpr std::string_view kLatinKeys = "QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr std::u32string_view kRussianKeys = U"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ";
constexpr std::u32string_view kRussianSmallKeys = U"йцукенгшщзфывапролдячсмить";

std::string Utf8Of(char32_t codePoint) {
  const std::optional<std::uint8_t> cp866 = platform::Cp866OfUnicode(codePoint);
  return cp866 ? platform::Utf8OfCp866(std::string(1, static_cast<char>(*cp866))) : "";
}

// The code page 866 characters that the key types: both Latin letters and both Russian ones.
bool TypedByKey(char letter, std::uint8_t character) {
  const std::size_t place = kLatinKeys.find(letter);
  if (place == std::string_view::npos) return false;
  const auto typed = [character](char32_t codePoint) { return platform::Cp866OfUnicode(codePoint) == character; };
  return character == static_cast<std::uint8_t>(letter) || character == static_cast<std::uint8_t>(letter + 32) ||
         typed(kRussianKeys[place]) || typed(kRussianSmallKeys[place]);
}

std::vector<platform::ScreenKeyButton> Buttons(const std::vector<ScreenKey>& keys) {
  std::vector<platform::ScreenKeyButton> buttons;
  for (const ScreenKey& key : keys) {
    if (key.open) buttons.push_back({key.letter, key.label, key.englishLabel});
  }
  return buttons;
}

}  // namespace

void LeaveScreenUnderKey() { pc::LeaveAfterKeyScreen() = true; }

std::string RussianLetterOnKey(char letter) {
  const std::size_t place = kLatinKeys.find(letter);
  return place == std::string_view::npos ? "" : Utf8Of(kRussianKeys[place]);
}

void SetScreenKeys(std::vector<ScreenKey> keys) {
  if (keys.empty() && pc::ScreenKeys().empty()) return;
  pc::ScreenKeys() = std::move(keys);
  pc::Front().ShowScreenKeys(Buttons(pc::ScreenKeys()));
  ShowScreenHint();
}

void AddScreenKey(ScreenKey key) {
  std::vector<ScreenKey> keys = pc::ScreenKeys();
  std::erase_if(keys, [&key](const ScreenKey& active) { return active.letter == key.letter; });
  keys.push_back(std::move(key));
  SetScreenKeys(std::move(keys));
}

bool OpenScreenOfKey(std::uint8_t character) {
  for (const ScreenKey& key : pc::ScreenKeys()) {
    if (!TypedByKey(key.letter, character)) continue;
    if (!key.open) return true;  // named, but there is nothing to open here
    // The keys go with the screen that set them, and the function with them: it runs from a copy.
    const std::function<void()> open = key.open;
    const pc::SavedScreen saved = pc::SaveScreen();
    SetScreenKeys({});
    open();
    pc::RestoreScreen(saved);
    pc::Front().ShowScreenKeys(Buttons(pc::ScreenKeys()));
    ShowScreenHint();
    if (std::exchange(pc::LeaveAfterKeyScreen(), false)) pc::ClickEscapeLine();
    return true;
  }
  return false;
}
