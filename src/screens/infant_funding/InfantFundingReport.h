#pragma once

#include "printing/Report.h"

#include <vector>

// The frame of the three infant funding reports, in Courier New: the page
// header `Section1` (title, county, fiscal year, period, certificate line,
// SELPA name, SELPA AU and LEA between rules) and the page footer `Sec45`
// (agency, product line, version, page and print time), around the detail
// `Detail`, each of whose bands starts a new page.
class InfantFundingReport : public Report {
public:
    static const ReportFont kText;
    static const ReportFont kBold;
    // Lines of a band are this far apart (twips), unless a label wraps.
    static constexpr int kLine = 260;

    // headerShift: twips the header's rows stand lower (the transfer layout's).
    InfantFundingReport(const QString& name, int width, int headerShift = 0);

    // A value of a numbered line, right-aligned in its box over an underline;
    // a money value has "$" before its box.
    struct Cell {
        QString field;
        int left = 0;
        int width = 0;
        QString format;
        bool dollar = false;
    };
    // A numbered line of the detail at top: the label wrapping in its width,
    // the code centred in its column, then the cells, all kept on one page.
    // Gives the next line's top.
    int addNumberedLine(int top, const QString& code, const QString& label, int labelWidth, int codeLeft,
                        const std::vector<Cell>& cells, const ReportFont& font = kText);

    int width() const { return width_; }
    ReportSection& detail() { return section(QStringLiteral("Detail")); }

private:
    int width_;
};
