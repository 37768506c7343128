/*
 * Lays out the infant funding allocation report: a detail section for each district and a footer
 * with the SELPA's total. The constructor places everything from top to bottom with a running
 * position, y, which the local helpers for headings, numbered lines and rules move on. Part A
 * compares allocated and operated units, part B lists rates and ratios, and part C shows the
 * entitlements. The amounts are read from fields of the record; the formulas in the labels are
 * printed text and nothing is calculated from them here.
 */
#include "screens/infant_funding/rptInfantFundingAllocation.h"

#include <optional>

namespace {

// The columns must fit the width: operated values run from 8700 to 8700 + 1600 = 10300, inside
// 10410, and allocated values end at 8300, clear of the operated column.
constexpr int kWidth = 10410;
constexpr int kLabel = 5600;
constexpr int kCode = 5700;
constexpr int kAllocated = 6700;
constexpr int kOperated = 8700;
constexpr int kValue = 1600;
// The part after the semicolon formats negative numbers, which print in parentheses: -1234.5 as
// units gives (1,234.50).
const QString kUnits = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kMoney = QStringLiteral("#,##0;(#,##0)");
const QString kRatio = QStringLiteral("#,##0.0000;(#,##0.0000)");

// The six settings: printed label and column stem (operated: the average's stem).
struct Setting {
    // The average columns spell some stems differently, hence the third member. For A-3 the
    // operated field is "P1AllocSDC1NSeOp", made from stem, while the average on A-15 is
    // "P1P2AllocSDC1NseOp", made from averageOperated.
    const char* label;
    const char* stem;
    const char* averageOperated;
};
const Setting kSettings[] = {
    {"Special Day Class (1 Aide) Severe", "SDC1Se", "SDC1SeOp"},
    {"Special Day Class (2 Aides) Severe", "SDC2Se", "SDC2SeOp"},
    {"Special Day Class (1 Aide) Non-Severe", "SDC1NSe", "SDC1NseOp"},
    {"Special Day Class (2 Aides) Non-Severe", "SDC2Nse", "SDC2NseOp"},
    {"Resource Specialist Programs (1 Aide)", "ResSplt", "ResSpltOp"},
    {"Designated Instruction & Services", "DIS", "DISOp"},
};

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

rptInfantFundingAllocation::rptInfantFundingAllocation() : InfantFundingReport(designerName(), kWidth)
{
    ReportSection& s = detail();
    int y = 0;
    // Headings print on the page of the line below them: the first control
    // of the headings waiting for their line.
    std::optional<size_t> headings;
    // Remembers the index of the first waiting heading before its label is added. Further headings
    // leave that index alone, so several in a row stay together as one group. With columns set,
    // the text stops 100 short of the allocated column to leave room for the two titles.
    auto heading = [&](const QString& name, const QString& text, bool columns = false, const ReportFont& font = kBold) {
        if (!headings)
            headings = s.controls().size();
        s.addLabel(name, {0, y, columns ? kAllocated - 100 : kWidth, kLine}, text, font).wordWrap = true;
        if (columns) {
            s.addLabel(name + QStringLiteral("Allocated"), {kAllocated, y, kValue, kLine}, QStringLiteral("Allocated"), kBold,
                       Qt::AlignRight);
            s.addLabel(name + QStringLiteral("Operated"), {kOperated, y, kValue, kLine}, QStringLiteral("Operated"), kBold,
                       Qt::AlignRight);
        }
        y += kLine;
    };
    // Adds the line first and then ties it to the waiting headings, as the line has to exist to be
    // kept with them. The reset lets the next heading start a new group: lblAverage and
    // lblAverageOf both wait for A-13, and A-14 stands alone.
    auto numbered = [&](const QString& code, const QString& label, const std::vector<Cell>& cells,
                        const ReportFont& font = kText) {
        y = addNumberedLine(y, code, label, kLabel, kCode, cells, font);
        if (headings)
            s.keepTogether(*headings);
        headings.reset();
    };
    // Leaves 60 above the line and moves on by 140 in all, so 65 remain below its thickness of 15.
    auto rule = [&](const QString& name) {
        s.addLine(name, {0, y + 60, kWidth, 15});
        y += 140;
    };
    auto units = [](const QString& field) { return Cell{field, kAllocated, kValue, kUnits}; };
    auto operated = [](const QString& field) { return Cell{field, kOperated, kValue, kUnits}; };
    // Amounts use the operated column, so parts B and C print a single column of figures at the
    // right.
    auto money = [](const QString& field) { return Cell{field, kOperated, kValue, kMoney, true}; };

    // The district's identity.
    heading(QStringLiteral("lblEC"), QStringLiteral("[E.C. 56432]"), false, kText);
    s.addField(QStringLiteral("txtActual_County"), {0, y, 500, kLine}, QStringLiteral("Actual_County"), kBold).format =
        QStringLiteral("00");
    s.addField(QStringLiteral("txtSelpaAuDist"), {600, y, 900, kLine}, QStringLiteral("SelpaAuDist"), kBold);
    s.addField(QStringLiteral("txtSchoolDistrictName"), {1600, y, kWidth - 1600, kLine}, QStringLiteral("SchoolDistrictName"),
               kBold)
        .wordWrap = true;
    y += kLine + 60;
    heading(QStringLiteral("lblComparison"), QStringLiteral("Comparison of Units Allocated to Units Operated for all settings"));

    // P-1 and P-2: a setting per line.
    int line = 1;
    for (const char* period : {"P1", "P2"}) {
        // Skipping the first letter of the period turns "P1" into "1", so the heading reads "P-1".
        heading(QStringLiteral("lbl%1").arg(latin(period)), QStringLiteral("P-%1").arg(latin(period + 1)), true);
        for (const Setting& setting : kSettings) {
            // The first setting in P1 gives "P1AllocSDC1Se" for the allocated units and
            // "P1AllocSDC1SeOp" for the operated ones.
            const QString column = latin(period) + QStringLiteral("Alloc") + latin(setting.stem);
            numbered(QStringLiteral("A-%1").arg(line++), latin(setting.label),
                     {units(column), operated(column + QStringLiteral("Op"))});
        }
        rule(QStringLiteral("ln%1").arg(latin(period)));
    }

    // The averages; A-18 has no operated value, A-19 stands in for it.
    heading(QStringLiteral("lblAverage"), QStringLiteral("Average Units"));
    heading(QStringLiteral("lblAverageOf"), QStringLiteral("(P-1 + P-2 Allocated) / 2 vs. (P-1 + P-2 Operated) / 2"), true);
    for (const Setting& setting : kSettings) {
        const QString average = QStringLiteral("P1P2Alloc");
        std::vector<Cell> cells{units(average + latin(setting.stem))};
        if (latin(setting.stem) != QLatin1String("DIS"))
            cells.push_back(operated(average + latin(setting.averageOperated)));
        numbered(QStringLiteral("A-%1").arg(line++), latin(setting.label), cells);
    }
    // The loop has ended with A-18, so these last two numbers are written out. Another setting
    // would shift the earlier numbers, and these codes and the formulas in the labels would have
    // to follow.
    numbered(QStringLiteral("A-19"),
             QStringLiteral("Designated Instruction & Services Full - Time Equivalents (Certified Units + "
                            "(Classified Units * B-12/B-10))"),
             {operated(QStringLiteral("P1P2AllocDISOp"))});
    numbered(QStringLiteral("A-20"), QStringLiteral("TOTAL"),
             {units(QStringLiteral("P1P2TotalAlloc")), operated(QStringLiteral("P1P2TotalOp"))});
    rule(QStringLiteral("lnAverage"));

    // Rates and ratios.
    heading(QStringLiteral("lblRates"), QStringLiteral("Rates & Ratios"));
    // Also used for the entitlements further down, where a line has the same three parts.
    struct Rate {
        const char* heading; // printed above the line, or null
        const char* label;
        const char* field;
    };
    // The position in the table gives the printed number, and labels in parts A, B and C refer to
    // those numbers: "B-6 + B-12" means CYSDCrate and CY1AideRate. A new entry in the middle would
    // leave such references pointing at the wrong lines.
    const Rate rates[] = {
        {nullptr, "Base COLA Amount Increase - Special Day Class", "COLASDC"},
        {nullptr, "Base COLA Amount Increase - Resource Specialist Program", "COLARSP"},
        {nullptr, "Base COLA Amount Increase - Designated Instruction & Services", "COLADIS"},
        {nullptr, "Base COLA Amount -  Aides", "COLAAides"},
        {"Special Day Class Base Rate -", "Prior Year SDC Base Rate", "SDCrate"},
        {nullptr, "SDC Base Rate (B-1 + B-5)", "CYSDCrate"},
        {"Resource Specialist Program Base Rate -", "Prior Year RSP Base Rate", "RSPrate"},
        {nullptr, "RSP Base Rate (B-2 + B-7)", "CYRSPrate"},
        {"Designated Instruction & Services Base Rate -", "Prior Year DIS Base Rate", "DISrate"},
        {nullptr, "DIS Base Rate (B-3 + B-9)", "CYDISrate"},
        {"Aide Base Rate -", "Prior Year Aide Base Rate", "AideRate"},
        {nullptr, "Aide Base Rate 1 (B-4 + B-11)", "CY1AideRate"},
        {nullptr, "Aide Base Rate 2 (B-12 * 2)", "CY2AideRate"},
        {nullptr, "Support Services Ratio (SSR)", "SSR"},
        {nullptr, "Non-Severe Support Services Ratio (NSSSR)", "NSSSR"},
        {nullptr, "Severe Support Services Ratio (SSSR)", "SSSR"},
    };
    line = 1;
    for (const Rate& r : rates) {
        if (r.heading)
            heading(QStringLiteral("lblHeadingB%1").arg(line), latin(r.heading));
        // The first thirteen lines are amounts; B-14 to B-16 are ratios with four decimals. The
        // cell is chosen before the next line raises the number.
        const Cell cell = line <= 13 ? money(latin(r.field)) : Cell{latin(r.field), kOperated, kValue, kRatio};
        numbered(QStringLiteral("B-%1").arg(line++), latin(r.label), {cell});
    }
    rule(QStringLiteral("lnRates"));

    // The entitlements.
    heading(QStringLiteral("lblCalculation"), QStringLiteral("Calculation of Funding for Instructional Personnel Service Units"));
    // Here too the order sets the number, and it agrees with the field names: the eleventh entry
    // prints as C-11 and reads C11.
    const Rate amounts[] = {
        {"Special Day Class Severe Units",
         "Special Day Class (1 Aide) - Severe Infant Units (Use lesser of the average units of P1 and P2 Allocated vs "
         "Operated) Lesser of A-13 * (B-6 + B-12)",
         "C1"},
        {nullptr,
         "Special Day Class (2 Aides) - Severe Infant Units (Use Lesser of the average units of P1 and P2 Allocated Vs "
         "Operated) Lesser of A-14 * (B-6 + B-13)",
         "C2"},
        {nullptr, "Sub-Total SDC Severe Infant Entitlement      (C-1 + C-2)", "C3"},
        {nullptr, "Severe Support Services Entitlement (C-3 * B-16)", "C4"},
        {nullptr, "TOTAL SDC Severe Entitlement (C-3 + C-4)", "C5"},
        {"Special Day Class Non-Severe Units",
         "Special Day Class (1 Aide) - Non - Severe Infant Units (Use lesser of the average units of P1 and P2 Allocated "
         "vs Operated) Lesser of A-15 * (B-6 + B-12)",
         "C6"},
        {nullptr,
         "Special Day Class (2 Aides) - Non - Severe Infant Units (Use Lesser of the average units of P1 and P2 Allocated "
         "Vs Operated) Lesser of A-16 * (B-6 + B-13)",
         "C7"},
        {nullptr, "Sub-Total SDC Non - Severe Infant Entitlement          (C-6 + C-7)", "C8"},
        {nullptr, "Non Severe Support Services Entitlement (C-8 * B-15)", "C9"},
        {nullptr, "TOTAL SDC Non-Severe Entitlement (C-8 + C-9)", "C10"},
        {"Resource Specialist Program Units",
         "Resource Specialist Program (1 Aide) - Unit Calculation (Use lesser of the average units of P1 and P2 "
         "Allocated vs Operated) Lesser of A-17 * (B-8 + B-12)",
         "C11"},
        {nullptr, "Non Severe Support Services Entitlement (C-11 * B-15)", "C12"},
        {nullptr, "TOTAL RSP Entitlement (C-11 + C-12)", "C13"},
        {"Designated Instruction & Services Units",
         "Designated Instruction & Services Units Calculation (DIS FTE for Classified Employees converted when averaging "
         "P1/P2 DIS Operated Units) Lesser of A-18 or A-19 * B-10",
         "C14"},
        {nullptr, "Non Severe Support Services Entitlement (C-14 * B-15)", "C15"},
        {nullptr, "TOTAL DIS Entitlement (C-14 + C-15)", "C16"},
        {nullptr, "Total State Infant Program Entitlement (C-5 + C-10 + C-13 + C-16)", "C17"},
    };
    line = 1;
    for (const Rate& a : amounts) {
        if (a.heading)
            heading(QStringLiteral("lblHeadingC%1").arg(line), latin(a.heading));
        // The number is used twice in this call, for the code and for the bold total on C-17, so
        // it is raised in a separate statement; the order in which arguments are evaluated isn't
        // fixed.
        numbered(QStringLiteral("C-%1").arg(line), latin(a.label), {money(latin(a.field))}, line == 17 ? kBold : kText);
        ++line;
    }
    rule(QStringLiteral("lnEnd"));
    // Only now is y final, so the height can't be set any earlier.
    s.setHeight(y);

    // The SELPA's total after the last district.
    ReportSection& total = addSection(ReportSection::Kind::ReportFooter, QStringLiteral("ReportFooter"), 2 * kLine + 60);
    total.addLabel(QStringLiteral("lblSummary"), {0, 60, 3000, kLine}, QStringLiteral("SUMMARY"), kBold);
    total.addLabel(QStringLiteral("lblTotal"), {0, 60 + kLine, kLabel, kLine}, QStringLiteral("Total SELPA Infant Program Entitlement"),
                   kBold);
    // Ends 50 before the total, at kOperated - 200 + 150, so the sign stands just left of the
    // figure's box.
    total.addLabel(QStringLiteral("lblDollarTotal"), {kOperated - 200, 60 + kLine, 150, kLine}, QStringLiteral("$"), kBold);
    ReportControl& sum = total.addField(QStringLiteral("txtTotal"), {kOperated, 60 + kLine, kValue, kLine},
                                        QStringLiteral("C17"), kBold, Qt::AlignRight);
    sum.format = QStringLiteral("#,##0");
    // Adds up C17, the entitlement on the last line of each district, over the whole report.
    sum.aggregate = ReportControl::Aggregate::Sum;
}
