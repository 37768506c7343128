/*
 * Fills the label captions of the class size report from the queried class rows. The same four
 * routines serve both grade groups, each described by a Group with its grade code, limit, label
 * names and fillers, so the groups differ by data and not by code. Rows become text through
 * ClassSizeLines, and sums go into a total line as well as the caller's ClassSizeTotals. The
 * less-than-full totals print a figure that the row pass gathers, so the calls in fill depend on
 * their order.
 */
#include "screens/csp/ClassSizeTables.h"

#include "app/ValueRoutines.h"
#include "printing/Report.h"
#include "printing/ReportFormat.h"
#include "screens/csp/ClassSizeLines.h"
#include "screens/csp/ClassSizeQuery.h"

namespace {

const QString kSection = QStringLiteral("Section3");
const QString kWhole = QStringLiteral("#,##0");
const QString kStars = QStringLiteral("*******");
const QString kRowColumns = QStringLiteral("AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION");
const QString kByAverage = QStringLiteral(" ORDER BY AVG_CLASS_ENROLL_SIZE ASC");

QString whole(double v)
{
    return ReportFormat::number(v, kWhole);
}

// A sum in the pattern, or the filler when the sum is null.
QString sumText(const QVariant& v, const QString& pattern, const QString& filler)
{
    return v.isValid() ? ReportFormat::number(v, pattern) : filler;
}

} // namespace

// Each Group refers into the caller's totals, which must therefore outlive this object. The
// routines take a const Group and can still write the totals through that reference.
ClassSizeTables::ClassSizeTables(Report& report, const ClassSizeQuery& query, ClassSizeTotals& totals)
    : report_(report), query_(query),
      kinder_{QStringLiteral("K"), 33, QStringLiteral("lblKinderFull"), QStringLiteral("lblKinderFullTOTAL"),
              QStringLiteral("lblKinderLess"), QStringLiteral("lblKinderLessTotal"), QStringLiteral("****"),
              QStringLiteral("******"), 1, totals.kinder},
      grades_{QStringLiteral("O"), 30, QStringLiteral("lblGradeFull"), QStringLiteral("lblGradeFullTotal"),
              QStringLiteral("lblGradeLess"), QStringLiteral("lblGradeLessTotal"), QStringLiteral("******"), kStars, 0,
              totals.grades}
{
}

// For each group lessRows must run before lessTotal, because it adds up the lessModified that
// lessTotal prints. Nothing here resets that sum, so a second call on the same totals would count
// the rows twice.
void ClassSizeTables::fill()
{
    smallSchools();
    fullRows(kinder_);
    fullTotal(kinder_);
    lessRows(kinder_);
    fullRows(grades_);
    fullTotal(grades_);
    lessRows(grades_);
    lessTotal(kinder_);
    lessTotal(grades_);
}

void ClassSizeTables::setCaption(const QString& label, const QString& text)
{
    report_.control(kSection, label).setCaption(text);
}

QString ClassSizeTables::tail(const Group& g, int fullPeriod) const
{
    return QStringLiteral(" AND GRADE = '%1' AND FULL_PERIOD = %2").arg(g.grade).arg(fullPeriod);
}

void ClassSizeTables::smallSchools()
{
    Recordset schools = query_.smallSchools();
    // Without excluded schools the label keeps the caption it has, and no heading is written.
    if (schools.RecordCount() == 0)
        return;
    QString text = QStringLiteral("Necessary Small Schools maintained by the district that are excluded from this report:")
                   + ClassSizeLines::kLineEnd + ClassSizeLines::kLineEnd;
    schools.forEachRow([&](Recordset& r) {
        text += ReportFormat::number(r.value(QStringLiteral("tkm_leas.SCHOOL_id")), QStringLiteral("0000000")) + QLatin1Char(' ')
                + ReportFormat::text(r.value(QStringLiteral("SCHOOL_NAME"))) + ClassSizeLines::kLineEnd;
    });
    setCaption(QStringLiteral("lblsmallschool"), text);
}

void ClassSizeTables::fullRows(const Group& g)
{
    Recordset rows = query_.rows(kRowColumns, tail(g, 0) + kByAverage);
    if (rows.RecordCount() == 0)
        return;
    QString text;
    rows.forEachRow([&](Recordset& r) {
        const double average = r.value(QStringLiteral("AVG_CLASS_ENROLL_SIZE")).toDouble();
        const double classes = r.value(QStringLiteral("NO_CLASSES_SIZE")).toDouble();
        // Three kindergarten classes of 35 give 105 pupils, 99 approved and 6 over; an average
        // below the limit gives a negative excess. The last argument is true for a whole average
        // up to the limit: 33 < 34 holds, 34 < 34 does not.
        text += ClassSizeLines::fullPeriodLine(whole(average), whole(classes), whole(average * classes), whole(classes * g.limit),
                                               whole(average * classes - classes * g.limit), average < g.limit + 1);
    });
    setCaption(g.full, text);
}

