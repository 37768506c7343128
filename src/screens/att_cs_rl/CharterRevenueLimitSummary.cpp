/*
 * Maps each line of the printed summary to the names of the columns it reads: elementary, high
 * school and total. Those names follow several patterns, so small helpers build them from a stem,
 * and sections() sets the results in a fixed table of six sections. The names are joined at run
 * time, so a mistyped stem gives a wrong column name and no compile error.
 */
#include "screens/att_cs_rl/CharterRevenueLimitSummary.h"

namespace {

// "E" or "H" between the class name and its grade span: AdaClassK, AdaClassEK, AdaClassHK.
SummaryColumn graded(const char* code, const char* name, const char* span)
{
    // The letter goes between the two parts, so they are passed apart. For A-31 "AdaNonResClass"
    // and "4to6" give AdaNonResClassE4to6, AdaNonResClassH4to6 and the total AdaNonResClass4to6.
    const QString n = QString::fromLatin1(name);
    const QString s = QString::fromLatin1(span);
    return {QString::fromLatin1(code), n + QLatin1Char('E') + s, n + QLatin1Char('H') + s, n + s, false};
}

// "E" and "H" after the total's name.
SummaryColumn lettered(const char* code, const char* total)
{
    // For A-12 the stem AdaSpEdDayClass gives AdaSpEdDayClassE and AdaSpEdDayClassH, and the stem
    // itself is the total.
    const QString t = QString::fromLatin1(total);
    return {QString::fromLatin1(code), t + QLatin1Char('E'), t + QLatin1Char('H'), t, false};
}

// "NRES_ELEM_" and "NRES_HIGH_" before the name, "NRES_" before the total.
SummaryColumn nonResident(const char* code, const char* name, bool whole = false)
{
    // KINDER becomes NRES_ELEM_KINDER, NRES_HIGH_KINDER and NRES_KINDER. A-50 passes true for
    // whole because it is an enrollment count; the other lines built here are ADA.
    const QString n = QString::fromLatin1(name);
    return {QString::fromLatin1(code), QStringLiteral("NRES_ELEM_") + n, QStringLiteral("NRES_HIGH_") + n,
            QStringLiteral("NRES_") + n, whole};
}

} // namespace

const std::vector<SummarySection>& CharterRevenueLimitSummary::sections()
{
    using C = SummaryColumn;
    // A-1 to A-50 stand ten to a section and B-1 to B-8 fill the sixth. The second value counts
    // the sections 1 to 6 on its own and cannot be read off the name: the one ending in _66 is
    // number 5.
    static const std::vector<SummarySection> table = {
        {QStringLiteral("rptATT_CS_RLSUMMARY_11"), 1,
         {C::of("A-1", "REGSCHL_KINDER"), graded("A-2", "AdaClass", "K"), C::of("A-3", "REGSCHL_GRADE1TO3"),
          graded("A-4", "AdaClass", "1to3"), C::of("A-5", "REGSCHL_GRADE4TO6"), graded("A-6", "AdaClass", "4to6"),
          C::of("A-7", "REGSCHL_GRADE7TO8"), graded("A-8", "AdaClass", "7to8"), C::of("A-9", "REGSCHL_GRADE9TO12"),
          graded("A-10", "AdaClass", "9to12")}},
        {QStringLiteral("rptATT_CS_RLSUMMARY_22"), 2,
         {C::of("A-11", "SP_ED_SP_DAY_CLASS"), lettered("A-12", "AdaSpEdDayClass"), C::of("A-13", "SP_ED_NONPUB_56366"),
          lettered("A-14", "AdaSpEdNps56366"), C::of("A-15", "SP_ED_NONPUB_56836"), lettered("A-16", "AdaSpEdNps56836"),
          C::suffixed("A-17", "SpDay"), C::suffixed("A-18", "ClassSpDay"), C::suffixed("A-19", "ExtYrNpNS"),
          C::suffixed("A-20", "ClassExtYrNpNS")}},
        {QStringLiteral("rptATT_CS_RLSUMMARY_33"), 3,
         {C::suffixed("A-21", "ExtYrNpNS1"), C::suffixed("A-22", "ClassExtYrNpNS1"), C::of("A-23", "ADA_TOT"),
          C::suffixed("A-24", "ClassTot"), C::of("A-25", "GRADE1TO12_CUM_ENROLL", true), nonResident("A-26", "KINDER"),
          graded("A-27", "AdaNonResClass", "K"), nonResident("A-28", "GRADE1TO3"), graded("A-29", "AdaNonResClass", "1to3"),
          nonResident("A-30", "GRADE4TO6")}},
        {QStringLiteral("rptATT_CS_RLSUMMARY_44"), 4,
         {graded("A-31", "AdaNonResClass", "4to6"), nonResident("A-32", "GRADE7TO8"),
          graded("A-33", "AdaNonResClass", "7to8"), nonResident("A-34", "GRADE9TO12"),
          graded("A-35", "AdaNonResClass", "9to12"), C::suffixed("A-36", "TotSpEdSDC"), C::suffixed("A-37", "ClassTotSpEdSDC"),
          C::suffixed("A-38", "TotSpEdNPNS56366"), C::suffixed("A-39", "ClassTotSpEdNPNS56366"),
          C::suffixed("A-40", "TotSpEdNPNS56836")}},
        {QStringLiteral("rptATT_CS_RLSUMMARY_66"), 5,
         {C::suffixed("A-41", "ClassTotSpEdNPNS56836"), C::suffixed("A-42", "SpDayNR"), C::suffixed("A-43", "ClassSpDayNR"),
          C::suffixed("A-44", "ExtYrNpNSNR"), C::suffixed("A-45", "ClassExtYrNpNSNR"), C::suffixed("A-46", "ExtYrNpNS1NR"),
          C::suffixed("A-47", "ClassExtYrNpNS1NR"), nonResident("A-48", "ADA_TOT"), C::suffixed("A-49", "ClassTotNR"),
          nonResident("A-50", "GRADE1TO12_ENROLL", true)}},
        {QStringLiteral("rptATT_CS_RLSUMMARY_77"), 6,
         {C::of("B-1", "SUMMERSCHL_GRADEK12_CORE", true), C::of("B-2", "SUMMERSCHL_GRADE7TO12", true),
          C::of("B-3", "SUMMERSCHL_RET_7TO9", true), C::of("B-4", "SUMMERSCHL_RET_2TO6", true),
          C::of("B-5", "SUMMERSCHL_STAR_2TO6", true), C::of("B-6", "SUMMERSCHL_INT_K4", true),
          C::of("B-7", "SUMMERSCHL_7TO8_INT_PGM", true), C::of("B-8", "SUPPL_INS_HR_TOT", true)}},
    };
    // The table is built on the first call and kept, so the reference stays good for the rest of
    // the run.
    return table;
}
