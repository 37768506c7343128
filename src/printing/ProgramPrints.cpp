/*
 * Keeps the programs' print pieces in one table per kind of piece and finds them again by name.
 * Registration must come before the print run that looks a piece up, and a lookup that finds
 * nothing gives null.
 */
#include "printing/ProgramPrints.h"

#include <map>

namespace {

// Each type T gets its own map, created on first use, so registering during static initialisation
// works too. The same name can stand in several tables without clashing.
template <typename T>
std::map<QString, T>& registry()
{
    static std::map<QString, T> entries;
    return entries;
}

// Data steps and runs share one type; a tag keeps their tables apart.
template <int Tag>
struct Step {
    ProgramPrints::ReportStep step;
};

// Names are trimmed and upper-cased here and in find(), and both must stay alike. A second
// registration under the same name replaces the first.
template <typename T>
void put(const QString& name, T value)
{
    registry<T>()[name.trimmed().toUpper()] = std::move(value);
}

// The pointer leads into the map and stays valid when other names are added, but registering the
// same name again changes what it points to.
template <typename T>
const T* find(const QString& name)
{
    const auto& entries = registry<T>();
    const auto it = entries.find(name.trimmed().toUpper());
    return it == entries.end() ? nullptr : &it->second;
}

} // namespace

void ProgramPrints::registerDataStep(const QString& designer, ReportStep step)
{
    // Tag 0 marks data steps and tag 1 runs; the lookups must use the same numbers.
    put(designer, Step<0>{std::move(step)});
}

void ProgramPrints::registerRun(const QString& designer, ReportStep run)
{
    put(designer, Step<1>{std::move(run)});
}

void ProgramPrints::registerSummary(const QString& formCode, Summary summary)
{
    put(formCode, std::move(summary));
}

void ProgramPrints::registerSummarySources(const QString& formCode, SummarySources sources)
{
    put(formCode, std::move(sources));
}

void ProgramPrints::registerBlank(const QString& formCode, BlankRun run)
{
    put(formCode, std::move(run));
}

const ProgramPrints::ReportStep* ProgramPrints::dataStep(const QString& designer)
{
    const auto* s = find<Step<0>>(designer);
    return s ? &s->step : nullptr;
}

const ProgramPrints::ReportStep* ProgramPrints::run(const QString& designer)
{
    const auto* s = find<Step<1>>(designer);
    return s ? &s->step : nullptr;
}

const ProgramPrints::Summary* ProgramPrints::summary(const QString& formCode)
{
    return find<Summary>(formCode);
}

const ProgramPrints::SummarySources* ProgramPrints::summarySources(const QString& formCode)
{
    return find<SummarySources>(formCode);
}

const ProgramPrints::BlankRun* ProgramPrints::blank(const QString& formCode)
{
    return find<BlankRun>(formCode);
}

bool ProgramPrints::printSummary(Database& db, const SummaryPrinter::Program& program, const clsGlobalParam& window)
{
    const Summary* own = summary(program.formName);
    if (!own)
        return false;
    // True means the program's run was called, not that paper came out; the run itself returns
    // nothing.
    own->run(db, program, window);
    return true;
}
