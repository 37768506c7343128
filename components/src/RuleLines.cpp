/*
 * Turns arrays of form lines into the columns, totals and checks of a table. The functions append
 * to lists owned by the caller, which carries them from the line builders to addCharterChecks.
 * Pairs are told by position: an even index is a whole, the odd index after it is its
 * classroom-based part.
 */
#include "RuleLines.h"

#include <limits>

// Pads the number to two digits so that text order follows line order: "C-3" becomes "C-03" and
// comes before "C-10". A line without a dash is padded as a whole, since the dash position is then
// -1 and the left part is empty.
QString lineSort(const QString& line)
{
    const qsizetype dash = line.indexOf('-');
    return line.left(dash + 1) + line.mid(dash + 1).rightJustified(2, '0');
}

void addLine(TableRules& t, const Line& l, QStringList& elementary, QStringList& high)
{
    if (l.elementary) {
        t.columns.push_back({l.elementary, l.line, lineSort(l.line), 1, l.caption});
        elementary << l.elementary;
    }
    if (l.high) {
        t.columns.push_back({l.high, l.line, lineSort(l.line), 2, l.caption});
        high << l.high;
    }
}

void addSection(TableRules& t, std::span<const Line> lines, const Line (&totals)[2], QStringList& ada,
                QStringList& classroomPairs)
{
    QStringList elementary[2], high[2]; // [0] the lines, [1] their classroom-based parts
    // An odd line is always paired with the one before it on the same side, so a part with a
    // column on one side needs a whole with a column there too.
    for (size_t i = 0; i < lines.size(); ++i) {
        addLine(t, lines[i], elementary[i % 2], high[i % 2]);
        if (i % 2 == 1)
            for (const char* const Line::*side : {&Line::elementary, &Line::high})
                if (lines[i].*side)
                    classroomPairs << lines[i].*side << lines[i - 1].*side;
    }
    QStringList totalColumns;
    for (const Line& l : totals)
        addLine(t, l, totalColumns, totalColumns);
    // The total names are used without a null test, so both total lines must have both columns.
    t.totals.push_back({totals[0].elementary, elementary[0]});
    t.totals.push_back({totals[0].high, high[0]});
    t.totals.push_back({totals[1].elementary, elementary[1]});
    t.totals.push_back({totals[1].high, high[1]});
    // The totals are paired as well, so a classroom-based total above the full total gives a
    // finding of its own.
    classroomPairs << totals[1].elementary << totals[0].elementary << totals[1].high << totals[0].high;
    ada << elementary[0] << elementary[1] << high[0] << high[1] << totalColumns;
}

void addHours(TableRules& t, std::span<const Line> lines, const Line& total, QStringList& values)
{
    QStringList elementary, high;
    for (const Line& l : lines)
        addLine(t, l, elementary, high);
    // The total's columns go straight to values and stay out of elementary and high, which are the
    // parts of the sums.
    addLine(t, total, values, values);
    t.totals.push_back({total.elementary, elementary});
    t.totals.push_back({total.high, high});
    values << elementary << high;
}

namespace {

// The column is only the ending of a name: track "B" and "KADA" give "BKADA". The order of whole,
// then part must hold, because addDaysPage pairs by odd index.
const struct {
    const char* line;
    const char* caption;
    const char* column;
} kTrackLines[] = {
    {"C-3", "Kindergarten", "KADA"},   {"C-4", "Classroom-based Kindergarten", "KClassADA"},
    {"C-5", "Grades 1 - 3", "G1to3ADA"}, {"C-6", "Classroom-based Grades 1 - 3", "G1to3ClassADA"},
    {"C-7", "Grades 4 - 6", "G4to6ADA"}, {"C-8", "Classroom-based Grades 4 - 6", "G4to6ClassADA"},
    {"C-9", "Grades 7 - 8", "G7to8ADA"}, {"C-10", "Classroom-based Grades 7 - 8", "G7to8ClassADA"},
    {"C-11", "Grades 9 - 12", "G9to12ADA"}, {"C-12", "Classroom-based Grades 9 - 12", "G9to12ClassADA"},
};
const char* const kTracks[] = {"A", "B", "C", "D", "E"};

} // namespace

void addDaysPage(TableRules& t, QStringList& days, QStringList& values, QStringList& classroomPairs)
{
    // This column must be the first in days, because addCharterChecks takes days.front() as the
    // single-track column. The caller should therefore pass an empty list.
    days << QStringLiteral("NumberOfSchDayST");
    t.columns.push_back({days.back(), QStringLiteral("C-1"), lineSort(QStringLiteral("C-1")), 1,
                         QStringLiteral("Number of school days, single track")});
    // Each of the five tracks adds one day column and ten ADA columns. The line names repeat from
    // track to track, so only the caption tells the tracks apart in a finding.
    for (const char* track : kTracks) {
        const QString letter = QString::fromLatin1(track);
        days << letter + QStringLiteral("NumberOfSchDayMT");
        t.columns.push_back({days.back(), QStringLiteral("C-2"), lineSort(QStringLiteral("C-2")), 1,
                             QStringLiteral("Number of school days, track ") + letter});
        for (size_t i = 0; i < std::size(kTrackLines); ++i) {
            const auto& l = kTrackLines[i];
            const QString column = letter + QString::fromLatin1(l.column);
            t.columns.push_back({column, QString::fromLatin1(l.line), lineSort(QString::fromLatin1(l.line)), 1,
                                 QString::fromLatin1(l.caption) + QStringLiteral(", track ") + letter});
            values << column;
            if (i % 2 == 1)
                classroomPairs << column << letter + QString::fromLatin1(kTrackLines[i - 1].column);
        }
    }
}

void addCharterChecks(TableRules& t, const QStringList& values, const QStringList& days,
                      const QStringList& classroomPairs)
{
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    const QString id = t.table.toUpper();
    // Replaces whatever checks the table had, so a form adds its own checks after this call. The
    // table's name must be set before it, as the ids are made from it.
    t.checks = {
        {id + "_NEGATIVE", CheckKind::Range, values, 0, kNoLimit, "E", "%1 (line %2) cannot be negative: %3."},
        {id + "_DAYS", CheckKind::Range, days, 0, 366, "E", "%1 (line %2) of %3 days lies outside 0 to %4 days."},
        {id + "_CLASSROOM", CheckKind::PartAbove, classroomPairs, 0, 0, "E",
         "%1 (line %2) of %3 is above the ADA of %4 it is part of."},
    };
    // With a low of 0, null or 0 days give a finding and 180 days give none.
    CheckRule singleTrackDays{id + "_SINGLE_TRACK", CheckKind::NoneAbove, {days.front()}, 0, kNoLimit, "E",
                              "%1 (line %2): a single-track school must report its school days."};
    singleTrackDays.whenParameter = QStringLiteral("SingleTrack");
    t.checks.push_back(singleTrackDays);
}
