#pragma once

// Clears the screen to the Gauss header and reports a zero leading element or pivot in light red.
void DrawZeroPivotMessage();
