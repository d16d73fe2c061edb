#pragma once

// Enters the game's marked operations (game room, progress, run switches, skins) in the console's
// catalogue, in the order their classes declare them.
void RegisterGameConsoleCommands();
