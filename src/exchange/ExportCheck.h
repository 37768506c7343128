#pragma once

#include "exchange/ExportRequest.h"
#include "framework/LeaKey.h"

#include <QStringList>

class Database;

// The export check: pairs every selected program with every selected LEA,
// tests each eligible pair against its status row in the export copy, writes
// one report line per tested pair, and removes from the copy the status rows
// of pairs that do not go out.
class ExportCheck {
public:
    ExportCheck(const ExportRequest& request, const ExportContext& context)
        : request_(request), context_(context) {}

    // Runs over the copy; returns the exported pairs in the order found.
    std::vector<ExportedPair> run(Database& copy, const std::vector<ExportProgram>& programs);
    // Keeps, of the pairs run() returned, those whose status row is still in
    // the copy (those that reach the file); the lines of the others say so.
    std::vector<ExportedPair> reachedFile(Database& copy);
    // The report text: "Export Group: " headings and one line per pair, CR LF ended.
    QString report() const { return parts_.join(QString()); }

    bool eligible(const ExportProgram& program, const SelectedLea& lea) const;
    static QString reportLine(const ExportProgram& program, const SelectedLea& lea, const QString& message);

private:
    void checkPair(Database& copy, const ExportProgram& program, const SelectedLea& lea,
                   std::vector<ExportedPair>& exported);

    void add(const QString& text) { parts_ << text; }
    LeaKey keyOf(const ExportedPair& pair) const;

    // An exported pair and the place of its report line.
    struct Exported {
        ExportedPair pair;
        ExportProgram program;
        SelectedLea lea;
        qsizetype line = 0;
    };

    const ExportRequest& request_;
    const ExportContext& context_;
    QStringList parts_;
    std::vector<Exported> exported_;
};
