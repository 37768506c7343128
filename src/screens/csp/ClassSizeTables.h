#pragma once

#include "screens/csp/ClassSizeTotals.h"

#include <QString>

class ClassSizeQuery;
class Report;

// The tables of the class-size-penalty report: the excluded small schools,
// then for kindergarten (limit 33) and grades one to three (limit 30) the
// class lines and total lines of the classes maintained for the full second
// period and for less than the full period, each table one label of
// `Section3`. The totals of each grade group are kept for its block.
class ClassSizeTables {
public:
    ClassSizeTables(Report& report, const ClassSizeQuery& query, ClassSizeTotals& totals);

    // Every table, in the order the report fills them: the excluded schools,
    // the kindergarten full-period rows and total, the kindergarten
    // less-than-full rows, the grades one to three full-period rows and
    // total, their less-than-full rows, then both less-than-full totals.
    void fill();

private:
    struct Group {
        QString grade;          // GRADE code
        int limit;              // approved enrollment per class
        QString full, fullTotal, less, lessTotal; // labels
        QString fullCountFiller;                  // classes and pupils of an empty full-period total
        QString lessCountFiller;                  // classes of an empty less-than-full total
        int modifiedDecimals;                     // rounding of the modified excess before the pattern
        GradeTotals& totals;
    };

    void smallSchools();
    void fullRows(const Group& g);
    void fullTotal(const Group& g);
    void lessRows(const Group& g);
    void lessTotal(const Group& g);
    QString tail(const Group& g, int fullPeriod) const;
    void setCaption(const QString& label, const QString& text);

    Report& report_;
    const ClassSizeQuery& query_;
    Group kinder_;
    Group grades_;
};
