#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "variant/variant.h"

// The keys of a variant, the same in a variant file, on the command line and in the page's address:
//   newton = f(x)            with x0, eps, from, to
//   runge-kutta = f(x, y)    with x0, y0, h, to or count, exact
//   gauss = the 20 numbers   with pivot = yes | no
// A key may carry its method, newton.x0; in a variant with more than one method every other key must.

enum class VariantMethod { kNewton, kRungeKutta, kGauss };

// "newton", "runge-kutta", "gauss": the method's key.
std::string_view VariantMethodKey(VariantMethod method);

// One key = value, and where it was given, which every error about it starts with:
// "задания.txt, строка 5", "адрес"; "" on the command line, where the key names its option.
struct VariantSetting {
  std::string key;
  std::string value;
  std::string origin;
};

// Whether key is one of the keys above, with or without its method.
bool IsVariantKey(std::string_view key);

// The variant of these settings. Where none of them names a method, they belong to method, if
// given (the method --print writes), with the PC's own problem for what they leave out. False, the
// variant untouched, and an error that names the setting's origin and what is wrong, for a setting
// that cannot be read.
bool ReadVariant(const std::vector<VariantSetting>& settings, std::optional<VariantMethod> method, Variant& variant,
                 std::string& error);
