#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "variant/variant.h"

// A variant file, as a teacher writes it by hand in UTF-8:
//
//   # Лабораторная работа 3
//   [Иванов]
//   newton = x^3 - 2*x - 5
//   x0 = 2
//   eps = 1e-6
//
//   [Петров]
//   runge-kutta = x*y/2
//   y0 = 1
//   h = 0.1
//   to = 1
//   exact = exp(x^2/4)
//
// Each line holds a key = value (variant_settings.h has the keys), a [name] that begins a variant, a
// comment after #, or nothing. A file without any [name] is one variant, with the name "".

// The variants of the text, in their order; fileName names it in the errors. False, and an error that
// names the file, the line and what is wrong, for a text that cannot be read.
bool ReadVariantText(std::string_view text, std::string_view fileName, std::vector<Variant>& variants,
                     std::string& error);

// The same for a file; an error also for a file that cannot be read.
bool ReadVariantFile(const std::string& path, std::vector<Variant>& variants, std::string& error);
