// Compiled as a file of the method frame's layer: its own headers and those of the console below it are found.
#include "console/console.h"
#include "method_frame/method_frame.h"

void ReturnFromBelow() { WaitReturnButton(); }
