#pragma once

#include <cstdint>

// The title screen with the main menu.

// Clears the screen and draws the title screen with every item idle.
void DrawTitleScreen();

// Runs the menu until a left click on one of its items: MenuChoice 1, 2 or 3 for a method, 0 for the
// exit item, which also sets ExitRequested.
void RunMainMenu(std::uint8_t& choice);
