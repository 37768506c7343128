#pragma once

#include "data/Recordset.h"

#include <QString>

class clsGlobalParam;
class Database;
class Report;

// The common header of the entry-form reports: title block, charter funding
// line, certificate line and the LEA identity, from the report's first data
// row or, for the ROC/P and allocation forms, from the global parameter object.
class ReportHeader {
public:
    struct Result {
        QString charterHeading; // the form name with its funding line, or empty
        Recordset status;       // the form's status row, when it could be read
        QString failure;        // why the certificate line or identity could not be read, or empty
    };

    // A failure while reading the certificate line or the identity is caught
    // once, kept in the result for the caller to tell, and the identity is
    // written again by the fallback rules; a failure there goes to the caller.
    static Result apply(Report& report, Recordset& data, const QString& formCode, const clsGlobalParam& caller,
                        Database& db);

    // The funding line under a title: "" for a null or blank type, otherwise
    // " Direct Funded Charter School -- Yes" for exactly "D", else "-- No".
    static QString withFundingLine(const QString& title, const QVariant& fundingType);
};
