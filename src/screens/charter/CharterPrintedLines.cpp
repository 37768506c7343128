/*
 * Builds the lines, headings and pages of the printed forms as plain description values. The small
 * builders each fill one cell, line or heading, and the page builders append them to a page's
 * items in the order they are to appear. Columns are passed on by name only, so no value is read
 * here. The one condition is stored with its line as a function, so the report period counts when
 * that function is called, not when the page is built.
 */
#include "screens/charter/CharterPrintedLines.h"

#include "app/clsGlobalParam.h"

namespace CharterPrintedLines {

ScreenCell cell(const QString& column, bool asText)
{
    ScreenCell c;
    c.column = column;
    c.printedAsText = asText;
    return c;
}

ScreenLine line(const QString& code, const QString& caption, const QString& elementary, const QString& high,
                int decimals)
{
    ScreenLine l;
    l.code = code;
    l.caption = caption;
    l.decimals = decimals;
    // Both cells are made even when a name is empty, so that the second keeps its place: a line
    // with only a high-school column gets an empty cell first.
    l.cells = {cell(elementary), cell(high)};
    return l;
}

ScreenLine valuesLine(const QString& code, const QString& caption, const QStringList& columns, int decimals)
{
    ScreenLine l;
    l.code = code;
    l.caption = caption;
    l.decimals = decimals;
    // One cell for each column in the given order, without fillers: a single column gives one
    // cell, the five tracks give five.
    for (const QString& column : columns)
        l.cells.push_back(cell(column));
    return l;
}

ScreenLine textLine(const QString& caption, const QString& column)
{
    ScreenLine l;
    l.caption = caption;
    l.cells = {cell(column, true)};
    return l;
}

ScreenHeading heading(const QString& caption, const QStringList& columnTitles)
{
    ScreenHeading h;
    h.caption = caption;
    h.columnTitles = columnTitles;
    return h;
}

void addCeaseAndDate(ScreenPage& page)
{
    ScreenLine cease =
        textLine(QStringLiteral("Did the charter school cease operation during the current fiscal year?"),
                 QStringLiteral("CEASE"));
    // The question is not asked at Annual.
    cease.printedWhen = [] { return gGlobal().ReportPeriod != 3; };
    // The page takes a copy of the line, so the condition has to be set before this.
    page.items.push_back(cease);
    addStartDate(page);
}

void addStartDate(ScreenPage& page)
{
    page.items.push_back(
        textLine(QStringLiteral("Enter Date (month, day, year) that instruction commenced"), QStringLiteral("Dater")));
}

ScreenPage daysPage(const QString& codeLetter, int trackAdaDecimals)
{
    ScreenPage days;
    const QString schoolDays = QStringLiteral("Number of school days from July 1 through June 30");
    const QStringList tracks = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                QStringLiteral("E")};
    // The track letter goes in front of the measure: "KADA" gives AKADA, BKADA and so on to EKADA.
    auto ofTracks = [&](const QString& measure) {
        QStringList columns;
        for (const QString& t : tracks)
            columns << t + measure;
        return columns;
    };
    auto code = [&codeLetter](int n) { return codeLetter + QStringLiteral("-%1").arg(n); };
    days.items.push_back(heading(QStringLiteral("Single Track")));
    days.items.push_back(valuesLine(code(1), schoolDays, {QStringLiteral("NumberOfSchDayST")}, kCount));
    days.items.push_back(heading(QStringLiteral("Multi Track")));
    // The waiver has an empty code, so the numbering goes from 1 above it to 2 on the track days.
    days.items.push_back(valuesLine({}, QStringLiteral("SBE Approved waiver"), {QStringLiteral("CHECKSBEAppWa")}, kCount));
    // The track titles stand over the first line of track columns, the days of each track.
    QStringList trackTitles;
    // Titles come from the same list as the columns, so the two stay in the same order.
    for (const QString& t : tracks)
        trackTitles << QStringLiteral("TRACK ") + t;
    days.items.push_back(heading({}, trackTitles));
    days.items.push_back(valuesLine(code(2), schoolDays, ofTracks(QStringLiteral("NumberOfSchDayMT")), kCount));
    days.items.push_back(heading(QStringLiteral("ADA Reported at P-2")));
    // The order of this table fixes the printed codes, as row i gets number i + 3: Kindergarten is
    // 3 and the last row 12. A row put in between renumbers those after it, and the loop's bound
    // of 10 must change with the table.
    const struct {
        const char* caption;
        const char* measure;
    } ada[] = {{"Kindergarten", "KADA"},         {"Classroom-based", "KClassADA"}, {"Grades 1-3", "G1to3ADA"},
               {"Classroom-based", "G1to3ClassADA"}, {"Grades 4-6", "G4to6ADA"}, {"Classroom-based", "G4to6ClassADA"},
               {"Grades 7-8", "G7to8ADA"},       {"Classroom-based", "G7to8ClassADA"}, {"Grades 9-12", "G9to12ADA"},
               {"Classroom-based", "G9to12ClassADA"}};
    for (int i = 0; i < 10; ++i)
        days.items.push_back(valuesLine(code(i + 3), QString::fromLatin1(ada[i].caption),
                                        ofTracks(QString::fromLatin1(ada[i].measure)), trackAdaDecimals));
    return days;
}

} // namespace CharterPrintedLines
