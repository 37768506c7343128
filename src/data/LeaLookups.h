#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariant>
#include <optional>

class Database;

// The global fields the lookups read (always of the global parameter object).
struct LookupScope {
    int FormNo = 0;
    int CountyID = 0;
    int DistrictID = 0;
    int ReportYear = 0;
    int ReportPeriod = 0;
    int UserGroup = 0;
    int RocpId = 0;
    QString DistrictType;
};

// The pick lists of counties, districts, schools, SELPAs and ROC/Ps, each
// chosen by the form in work. Lists marked optional give no recordset when
// they are empty. Arguments that must be whole numbers are refused with
// DbError otherwise; every value reaches SQL as a bound parameter.
class LeaLookups {
public:
    LeaLookups(Database& db, LookupScope scope) : db_(db), scope_(std::move(scope)) {}

    Recordset getRS_CountyList();
    Recordset getRS_Counties();
    Recordset getRS_Districts(const QVariant& county);
    std::optional<Recordset> getRS_DistrictsHE(const QVariant& county);
    std::optional<Recordset> getRS_DistrictsHigh(const QVariant& county);
    std::optional<Recordset> getRS_DistrictsNSCHS(const QVariant& county);
    std::optional<Recordset> getRS_SELPADistricts(const QString& region, bool withAllocation);
    std::optional<Recordset> getRS_SELPAAus(const QString& region);
    Recordset getRS_ROCPCounties(bool smallOnly);
    Recordset getRS_DistrictsForCOETax(const QVariant& county);
    Recordset getRS_DistrictsForROCP(const QVariant& rocp, int formNo);
    Recordset getRS_SchoolForROCP(const QVariant& district, const QVariant& rocp);

private:
    class Query;
    Recordset run(const Query& q);
    std::optional<Recordset> nonEmpty(const Query& q);
    std::optional<Recordset> schoolList(const QString& condition);

    Database& db_;
    LookupScope scope_;
};
