#pragma once

#include "PrintCommandsFixture.h"

// A county of two districts with charter schools in both, the charter
// summaries' programs in the forms catalogue and entry rows of the year and
// period in work beside rows of other periods, years and counties.
class CharterSummaryFixture : public PrintCommandsFixture {
protected:
    CharterSummaryFixture();

    // A logon of each group the summaries of schools serve, the condition on the entry rows
    // of its scope, and texts its first section shows and does not show.
    struct Scope {
        int group, district, school;
        QString condition;
        std::vector<const char*> shown, hidden;
    };
    static const std::vector<Scope>& schoolScopes();

    // Logs on, picks the forms in the district view and prints their summaries.
    QString summaryOf(int group, int district, int school, std::initializer_list<int> forms);
    // The status log of the forms' summaries for the logon, printed without the window.
    QString printedBy(int group, int district, int school, std::initializer_list<int> forms);
    // The sum of an expression over the entry rows of the year and period in work that match the condition.
    double sumOf(const QString& table, const QString& expression, const QString& condition = QStringLiteral("1 = 1"));
    // Every report printed, whitespace squeezed.
    QStringList pages() const;
    static QString amount(double value);
    // The summary's status line written once, "Report Printed" after the tabs; sections 1 to
    // count on one page each; the texts shown and not shown on the first. Returns the
    // pages and forgets them for the next print.
    QStringList expectSections(const QString& log, const QString& printedLine, int count,
                               const std::vector<const char*>& shown, const std::vector<const char*>& hidden);
    // A logon group the summary does not serve, and then a scope without rows: their
    // status lines ("<display name><tabs> - ..."), nothing printed.
    void expectNothingPrinted(int formNo, const QString& lineStart, const QString& emptyingSql);
    // A column's grand totals on the page: the sums of its E and H fields' sources over the
    // table's rows matching the condition, and of both; whole numbers without decimals.
    void expectTotals(const QString& page, int column, const QString& table, const QString& e, const QString& h,
                      const QString& condition, bool whole = false);
    // The E, H and T rows of a page's grand totals, a value per column.
    static std::vector<QStringList> grandTotals(const QString& page);
};
