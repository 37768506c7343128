#pragma once

#include "platform/Prompter.h"

// The "Save Data?" question a window with unsaved edits asks when it closes.
// Escape answers Stay: an escaped question keeps the window and its edits.
enum class SaveAnswer { Save, Discard, Stay };

// defaultButton: the answer Enter gives; empty for Yes.
SaveAnswer askSaveOnClose(std::optional<Prompter::Answer> defaultButton = std::nullopt);
