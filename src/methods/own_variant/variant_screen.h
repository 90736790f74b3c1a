#pragma once

#include <string_view>

#include "console/screen_keys.h"
#include "variant/variant_settings.h"

// The screen "ВАШ ВАРИАНТ", on which a student types their own equation and numbers for Newton's or the
// Runge–Kutta method, opened from that method's screen by V (М on the Russian layout).

// The key that opens it from the method's screen, whose header has this title.
ScreenKey VariantKey(VariantMethod method, std::string_view title);

// The screen itself: each field shows the current variant's value (the PC's own where none is set),
// and is typed anew with the console's line entry or kept with Enter alone; "-" clears a field that may
// be left out, and in the equation's field brings back the PC's own problem. Esc leaves everything as
// it was. A field that cannot be read is refused in the line below the fields and asked again. Once
// every field is taken, the variant is the current one, and the method's screen is left to be opened
// anew with it.
void RunVariantScreen(VariantMethod method, std::string_view title);

// True from the variant screen's change of the variant until the method's screen opens anew.
extern bool VariantChanged;

// After a variant screen changed the variant: once, true, with the method's header drawn again, so
// that its screen opens anew.
bool ReopenWithNewVariant(std::string_view title);
