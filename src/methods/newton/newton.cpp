#include "methods/newton/newton.h"

#include "shell/method_frame.h"

void RunNewton() { WaitReturnButton(); }
