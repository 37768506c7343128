#pragma once

#include "mainwindow/SqlQuery.h"

#include <QList>
#include <QString>

class clsGlobalParam;

// The forms grid's queries: the forms of the LEA in work for the period with
// their status, and the offer flag and list caption of the current view.
class FormsQuery {
public:
    struct Offer {
        QString flag;    // catalogue column: SCHD, COE, CHARTER or SELPA
        QString caption; // caption of the LEA list
    };
    static Offer offer(int logonGroup, int userGroup, int districtId);

    struct Options {
        QList<int> formNos; // empty: the forms of the view
        QString category;   // empty: every category
        bool correctedP2 = false;
        bool yearOffered = true; // false when the catalogue has no year column
    };
    // Whether any catalogue form would need a status row (the pre-query).
    static SqlQuery preQuery(const clsGlobalParam& g, const Options& o);
    // The eighteen-column list.
    static SqlQuery list(const clsGlobalParam& g, const Options& o);
    // "FY_2003"
    static QString yearColumn(int year);
};
