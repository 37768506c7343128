#pragma once

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "exchange/AsciiExport.h"
#include "exchange/AsciiImport.h"
#include "screens/QStringPrint.h"
#include "support/TestProgram.h"

#include <QStringList>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

// The demo county with the tables of the three form groups that keep data in
// child tables, a logged-on user, and helpers to write, export and import
// text files.
class TextExchangeFixture : public ::testing::Test {
protected:
    TextExchangeFixture();

    void logon(int group, int county, int district, int school = 0, int period = 2);
    Database& db() { return program.db(); }
    // Writes the lines (CR LF after each) into the Import folder.
    QString writeFile(const QString& name, const QStringList& lines);
    QStringList fileLines(const QString& path);
    AsciiExportResult exportRows(const QString& table, int formNo, const std::vector<ExportLea>& leas,
                                 const QString& name = QStringLiteral("export.txt"));
    // Imports the file answering each overwrite question with the next answer (Yes when none is left).
    AsciiImportOutcome import(const QString& path, std::vector<int> answers = {});
    int count(const QString& sql, const QVariantList& params = {});
    // Every row of the table, every column but CERT_KEY, as text, in key order.
    QStringList rowsOf(const QString& table);
    // A snapshot of every table the import may write.
    QStringList everything();

    TestProgram program{TestProgram::Data::Demo};
    QStringList prompts;
};