// Classes and pupils are summed over every full-period row of the grade, approved and excess only
// over rows above the limit, hence two queries. Kindergarten rows of 2 classes at 35 and 3 at 30
// give 5 classes, 160 pupils, 66 approved and an excess of 4: the smaller classes do not offset
// the larger ones.
void ClassSizeTables::fullTotal(const Group& g)
{
    Recordset counts = query_.sums(
        QStringLiteral("sum(NO_CLASSES_SIZE) AS classsize, sum(AVG_CLASS_ENROLL_SIZE * NO_CLASSES_SIZE) AS averagetotal"), tail(g, 0));
    const QVariant classes = counts.value(QStringLiteral("classsize"));
    const QVariant pupils = counts.value(QStringLiteral("averagetotal"));
    // With no rows the sums are null: the kept totals become 0, while the printed line shows the
    // filler.
    g.totals.fullClasses = classes.isValid() ? classes.toDouble() : 0;
    g.totals.fullPupils = pupils.isValid() ? pupils.toDouble() : 0;

    const QString limit = QString::number(g.limit);
    Recordset excess = query_.sums(
        QStringLiteral("sum(%1 * NO_CLASSES_SIZE) AS approved,"
                       " sum((AVG_CLASS_ENROLL_SIZE * NO_CLASSES_SIZE) - (%1 * NO_CLASSES_SIZE)) AS excess")
            .arg(limit),
        tail(g, 0) + QStringLiteral(" AND AVG_CLASS_ENROLL_SIZE > ") + limit);
    g.totals.fullExcessText = sumText(excess.value(QStringLiteral("excess")), kWhole, kStars);
    setCaption(g.fullTotal, ClassSizeLines::fullPeriodTotal(sumText(classes, kWhole, g.fullCountFiller),
                                                            sumText(pupils, kWhole, g.fullCountFiller),
                                                            sumText(excess.value(QStringLiteral("approved")), kWhole, kStars),
                                                            g.totals.fullExcessText));
}

void ClassSizeTables::lessRows(const Group& g)
{
    Recordset rows = query_.rows(kRowColumns, tail(g, 1) + kByAverage);
    if (rows.RecordCount() == 0)
        return;
    QString text;
    rows.forEachRow([&](Recordset& r) {
        const double average = r.value(QStringLiteral("AVG_CLASS_ENROLL_SIZE")).toDouble();
        const double classes = r.value(QStringLiteral("NO_CLASSES_SIZE")).toDouble();
        const double fraction = r.value(QStringLiteral("FRACTION_IN_SESSION")).toDouble();
        const QString averageText = whole(average);
        const QString classesText = whole(classes);
        const double excess = (average - g.limit) * classes;

        // The steps below use the product as formatted to two decimals, not the raw double. A
        // kindergarten average of 34 with 7 classes and fraction 0.64 gives an excess of 7 and
        // 4.48 here.
        const double v = ClassSizeNumber::read(ReportFormat::number(excess * fraction, QStringLiteral("#,##0.00")));
        // A positive value under 1 counts as 1. Otherwise kindergarten is rounded to one decimal
        // first, so 4.48 reaches the whole-number pattern as 4.5, while in grades 1-3 it is
        // already 4.
        const QString modified = (v > 0 && v < 1) ? QStringLiteral("1") : whole(RoundHalfUp(v, g.modifiedDecimals));

        // Multiplies the printed texts, so that the sum agrees with the figures on the lines.
        g.totals.lessPupils += ClassSizeNumber::read(averageText) * ClassSizeNumber::read(classesText);
        const qint64 m = ClassSizeNumber::whole(modified);
        if (m > 0)
            g.totals.lessModified += qint32(m);
        text += ClassSizeLines::lessPeriodLine(averageText, classesText, QString::number(g.limit), whole(excess),
                                               ReportFormat::number(fraction, QStringLiteral("0.00")), modified,
                                               average < g.limit + 1);
    });
    setCaption(g.less, text);
}

void ClassSizeTables::lessTotal(const Group& g)
{
    Recordset counts =
        query_.sums(QStringLiteral("sum(AVG_CLASS_ENROLL_SIZE) AS averagetot, sum(NO_CLASSES_SIZE) AS classsize"), tail(g, 1));
    const QVariant classes = counts.value(QStringLiteral("classsize"));
    g.totals.lessClasses = classes.isValid() ? classes.toDouble() : 0;

    const QString limit = QString::number(g.limit);
    Recordset excess = query_.sums(
        QStringLiteral("sum((AVG_CLASS_ENROLL_SIZE - %1) * NO_CLASSES_SIZE) AS excess, sum(FRACTION_IN_SESSION) AS fract,"
                       " sum((CAST(AVG_CLASS_ENROLL_SIZE AS REAL) - %1) * CAST(NO_CLASSES_SIZE AS REAL)"
                       " * CAST(FRACTION_IN_SESSION AS REAL)) AS Modified")
            .arg(limit),
        tail(g, 1) + QStringLiteral(" AND AVG_CLASS_ENROLL_SIZE > ") + limit);
    // The query's sum only tells whether any row lies above the limit; null gives stars. The
    // figure printed is the sum of the rounded rows, so two grades 1-3 rows of 0.50 each total 2,
    // not 1.
    g.totals.lessModifiedText = excess.value(QStringLiteral("Modified")).isValid() ? whole(g.totals.lessModified) : kStars;
    setCaption(g.lessTotal, ClassSizeLines::lessPeriodTotal(sumText(classes, kWhole, g.lessCountFiller),
                                                            sumText(excess.value(QStringLiteral("excess")), kWhole, kStars),
                                                            sumText(excess.value(QStringLiteral("fract")), QStringLiteral("#,##0.00"), kStars),
                                                            g.totals.lessModifiedText));
}
