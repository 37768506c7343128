/*
 * Reads, adds, changes and deletes one form's note through a recordset held between calls.
 * RefreshData fills notes_ and the other note methods work on its current row, so it comes first
 * when the parameter object moves to another LEA, period or form. Changes are made in the
 * recordset and then sent by clsDataAccess::writeBack; when that throws, the pending change is
 * cancelled and the error passed on. formHasRows stands apart and queries the form's own table.
 */
#include "editcheck/FormNoteStore.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/LeaKey.h"

#include <QStringList>
#include <algorithm>

namespace {

const QStringList& districtLevelForms()
{
    static const QStringList forms{
        "COUNTYREVENUELIMITFORMO", "BASICAID",         "SELPAADAALLOC",    "ATTCOECCSE",
        "ATTCOE",                  "SPEDTAXALLOC",     "TAXMISC",          "TAX",
        "CHARTERREVENUELIMITK12",  "DISTRICTLIMITK12", "ROCPSCHOOLREVLOCAL", "ROCPLOCAL",
        "ROCPSCHOOL",              "SE_RURUV_ROCPH",   "HIGHRISKYOUTH",    "GATE",
        "ATT_SD_SUPP",             "ATT_SD_BS",        "ATT_SD",           "BRL_SD_CSP_NEW",
        "BRL_SD_NSCHS_ADA",        "BRL_SD_NSHS_ADA",  "BRL_SD_NSES_ADA"};
    return forms;
}

} // namespace

bool FormNoteStore::isDistrictLevelForm(const QString& formName)
{
    return districtLevelForms().contains(formName.trimmed(), Qt::CaseInsensitive);
}

void FormNoteStore::RefreshData()
{
    // param_ is a reference, so the caller's object changes too: 0 becomes 1 and 7 becomes 3.
    param_.ReportPeriod = std::clamp(param_.ReportPeriod, 1, 3);
    notes_ = clsDataAccess::read(db_, "SELECT * FROM DARV_FORM_NOTES WHERE " + LeaKey::rowClause() + " AND FORM_NAME = ?",
                                 LeaKey::of(param_).rowValues() << param_.formname);
    if (hasNote())
        notes_.MoveFirst();
}

QString FormNoteStore::note() const
{
    return hasNote() ? notes_.value(QStringLiteral("FORM_NOTE")).toString() : QString();
}

bool FormNoteStore::formHasRows()
{
    // The table name is joined into the SQL text, where it cannot be a bound value, so it goes
    // through requireTable first.
    const QString table = db_.requireTable(param_.formname);
    const bool bySchool = !isDistrictLevelForm(param_.formname);
    return db_.scalar("SELECT COUNT(*) FROM " + table + " WHERE " + LeaKey::clause(bySchool),
                      LeaKey::of(param_).values(bySchool))
               .toInt() > 0;
}

void FormNoteStore::save(const QString& text)
{
    // With no note held, reads once more before adding, so a note stored since the last read is
    // updated instead of added twice.
    if (!hasNote()) {
        RefreshData();
        if (!hasNote())
            notes_.AddNew();
    }
    notes_.setValue("COUNTY_ID", param_.CountyID);
    notes_.setValue("SCHOOL_DISTRICT_ID", param_.DistrictID);
    notes_.setValue("SCHOOL_ID", param_.SchoolId);
    notes_.setValue("FISCAL_YEAR", param_.ReportYear);
    notes_.setValue("PERIOD_ID", param_.ReportPeriod);
    notes_.setValue("FORM_NAME", param_.formname);
    notes_.setValue("FORM_NOTE", text);
    try {
        clsDataAccess::writeBack(db_, notes_);
    } catch (...) {
        // Drops the unsaved edit so that notes_ does not carry it into a later save.
        notes_.CancelBatch();
        throw;
    }
}

void FormNoteStore::remove()
{
    if (!hasNote())
        return;
    notes_.Delete();
    try {
        clsDataAccess::writeBack(db_, notes_);
    } catch (...) {
        notes_.CancelBatch();
        throw;
    }
}
