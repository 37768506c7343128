#pragma once

// The program's start-up: runs the start-up checks and shows the logon window
// modally. True when a window is left open for the program to go on with.
bool Main();
