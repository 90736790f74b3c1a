#include "methods/rungekutta/runge_kutta.h"

#include "shell/method_frame.h"

void RunRungeKutta() { WaitReturnButton(); }
