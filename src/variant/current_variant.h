#pragma once

#include "variant/variant.h"

// The student's own variant that the method screens solve: empty at start, where every screen solves
// the PC's own problem; set before the main program runs (the command line, a variant file, the page's
// address) or on the screen "ВАШ ВАРИАНТ", and kept until the program ends or that screen resets it.
extern Variant CurrentVariant;
