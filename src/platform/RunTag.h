#pragma once

#include <QString>

// Names of work files and folders carry the id of the run that made them, so
// that a later run can tell which ones a killed run left behind.
namespace RunTag {
// The suffix that marks a name as this run's: ".run" and the process id.
QString own();
// True when the name carries the tag of a run that no longer lives.
bool leftByEndedRun(const QString& name);
}
