#pragma once

// The method's screen flow, on the frame that DrawMethodHeader has drawn; returns when the user leaves it.
void RunNewton();
