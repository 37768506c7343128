#pragma once

// Registers the programs' printed forms, summaries and print steps with the
// print runs (ReportFactory and ProgramPrints).
void registerProgramPrints();
