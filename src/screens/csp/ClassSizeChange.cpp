/*
 * Runs the writes, dates and status update in one transaction, and puts the caller's parameters
 * back by hand on failure, since a rollback covers just the database.
 */
#include "screens/csp/ClassSizeChange.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "framework/FormClose.h"

void ClassSizeChange::run(Database& db, clsGlobalParam& param, Kind kind, const std::function<void()>& writes)
{
    const clsGlobalParam before = param;
    try {
        Transaction tx(db);
        writes();
        const QDateTime now = QDateTime::currentDateTime();
        param.LastModifiedDate = now;
        param.EditCheckDate = now;
        if (kind == Kind::Save) {
            param.NumError = 0;
            param.NumWarning = 0;
        }
        FormClose::KeyRowsAndWriteStatus(param);
        tx.commit();
    } catch (...) {
        // The transaction has already been destroyed uncommitted at this point.
        param = before;
        throw;
    }
}
