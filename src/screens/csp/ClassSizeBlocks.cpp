/*
 * Turns the class size figures into captions of several lines and sets them on labels of Section3.
 * Grades four to eight are summed by the query, while kindergarten and grades one to three come
 * ready in GradeTotals and share excessBlock(). The order of the values in a block is fixed by the
 * items printed beside it.
 */
#include "screens/csp/ClassSizeBlocks.h"

#include "app/ValueRoutines.h"
#include "printing/Report.h"
#include "printing/ReportFormat.h"
#include "screens/csp/ClassSizeLines.h"
#include "screens/csp/ClassSizeQuery.h"

#include <QStringList>

namespace {

const QString kSection = QStringLiteral("Section3");

// The values between an empty first and an empty last line, each line ended.
QString block(const QStringList& values)
{
    QString out = ClassSizeLines::kLineEnd;
    for (const QString& v : values)
        out += v + ClassSizeLines::kLineEnd;
    return out + ClassSizeLines::kLineEnd;
}

} // namespace

void ClassSizeBlocks::gradesFourToEight(Report& report, const ClassSizeQuery& query)
{
    // The aliases PupilEnroll and teachers are the names the values are read back by below.
    Recordset sums = query.sums(QStringLiteral("sum(AVG_CLASS_ENROLL_SIZE) AS PupilEnroll, sum(FRACTION_IN_SESSION) AS teachers"),
                                QStringLiteral(" AND GRADE = 'F' AND FULL_PERIOD = 0"));
    const double pupils = sums.value(QStringLiteral("PupilEnroll")).toDouble();
    const double teachers = sums.value(QStringLiteral("teachers")).toDouble();
    // Without teachers the result is 0.0 instead of a division by zero. 100 pupils and 3.5
    // teachers give 28.57, printed as 28.6.
    const QString perTeacher =
        teachers == 0 ? QStringLiteral("0.0") : ReportFormat::number(RoundHalfUp(pupils / teachers, 1), QStringLiteral("0.0"));
    report.control(kSection, QStringLiteral("lblGrade48comp"))
        .setCaption(block({ReportFormat::number(pupils, QStringLiteral("#,##0")),
                           ReportFormat::number(teachers, QStringLiteral("#,##0.0")), perTeacher}));
}

QString ClassSizeBlocks::excessBlock(const GradeTotals& t)
{
    const double classes = t.fullClasses + t.lessClasses;
    const double pupils = t.lessPupils + t.fullPupils;
    bool full = false;
    bool less = false;
    const double f = ClassSizeNumber::read(t.fullExcessText, &full);
    const double l = ClassSizeNumber::read(t.lessModifiedText, &less);
    // One readable part is enough for the sum to be formed; "0" stands when neither text holds a
    // number.
    const QString excess = (full || less) ? ReportFormat::number(f + l, QStringLiteral("#,##0")) : QStringLiteral("0");
    // The average is taken over both kinds of classes together, not from their two averages: 62
    // pupils in 3 classes give 20.7. No classes give 0.
    const QString average =
        classes == 0 ? QStringLiteral("0") : ReportFormat::number(RoundHalfUp(pupils / classes, 1), QStringLiteral("#,##0.0"));
    return block({ReportFormat::number(classes, QStringLiteral("#,##0")), ReportFormat::number(pupils, QStringLiteral("#,##0")),
                  average, excess});
}

void ClassSizeBlocks::excessBlocks(Report& report, const ClassSizeTotals& totals)
{
    report.control(kSection, QStringLiteral("lblKinderComp")).setCaption(excessBlock(totals.kinder));
    report.control(kSection, QStringLiteral("lblGradeComp")).setCaption(excessBlock(totals.grades));
}
