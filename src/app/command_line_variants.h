#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "variant/variant.h"
#include "variant/variant_settings.h"

// The student's own variants that the command line gives: none, where it gives neither a variant file
// nor a variant's keys; those of --variant's file, or the one --name names; or the one the keys make,
// for the method --print writes where they name none.

bool GivesVariant(const CommandLine& commandLine);

// The method whose screen a printout shows: the plot is Newton's.
VariantMethod MethodOf(Printout printout);
bool Holds(const Variant& variant, VariantMethod method);

// False, and the one-line error for standard error, where they cannot be read (exit code 2).
bool ReadCommandLineVariants(const CommandLine& commandLine, std::vector<Variant>& variants, std::string& error);

// An error about a variant written on the user's terminal, in the locale's charset, with the user's
// words in it (a file's name, a value) unable to act on the terminal.
void WriteVariantError(std::FILE* errors, const std::string& error);
