// Compiled as a file of the method frame's layer: the main program above it is out of its sight.
#include "main_program/main_program.h"

void RunMainProgramFromBelow() { RunMainProgram(); }
