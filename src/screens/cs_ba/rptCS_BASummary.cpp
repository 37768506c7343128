/*
 * Builds the summary report of a user group by adding its bands in printing order: headers from
 * the outermost group inwards, the detail, then the footers back outwards. The group number picks
 * the report's name, the column positions and the band structure. levelKeys() and levelNames()
 * describe the grouping the data needs for those bands, so a level added or removed in one has to
 * be changed in the others. Small lambdas in the constructor place the key fields, the six values
 * and the total lines alike in each layout.
 */
#include "screens/cs_ba/rptCS_BASummary.h"

#include "printing/SummaryLayout.h"

namespace {

constexpr int kRow = SummaryBands::kRowHeight;
constexpr int kValueWidth = 1152;
const QString kAmount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kTotalCaption = QStringLiteral("Total ADA and Classroom based ADA");

// The left edges of the six value columns. The narrowest step is 1152, equal to kValueWidth: for
// group 2 the second column runs from 8064 to 9216, where the third begins. A wider value box
// would overlap its neighbour there.
std::vector<int> valueLefts(int group)
{
    if (group == 2)
        return {6768, 8064, 9216, 10512, 11664, 12960};
    if (group == 4)
        return {6192, 7632, 9072, 10512, 11952, 13392};
    return {6768, 8064, 9360, 10656, 11952, 13248};
}

QString field(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

QString rptCS_BASummary::designer(int userGroup)
{
    switch (userGroup) {
    case 2: return QStringLiteral("rptCSBACOUNTYSUMMARY_11");
    case 3: return QStringLiteral("rptCS_BASUMMARY_11");
    case 4: return QStringLiteral("rptCS_BACHARTERSUMMARY_11");
    default: return {};
    }
}

const QStringList& rptCS_BASummary::valueFields()
{
    // The order is that of the columns: the constructor takes name and left edge by the same
    // index, so this list needs an entry for each left edge. The names also become part of the
    // control names, as in sumADA_TOT.
    static const QStringList fields{QStringLiteral("ADA_TOT"),      QStringLiteral("classada"),
                                    QStringLiteral("SpEdRegADA"),   QStringLiteral("ClassADASpEd"),
                                    QStringLiteral("ExtyrADA"),     QStringLiteral("ClassADAExtYr")};
    return fields;
}

std::vector<QStringList> rptCS_BASummary::levelKeys(int userGroup)
{
    // Each level repeats the keys of year, period and county, so rows of different periods or
    // counties do not fall into one group.
    const QStringList year{field("FISCAL_YEAR"), field("PERIOD_ID"), field("COUNTY_ID")};
    const QStringList county = year + QStringList{field("COUNTY_NAME")};
    const QStringList district = year + QStringList{field("SCHOOL_DISTRICT_ID"), field("SCHOOL_DISTRICT_NAME")};
    // SCHOOL_DISTRICT_ID is part of this key because one county of residence can occur under
    // several districts. Residents of county 19 in two districts make two groups, each with its
    // own sums.
    const QStringList resCounty = year + QStringList{field("SCHOOL_DISTRICT_ID"), field("RES_COUNTY_ID"), field("RES_COUNTY_NAME")};
    const QStringList resDistrict = resCounty + QStringList{field("RES_SCHOOL_DISTRICT_ID"), field("RES_SCHOOL_DISTRICT_NAME")};
    // The charter layout has one level, the county of residence within a school; its districts of
    // residence print as detail rows.
    if (userGroup == 4)
        return {year + QStringList{field("SCHOOL_DISTRICT_ID"), field("SCHOOL_ID"), field("RES_COUNTY_ID"), field("RES_COUNTY_NAME")}};
    return {county, district, resCounty, resDistrict};
}

QStringList rptCS_BASummary::levelNames(int userGroup)
{
    // Names pair with levelKeys() by position, not by meaning: District comes first and so belongs
    // to the county keys, and the last name belongs to the district of residence.
    if (userGroup == 2)
        return {field("District"), field("ResCounty"), field("ResDist_Grouping"), field("ResDist")};
    if (userGroup == 3)
        return {field("District"), field("ResCounty"), field("ResDistrict_Grouping"), field("ResDistrict")};
    return {field("Charter")};
}

rptCS_BASummary::rptCS_BASummary(int userGroup) : Report(designer(userGroup))
{
    setOrientation(QPageLayout::Landscape);
    setMargin(360);
    const ReportFont plain = SummaryBands::plain();
    const ReportFont bold = SummaryBands::bold();
    const std::vector<int> lefts = valueLefts(userGroup);

    std::vector<std::pair<QString, QRect>> headings;
    // The codes are counted from the column's position, so they agree with valueFields() just as
    // long as its order is A-1 to A-6.
    for (size_t c = 0; c < lefts.size(); ++c)
        headings.push_back({QStringLiteral("A-%1").arg(c + 1), {lefts[c], 1400, kValueWidth, kRow}});

    // The six values of the band's row, or their sums over its rows; after a caption or key fields.
    auto values = [&](ReportSection& s, int top, bool sum, const ReportFont& font) {
        for (size_t c = 0; c < lefts.size(); ++c) {
            const QString& f = valueFields().at(int(c));
            ReportControl& v = s.addField((sum ? QStringLiteral("sum") : QStringLiteral("txt")) + f,
                                          {lefts[c], top, kValueWidth, kRow}, f, font, Qt::AlignRight);
            v.format = kAmount;
            if (sum)
                v.aggregate = ReportControl::Aggregate::Sum;
        }
    };
    // The id takes 700 from the left edge and the name starts 800 from it. Without an idFormat the
    // id prints unformatted; with "00" county 7 prints as 07.
    auto keys = [&](ReportSection& s, int left, const char* id, const char* name, const QString& idFormat = {}) {
        s.addField(QStringLiteral("txt") + field(id), {left, 30, 700, kRow}, field(id), bold).format = idFormat;
        s.addField(QStringLiteral("txt") + field(name), {left + 800, 30, 4800, kRow}, field(name), bold);
    };
    // Both rules run from the left edge of the first value to the right edge of the last. The
    // height set at the end replaces the 0 the footers are created with.
    auto total = [&](ReportSection& s, const QString& caption) {
        s.addLine(QStringLiteral("LineAbove"), {lefts.front(), 0, lefts.back() + kValueWidth - lefts.front(), 15});
        s.addLabel(QStringLiteral("lblTotal"), {600, 60, 5000, kRow}, caption, bold);
        values(s, 60, true, bold);
        s.addLine(QStringLiteral("LineBelow"), {lefts.front(), 60 + kRow + 30, lefts.back() + kValueWidth - lefts.front(), 15});
        s.setHeight(60 + kRow + 120);
    };
    auto header = [&](const QString& name, int height) -> ReportSection& {
        return addSection(ReportSection::Kind::GroupHeader, name, height);
    };
    auto footer = [&](const QString& name, int height) -> ReportSection& {
        return addSection(ReportSection::Kind::GroupFooter, name, height);
    };
    const QString two = QStringLiteral("00");
    // Height of a band with one row: 30 above the boxes and 30 below.
    const int line = kRow + 60;

    addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section2"), 0);
    SummaryBands::title(*this, headings);
    if (userGroup == 2) {
        ReportSection& coe = header(QStringLiteral("COE_Header"), line);
        coe.addField(QStringLiteral("txtCOUNTY_ID"), {0, 30, 700, kRow}, field("COUNTY_ID"), bold).format = two;
        // The county level keeps its band but prints nothing.
        coe.setVisible(false);
        keys(header(QStringLiteral("District_Header"), line), 0, "SCHOOL_DISTRICT_ID", "SCHOOL_DISTRICT_NAME");
        keys(header(QStringLiteral("ResCounty_Header"), line), 300, "RES_COUNTY_ID", "RES_COUNTY_NAME", two);
        ReportSection& resDistrict = header(QStringLiteral("ResDist_Grouping_Header"), line);
        keys(resDistrict, 600, "RES_SCHOOL_DISTRICT_ID", "RES_SCHOOL_DISTRICT_NAME");
        // The sums stand in the group's header, so the line with the district of residence already
        // carries its figures and the detail below can stay hidden.
        values(resDistrict, 30, true, plain);
        addSection(ReportSection::Kind::Detail, QStringLiteral("ResDist_Detail"), 0).setVisible(false);
        footer(QStringLiteral("ResDist_Grouping_Footer"), 0);
        footer(QStringLiteral("ResCounty_Footer"), 0);
        total(footer(QStringLiteral("District_Footer"), 0), kTotalCaption);
        footer(QStringLiteral("COE_Footer"), 0);
    } else if (userGroup == 3) {
        keys(header(QStringLiteral("Section4"), line), 0, "COUNTY_ID", "COUNTY_NAME", two);
        keys(header(QStringLiteral("Section6"), line), 0, "SCHOOL_DISTRICT_ID", "SCHOOL_DISTRICT_NAME");
        keys(header(QStringLiteral("Section8"), line), 300, "RES_COUNTY_ID", "RES_COUNTY_NAME", two);
        // An empty header for the district of residence level; its names and sums print in the
        // footer, Section11.
        header(QStringLiteral("Section10"), 0);
        ReportSection& detail = addSection(ReportSection::Kind::Detail, QStringLiteral("Section3"), line);
        values(detail, 30, false, plain);
        // The single rows are laid out but not printed; the footer Section11 prints their sums in
        // one line per district of residence.
        detail.setVisible(false);
        ReportSection& resDistrict = footer(QStringLiteral("Section11"), line);
        keys(resDistrict, 600, "RES_SCHOOL_DISTRICT_ID", "RES_SCHOOL_DISTRICT_NAME");
        values(resDistrict, 30, true, plain);
        ReportSection& resCounty = footer(QStringLiteral("Section9"), line);
        values(resCounty, 30, true, plain);
        resCounty.setVisible(false);
        total(footer(QStringLiteral("Section7"), 0), kTotalCaption);
        // This footer closes the outermost level, so its sums run over the districts of the
        // county.
        total(footer(QStringLiteral("Section5"), 0), QStringLiteral("Grand Total"));
    } else {
        // The layout of group 4, where the detail itself prints, with each row's own values
        // instead of sums.
        keys(header(QStringLiteral("Section4"), line), 0, "RES_COUNTY_ID", "RES_COUNTY_NAME", two);
        ReportSection& detail = addSection(ReportSection::Kind::Detail, QStringLiteral("Section3"), line);
        keys(detail, 300, "RES_SCHOOL_DISTRICT_ID", "RES_SCHOOL_DISTRICT_NAME");
        values(detail, 30, false, plain);
        total(footer(QStringLiteral("Section5"), 0), kTotalCaption);
    }
    SummaryBands::footer(*this, 1, QString());
    // The label is created by SummaryBands::footer, so its caption can be replaced only after that
    // call.
    control(QStringLiteral("Sec45"), QStringLiteral("lblPage")).setCaption(QStringLiteral("Page %p of %P"));
    // In the other two layouts Section3 is already the detail band, so their report footer needs
    // another name.
    addSection(ReportSection::Kind::ReportFooter, userGroup == 2 ? QStringLiteral("Section3") : QStringLiteral("Sect65"), 0);
}
