#pragma once

// Connects the program's parts: sets every hook of the shell, the framework,
// the printing and the main window to the windows and services that exist,
// and registers the entry screens. main() calls it once before start-up.
void wireProgram();
