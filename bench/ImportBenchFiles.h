#pragma once

// Plain export files of synthetic districts for the import benchmarks, and
// the plain insert loop they are measured against.
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "exchange/CertifiedImport.h"

#include <QFile>
#include <sqlite3.h>

inline QString schemaText()
{
    QFile f(QStringLiteral(TALLYROLL_SOURCE_DIR "/db/schema.sql"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The four class-size rows each district of the files holds.
constexpr int kClassRows = 4;

// Districts firstDistrict, firstDistrict + 1, ... of county 41 at P-2 2003,
// each with its district attendance row and class-size rows, their status and
// export information rows; returns the number of entry rows.
inline int fillExport(Database& db, int firstDistrict, int districts)
{
    const auto insert = [&](const QString& table, const QVariantList& values) {
        QStringList marks;
        for (qsizetype i = 0; i < values.size(); ++i)
            marks << "?";
        db.execute("INSERT INTO " + table + " VALUES (" + marks.join(',') + ")", values);
    };
    Transaction tx(db);
    const int attColumns = db.scalar("SELECT count(*) FROM pragma_table_info('ATT_SD')").toInt();
    for (int lea = 0; lea < districts; ++lea) {
        const int district = firstDistrict + lea;
        QVariantList att{2003, 2, 41, district, 0};
        while (att.size() < attColumns - 1)
            att << lea * 0.5 + att.size();
        att << lea;
        insert("ATT_SD", att);
        for (int r = 0; r < kClassRows; ++r)
            insert("BRL_SD_CSP_NEW", {41, district, 2003, 2, 6000000 + r, "K", 1, 20 + r, 2, 1.0, r});
        for (const auto& [group, form] : {std::pair{"ATT_SD", 21}, std::pair{"BRL_SD_CSP_NEW", 24}}) {
            db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                       " FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING) VALUES (2003, 2, 41, ?, 0, ?, 1, 0, 0)",
                       {district, form});
            db.execute("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID,"
                       " SCHOOL_DISTRICT_ID, SCHOOL_ID, CERTIFICATE, IMPORTED) VALUES (?, 2003, 2, 41, ?, 0, 0, '')",
                       {QString::fromLatin1(group), district});
        }
    }
    tx.commit();
    return districts * (1 + kClassRows);
}

// The file's entry rows copied into the working database with one prepared
// insert per table, in one transaction.
inline void plainInsert(Database& file, Database& working)
{
    Transaction tx(working);
    for (const char* table : {"ATT_SD", "BRL_SD_CSP_NEW"}) {
        const int n = file.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1')").arg(table)).toInt();
        QStringList marks;
        for (int i = 0; i < n; ++i)
            marks << "?";
        Statement read(file, QStringLiteral("SELECT * FROM %1").arg(table));
        Statement write(working, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(',')));
        while (read.step()) {
            for (int i = 0; i < n; ++i)
                sqlite3_bind_value(write.handle(), i + 1, sqlite3_column_value(read.handle(), i));
            write.step();
            write.reset();
        }
    }
    tx.commit();
}

// The county office of county 41 logged on for P-2 2003.
inline void logOnAsCountyOffice()
{
    clsGlobalParam& g = gGlobal();
    g.LogonUserGroup = 2;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.CountyID = 41;
    g.DistrictID = 10413;
}

// The program's working database replaced by a copy of the given file.
inline void replaceWorking(const QString& emptyWorking)
{
    clsMyAdoUtils::shared()->CloseConn();
    QFile::remove(gGlobal().MDBFile());
    QFile::copy(emptyWorking, gGlobal().MDBFile());
    clsMyAdoUtils::shared()->OpenConn();
}

// The certified import of an opened file, every overwrite question answered Yes.
inline void certifiedImport(Database& file, Database& working)
{
    const auto outcome = CertifiedImport::importDatabase(file, working, gGlobal(), gGlobal(), false,
                                                         QDateTime::currentDateTime(), [](const QString&) { return 6; });
    if (!outcome.accepted)
        throw std::runtime_error(outcome.refusal.toStdString());
}
