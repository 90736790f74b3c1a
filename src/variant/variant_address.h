#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "variant/variant.h"
#include "variant/variant_settings.h"

// A variant in the query of the page's address, "newton=x%5E3-2*x-5&x0=2": the same keys as in a
// variant file, so that a teacher can hand each student a link that opens their variant.

// The settings of a query, with or without its leading "?". Escapes as %5E are decoded and a "+"
// stays a plus, for formulas hold them. False, and an error, for a part without "=" or a broken escape.
bool ReadAddressQuery(std::string_view query, std::vector<VariantSetting>& settings, std::string& error);

// The query, without "?", that reads back as the variant: each method's key, then its other keys,
// with the method in front of them where the variant holds more than one.
std::string VariantQuery(const Variant& variant);
