/*
 * Builds the SQL text and parameters for the forms grid without running them. offer() maps the
 * user groups and the district to the catalogue column that must hold 'Y', and preQuery() and
 * list() filter by it unless form numbers are given. Clauses and parameters must be added in the
 * same order, because the question marks take their values by position. preQuery() looks at the
 * catalogue alone, while list() joins the status rows and correction reasons.
 */
#include "mainwindow/FormsQuery.h"

#include "app/clsGlobalParam.h"
#include "framework/LeaKey.h"

namespace {
// The mask keeps the low 32 bits, so a stored -1 prints as FFFFFFFF and not as sixteen digits;
// NULL is kept apart because printf would show it as zeros. A status row whose reason code is NULL
// or not in PY_CORRECTION_REASON drops out of the join. The text ends inside the WHERE clause, so
// callers append conditions beginning with "and".
const QString kColumns = QStringLiteral(
    "SELECT f.SELECTED AS SELECTED, f.FORM_DISPLAY_NAME AS FORM_DISPLAY_NAME,"
    " s.PY_FORMS_CORRECTED AS CORRECTED, t.PY_REASON_DESC AS REASON_CODE, f.FORM_TITLE1 AS FORM_TITLE1,"
    " f.FORM_NAME AS FORM_NAME, f.FORM_NO AS FORM_NO,"
    " CASE WHEN s.CERTIFICATE_NUMBER IS NULL THEN NULL"
    " ELSE printf('%08X', s.CERTIFICATE_NUMBER & 4294967295) END AS CERTIFICATE_NUMBER,"
    " s.NUM_RECORD AS NUM_RECORD, s.NUM_ERROR AS NUM_ERROR, s.NUM_WARNING AS NUM_WARNING,"
    " s.LAST_MODIFIED_DATE AS LAST_MODIFIED_DATE, s.LAST_EDIT_CHECK_DATE AS LAST_EDIT_CHECK_DATE,"
    " s.LAST_EXPORT_DATE AS LAST_EXPORT_DATE, s.LAST_IMPORT_DATE AS LAST_IMPORT_DATE,"
    " s.PY_CORRECTION_NOTE AS PY_CORRECTION_NOTE, s.PY_REASON_CODE AS PY_REASON_CODE,"
    " f.PROGRAM_TYPE AS program_type"
    " FROM VKW_DARV_FORMS f, LEA_FORMS_STATUS s, PY_CORRECTION_REASON t"
    " WHERE s.PY_REASON_CODE = t.PY_REASON_CODE AND f.FORM_NO = s.FORM_NO");

QVariantList numbers(const QList<int>& values)
{
    QVariantList list;
    for (int v : values)
        list << v;
    return list;
}

// An auditor loses form 89 in both modes, but form 30 only outside corrected P2; forms 27 and 28
// go for everyone in corrected P2. With neither flag set, no condition is added.
QString exclusions(bool correctedP2, bool auditor)
{
    if (correctedP2)
        return auditor ? QStringLiteral(" and f.FORM_NO <> 89 and f.FORM_NO <> 27 and f.FORM_NO <> 28")
                       : QStringLiteral(" and f.FORM_NO <> 27 and f.FORM_NO <> 28");
    return auditor ? QStringLiteral(" and f.FORM_NO <> 89 and f.FORM_NO <> 30") : QString();
}

void addPeriod(SqlQuery& q, const clsGlobalParam& g)
{
    // The period text may stand anywhere inside REPORTING_PERIOD, so one catalogue row can serve
    // several periods.
    q.add(" and f.REPORTING_PERIOD LIKE '%' || ? || '%'", g.PeriodText);
}
}

FormsQuery::Offer FormsQuery::offer(int logonGroup, int userGroup, int districtId)
{
    // Tested before the switch, because this pair takes COE whatever the district is.
    if (logonGroup == 2 && userGroup == 4)
        return {"COE", "Charter School(s)"};
    switch (userGroup) {
    case 2: return {"COE", "County Offices of Education"};
    case 7: return {"COE", "County Auditor"};
    case 3: return {"SCHD", "District(s)"};
    // The test is on the leading digits as text: district 1012 gives COE, 2012 gives CHARTER.
    case 4: return {QString::number(districtId).startsWith("10") ? "COE" : "CHARTER", "Charter School(s)"};
    case 5: return {"SELPA", "SELPA LEA(s)"};
    default: return {"SCHD", "School District(s)"};
    }
}

QString FormsQuery::yearColumn(int year)
{
    return QStringLiteral("FY_%1").arg(year);
}

SqlQuery FormsQuery::preQuery(const clsGlobalParam& g, const Options& o)
{
    SqlQuery q;
    // The constant condition lets each later clause begin with "and".
    q.add("SELECT f.FORM_NO FROM VKW_DARV_FORMS f WHERE 1 = 1");
    if (o.formNos.isEmpty()) {
        q.add(" and f." + offer(g.LogonUserGroup, g.UserGroup, g.DistrictID).flag + " = 'Y'");
        if (o.correctedP2)
            q.add(" and f.FORM_NO <> 27 and f.FORM_NO <> 28");
    } else {
        q.add(" and f.FORM_NO in (").addList(numbers(o.formNos)).add(")");
    }
    addPeriod(q, g);
    q.add(" LIMIT 1");
    return q;
}

SqlQuery FormsQuery::list(const clsGlobalParam& g, const Options& o)
{
    SqlQuery q;
    q.add(kColumns);
    // Given form numbers replace the offer flag, the exclusions and the category; the LEA, year
    // and period conditions below still apply.
    if (o.formNos.isEmpty()) {
        q.add(" and f." + offer(g.LogonUserGroup, g.UserGroup, g.DistrictID).flag + " = 'Y'");
        q.add(exclusions(o.correctedP2, g.LogonUserGroup == 7));
        if (!o.category.isEmpty())
            q.add(" and f.CATEGORY = ?", o.category);
    } else {
        q.add(" and f.FORM_NO in (").addList(numbers(o.formNos)).add(")");
    }
    q.add(" and " + LeaKey::rowClause(QStringLiteral("s")));
    q.params += LeaKey::of(g).rowValues();
    // A column name cannot be a bound parameter, so it is built from the integer year. Without
    // that column, 0 = 1 gives an empty list with the usual columns where naming it would be an
    // SQL error.
    q.add(o.yearOffered ? " and f." + yearColumn(g.ReportYear) + " = 'Y'" : QStringLiteral(" and 0 = 1"));
    addPeriod(q, g);
    q.add(" ORDER BY f.FORM_NAME");
    return q;
}
