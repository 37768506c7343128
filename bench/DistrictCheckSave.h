#pragma once

// The reference the charter screens' Check/Save is set beside: a Check/Save of
// the district attendance screen's one row.
#include "screens/att_sd/frmATT_SD.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

inline void DistrictCheckSave(benchmark::State& state)
{
    useEntryForm(BenchData::Demo, 69005, 0, 21, "ATT_SD");
    frmATT_SD w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
