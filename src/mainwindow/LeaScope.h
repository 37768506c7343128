#pragma once

#include "mainwindow/SqlQuery.h"

#include <QStringList>

class Database;
class clsGlobalParam;

// The LEA grid's query: the open LEAs of the year that the logon group may
// see in the current view. A logon group and view that no rule covers list
// no LEA at all.
class LeaScope {
public:
    // logon: the global parameter object; window: the main window's copy.
    static SqlQuery query(const clsGlobalParam& logon, const clsGlobalParam& window,
                          const QStringList& selpaRegions);
    // True when a rule covers the pair (and its condition).
    static bool covered(const clsGlobalParam& logon);
    // The SELPA regions of a district's SELPA rows; the user's own region
    // when it has none.
    static QStringList selpaRegions(Database& db, int districtId, const QString& ownRegion);
    // Reads the list (regions are looked up only where the scope needs them).
    static SqlQuery build(Database& db, const clsGlobalParam& logon, const clsGlobalParam& window);
};
