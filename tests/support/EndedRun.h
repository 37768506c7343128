#pragma once

#include <QString>

// The run tag (".run" and a process id) of a process that has ended, for work
// files and folders that a killed run would have left.
QString endedRunTag();
