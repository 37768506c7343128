#pragma once

class clsGlobalParam;

// Called by a window while it opens, after it has set CurrentFormCaption:
// loads the status counters of the object's form (AppHooks::loadFormStatus),
// offers the contact window's user groups, and disables the main window
// under other windows.
void OnFormOpen(clsGlobalParam& gp);
