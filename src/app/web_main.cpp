// The program in a web page.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console/pc.h"
#include "main_program/main_program.h"
#include "platform/web/web_front_end.h"
#include "variant/current_variant.h"
#include "variant/variant_address.h"
#include "variant/variant_settings.h"

namespace {

// The variant of the page's address, "?newton=x%5E3-2*x-5&x0=2", made the current one: the menu item
// the program opens at. An address that cannot be read opens the program as without one, its error in
// the browser's console.
std::uint8_t TakeAddressVariant() {
  const std::string query = emscripten_run_script_string("location.search");
  std::vector<VariantSetting> settings;
  std::string error;
  Variant variant;
  if (query.size() <= 1) return 0;
  if (!ReadAddressQuery(query, settings, error) || !ReadVariant(settings, std::nullopt, variant, error)) {
    std::fprintf(stderr, "numerical-methods: %s\n", error.c_str());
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
