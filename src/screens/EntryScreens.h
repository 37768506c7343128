#pragma once

// Registers the entry screens and their printed forms with the form
// dispatcher and the report factory; main() calls it once at start-up.
void registerEntryScreens();
