#include "methods/gauss/gauss.h"

#include "shell/method_frame.h"

void RunGauss() { WaitReturnButton(); }
