/*
 * Gives out the one shared state object and works out the data paths from it. MDBFile chooses by
 * ReconciliationMode between the reconciled file and the registered one, and each of those has a
 * default inside a Data folder.
 */
#include "app/clsGlobalParam.h"

#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

clsGlobalParam& gGlobal()
{
    static clsGlobalParam instance;
    return instance;
}

QString clsGlobalParam::fiscalYearText(int year)
{
    // The remainder and zero fill keep two digits: 1999 gives "FY 1999-00".
    return QStringLiteral("FY %1-%2").arg(year).arg((year + 1) % 100, 2, 10, QChar('0'));
}

void clsGlobalParam::CopyTo(clsGlobalParam& aGP) const
{
    // The whole-object assignment below overwrites these four too, so aGP's own values are saved
    // first and put back afterwards.
    const qint32 certKey = aGP.CertKey;
    const bool selpaAu = aGP.bSelpaAu;
    const bool differentSelpa = aGP.bDifferentSelpaLocation;
    const int auCounty = aGP.AuCountyId;
    aGP = *this;
    aGP.CertKey = certKey;
    aGP.bSelpaAu = selpaAu;
    aGP.bDifferentSelpaLocation = differentSelpa;
    aGP.AuCountyId = auCounty;
}

QString clsGlobalParam::MDBFile() const
{
    return ReconciliationMode ? ReconMDBFile() : RegMDBFile();
}

QString clsGlobalParam::RegMDBFile() const
{
    const auto setting = SettingsStore::get("Database");
    if (setting)
        return *setting;
    return ProgramFolder::path() + "/Data/TKMLEA.mdb";
}

QString clsGlobalParam::ReconMDBFile() const
{
    return ReconciledFile.isEmpty() ? BasePath + "/Data/TKMLEA_Recon.mdb" : ReconciledFile;
}

QString clsGlobalParam::ExportPath() const
{
    return BasePath + "/Export/";
}
