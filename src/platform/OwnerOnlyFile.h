#pragma once

class QFile;

// Opens a file that the program writes for the user (a saved log, an export)
// for writing from the start; a file it creates is readable by its owner only.
bool openOwnerOnly(QFile& file);
