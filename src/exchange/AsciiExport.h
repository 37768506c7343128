#pragma once

#include <QDateTime>
#include <QString>
#include <stdexcept>
#include <vector>

class Database;

// One selected LEA of an export, as the main window's LEA list gives it.
struct ExportLea {
    QString county;
    QString district;
    QString school; // seven digits; "0000000" for a district-level LEA
};

struct AsciiExportRequest {
    QString table; // the program's FORM_NAME
    int formNo = 0;
    QString path;
    int year = 0;
    int period = 0;
    std::vector<ExportLea> leas;
};

struct AsciiExportResult {
    bool rowsExported = false; // false: no LEA had rows and no file was left
    QString leaText;           // one status line per LEA
    QString selpaNote;
};

// A value or step that stops an export; the message names what went wrong.
class AsciiExportError : public std::runtime_error {
public:
    explicit AsciiExportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Writes one program's rows of the selected LEAs of the year and period into
// a comma-separated data file: the main table's section, then the child
// sections of a form group that has rows in any LEA. The file appears only
// when the whole export succeeded and some LEA had rows.
class AsciiExport {
public:
    // Throws AsciiExportError or DbError; no file is left behind then.
    static AsciiExportResult ExportAsciiProgram(Database& db, const AsciiExportRequest& request);

    // "/" and double quotes become blanks, for the proposed file name.
    static QString cleanDisplayName(QString name);
    // The status log of a finished export.
    static QString statusLog(const AsciiExportResult& result, const QDateTime& start, const QDate& today,
                             const QString& file, const QString& displayName);
};
