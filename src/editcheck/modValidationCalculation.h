#pragma once

#include <QString>

// Looks up the calculation and validation components configured for a fiscal
// year and period, tests that each can be created, and puts them in force.
bool ComponentStatus(int fiscalYear, int periodId);
