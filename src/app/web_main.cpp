// The program in a web page.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/pc.h"
#include "main_program/main_program.h"
#include "platform/web/web_front_end.h"
#include "variant/current_variant.h"
#include "variant/variant_address.h"
#include "variant/variant_settings.h"

// The query of the page's address, as the page has it, percent escapes and all.
EM_JS(int, PageAddressQuerySize, (), { return lengthBytesUTF8(location.search) + 1; });
EM_JS(void, PageAddressQuery, (char* query, int size), { stringToUTF8(location.search, query, size); });
EM_JS(void, PageShowAddressRefusal, (const char* why), { webPage.showAddressRefusal(UTF8ToString(why)); });

namespace {

// The variant of the page's address, "?newton=x%5E3-2*x-5&x0=2", made the current one: the menu item
// the program opens at. An address that cannot be read opens the program as without one, and the page
// says why under the screen, for the student followed a link and expected their variant.
std::uint8_t TakeAddressVariant() {
  std::string query(PageAddressQuerySize(), '\0');
  PageAddressQuery(query.data(), static_cast<int>(query.size()));
  query.pop_back();
  std::vector<VariantSetting> settings;
  std::string error;
  Variant variant;
  if (query.size() <= 1) return 0;
  if (!ReadAddressQuery(query, settings, error) || !ReadVariant(settings, std::nullopt, variant, error)) {
    PageShowAddressRefusal(error.c_str());
    return 0;
  }
  CurrentVariant = std::move(variant);
  return MenuChoiceOf(CurrentVariant);
}

}  // namespace

int main() {
  // Static, for the program outlives main's frame: the first wait for input unwinds it to the page.
  static platform::WebFrontEnd frontEnd;
  pc::Install(frontEnd);
  RunMainProgram(TakeAddressVariant());
}
