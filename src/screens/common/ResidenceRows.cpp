/*
 * Supplies the callbacks for screens whose rows are keyed by county and district of residence.
 * steps() binds them to one description: choosing keys for a new row, taking a shown row into the
 * screen's parameters, and naming a new row. The names and grade spans come from one district
 * lookup by year, county and district.
 */
#include "screens/common/ResidenceRows.h"

#include "app/clsGlobalParam.h"
#include "data/Recordset.h"
#include "editcheck/NewRecShared.h"
#include "editcheck/frmNewRec.h"
#include "framework/ResidenceLookups.h"

#include <QApplication>

QVariantList ResidenceRows::choose(const QString& table, const clsGlobalParam& screen)
{
    NewRecShared& shared = newRecShared();
    // The dialog hands its choice back through this shared record. Zeroing both ids first keeps a
    // pair from an earlier call from being returned as a new choice.
    shared.NewRecCountyId = 0;
    shared.NewRecDistrictId = 0;
    shared.NewRecTable = table;
    {
        // The inner block destroys the dialog before the table name is cleared.
        frmNewRec dialog(screen, QApplication::activeWindow());
        dialog.exec();
    }
    shared.NewRecTable.clear();
    if (shared.NewRecCountyId > 0 && shared.NewRecDistrictId > 0)
        return {shared.NewRecCountyId, shared.NewRecDistrictId};
    return {};
}

QStringList ResidenceRows::keys()
{
    return {QStringLiteral("RES_COUNTY_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID")};
}

void ResidenceRows::applyGradeSpan(clsGlobalParam& screen, Database& db)
{
    // The comparison is case-sensitive and takes either spelling as unified.
    const bool unified = screen.DistrictType == QLatin1String("UNIF") || screen.DistrictType == QLatin1String("UNIFIED");
    const int county = unified ? screen.RescountyId : screen.CountyID;
    const int district = unified ? screen.ReschdistId : screen.DistrictID;
    if (const auto d = ResidenceLookups::district(db, screen.ReportYear, county, district)) {
        screen.GradeEditLow = d->lowestGrade;
        screen.GradeEditHigh = d->highestGrade;
    }
}

void ResidenceRows::applyResidenceSpan(clsGlobalParam& screen, Database& db)
{
    const auto d = ResidenceLookups::district(db, screen.ReportYear, screen.RescountyId, screen.ReschdistId);
    screen.GradeEditLow = d ? d->lowestGrade : 0;
    screen.GradeEditHigh = d ? d->highestGrade : 0;
}

void ResidenceRows::nameNewRow(Recordset& rows, Database& db, const QStringList& nameColumns)
{
    const int year = rows.value(QStringLiteral("FISCAL_YEAR")).toInt();
    const int county = rows.value(QStringLiteral("RES_COUNTY_ID")).toInt();
    const int district = rows.value(QStringLiteral("RES_SCHOOL_DISTRICT_ID")).toInt();
    // Without a match both name columns keep what they hold.
    if (const auto d = ResidenceLookups::district(db, year, county, district)) {
        rows.setValue(nameColumns.value(0), d->countyName);
        rows.setValue(nameColumns.value(1), d->name);
    }
}

RowSteps ResidenceRows::steps(const ScreenDescription& description, Span span)
{
    RowSteps s;
    // The lambdas capture copies of the table name and the name columns, so they stay valid after
    // the description is gone.
    const QString table = description.table;
    s.chooseKeys = [table](const clsGlobalParam& screen) { return choose(table, screen); };
    s.rowShown = [span](clsGlobalParam& screen, const QVariantList& keys, Database& db) {
        // The keys stand in the order of keys(), county first; a missing one becomes 0. Both must
        // be stored before the span functions run, because those read them back from the screen.
        // Span::Lea matches neither branch below and leaves the grade limits as they are.
        screen.RescountyId = keys.value(0).toInt();
        screen.ReschdistId = keys.value(1).toInt();
        const auto d = ResidenceLookups::district(db, screen.ReportYear, screen.RescountyId, screen.ReschdistId);
        screen.ResCountyName = d ? d->countyName : QString();
        screen.ResDistName = d ? d->name : QString();
        if (span == Span::UnifiedResidence)
            applyGradeSpan(screen, db);
        else if (span == Span::Residence)
            applyResidenceSpan(screen, db);
    };
    s.newRow = [names = description.residenceNames](Recordset& rows, Database& db) { nameNewRow(rows, db, names); };
    return s;
}
