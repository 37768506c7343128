/*
 * Decides whether a block-grant row may be saved or checked, and handles the allocation rows
 * deleted with it. A refusal is a message for the user, and an empty string means go ahead. Tests
 * run in order and stop at the first failure, so their order decides which message is shown. The
 * delete question counts with the same key clause that the delete uses, so both cover the same
 * rows.
 */
#include "screens/att_cs_bg_coe/CountyBlockGrantRules.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "framework/StatusStore.h"
#include "screens/charter/PriorPeriodPrerequisite.h"

namespace {

const QString kAllocation = QStringLiteral("AttCsBgCoeAda");

} // namespace

namespace CountyBlockGrantRules {

QString refusal(const CharterEntry& e, const LeaKey& key, Database&)
{
    if (!e.firstYearYes && !e.firstYearNo)
        return QStringLiteral("Please respond to the question  Is this Charter School in its First Year of Operation?");
    if (const QString ceased = CharterEntryRules::ceasedDaysRefusal(e); !ceased.isEmpty())
        return ceased;
    if (const QString date = CharterEntryRules::dateRefusal(e); !date.isEmpty())
        return date;
    if (key.period == 3 && !e.days.singleTrack && !e.days.multiTrack)
        return QStringLiteral("Please select a track");
    return {};
}

QString checkRefusal(const clsGlobalParam& screen, bool multiTrack, Database& db)
{
    if (const QString prior = PriorPeriodPrerequisite::refusal(screen, db); !prior.isEmpty())
        return prior;
    if (screen.ReportPeriod != 3 || !multiTrack)
        return {};
    // Only this local key moves to period 2; the screen's own parameters keep period 3.
    LeaKey p2 = LeaKey::of(screen);
    p2.period = 2;
    const Recordset row = StatusStore(db).read(p2);
    // A missing P-2 status row lets the check run. Only a row that exists with a null NUM_RECORD
    // refuses it.
    if (row.RecordCount() == 0 || !row.value(QStringLiteral("NUM_RECORD")).isNull())
        return {};
    return QStringLiteral("Data not available for second period. No data should be reported in the tracks.\r\n"
                          "Cannot process edit check(s) now.");
}

void deleteAllocation(Database& db, const LeaKey& key)
{
    db.execute("DELETE FROM " + db.requireTable(kAllocation) + " WHERE " + LeaKey::rowClause(), key.rowValues());
}

QString deleteQuestion(const LeaKey& key, Database& db)
{
    const bool allocated =
        db.scalar("SELECT COUNT(*) FROM " + db.requireTable(kAllocation) + " WHERE " + LeaKey::rowClause(),
                  key.rowValues())
            .toInt() > 0;
    const QString question = QStringLiteral("Do you really want to delete?");
    return allocated ? QStringLiteral("This will delete the ADA allocation.\r\n") + question : question;
}

} // namespace CountyBlockGrantRules
